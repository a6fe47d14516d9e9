/*
 * Converts text between UTF-8 and code page 936 with iconv, and cuts code page 936 text to a byte
 * limit. Each conversion opens its own descriptor through Iconv, which closes it when the call
 * returns, so no conversion state carries over between calls. A failed open throws EncodingError
 * with the system's message. A conversion that stops on a bad sequence makes the calling function
 * throw its own EncodingError.
 */
#include "core/files/Cp936.h"

#include <cerrno>
#include <cstring>
#include <iconv.h>

namespace ktr::cp936 {
namespace {

constexpr const char* kCodePage = "CP936";
constexpr const char* kUtf8 = "UTF-8";

// Owns one iconv conversion descriptor.
class Iconv {
public:
    Iconv(const char* to, const char* from) : cd_(iconv_open(to, from)) {
        if (cd_ == invalid())
            throw EncodingError(TextId::conversionUnavailable,
                                "Character set conversion from %1 to %2 is not available: %3",
                                {from, to, std::strerror(errno)});
    }
    Iconv(const Iconv&) = delete;
    Iconv& operator=(const Iconv&) = delete;
    ~Iconv() { iconv_close(cd_); }

    // Converts the whole input; returns false when it holds a sequence that cannot be
    // converted (or ends inside one).
    bool convert(std::string_view input, std::string& output) {
        // The first guess is twice the input plus 16 bytes, e.g. 36 bytes for 10 input bytes;
        // E2BIG below doubles it as often as needed.
        output.assign(input.size() * 2 + 16, '\0');
        char* in = const_cast<char*>(input.data()); // iconv's signature; it does not write
        std::size_t inLeft = input.size();
        std::size_t used = 0;
        bool flushing = false;
        for (;;) {
            char* out = output.data() + used;
            std::size_t outLeft = output.size() - used;
            const std::size_t rc = flushing ? iconv(cd_, nullptr, nullptr, &out, &outLeft)
                                            : iconv(cd_, &in, &inLeft, &out, &outLeft);
            // This is recomputed from outLeft after every call, so the bytes already written
            // survive the resize that follows E2BIG.
            used = output.size() - outLeft;
            if (rc == static_cast<std::size_t>(-1)) {
                if (errno != E2BIG)
                    return false;
                output.resize(output.size() * 2);
                continue;
            }
            if (flushing)
                break;
            // Once all input is taken, one more call with no input lets iconv write any closing
            // shift sequence before the size is fixed.
            flushing = true;
        }
        output.resize(used);
        return true;
    }

private:
    static iconv_t invalid() { return reinterpret_cast<iconv_t>(-1); }
    iconv_t cd_;
};

} // namespace

std::string fromUtf8(std::string_view utf8) {
    std::string result;
    if (!Iconv(kCodePage, kUtf8).convert(utf8, result))
        throw EncodingError(TextId::textNotCp936,
                            "The text '%1' cannot be written in code page 936",
                            {std::string(utf8)});
    return result;
}

std::string toUtf8(std::string_view cp936) {
    std::string result;
    if (!Iconv(kUtf8, kCodePage).convert(cp936, result))
        throw EncodingError(TextId::bytesNotCp936, "The text is not valid code page 936", {});
    return result;
}

std::string_view truncate(std::string_view cp936, std::size_t maxBytes) {
    if (cp936.size() <= maxBytes)
        return cp936;
    std::size_t end = 0;
    while (end < maxBytes) {
        // Bytes 0x81..0xFE lead a two-byte character.
        const auto byte = static_cast<unsigned char>(cp936[end]);
        // With maxBytes 2 and a text of one ASCII byte followed by a lead byte in this range, the
        // ASCII byte makes end 1 and the pair would need end 3, so the cut returns one byte.
        const std::size_t width = byte >= 0x81 && byte <= 0xFE ? 2 : 1;
        if (end + width > maxBytes)
            break;
        end += width;
    }
    return cp936.substr(0, end);
}

} // namespace ktr::cp936
