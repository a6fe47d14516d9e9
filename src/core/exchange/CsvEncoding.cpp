/*
 * Turns a CSV file's bytes into UTF-8 text, in a chosen or a detected character set. decode drops
 * a UTF-8 byte-order mark and settles the automatic choice as UTF-8 or code page 936. It then
 * hands the bytes to one converter: UTF-8 is checked and copied, code page 936 goes through
 * cp936::toUtf8, and Windows-1252 is mapped byte by byte through kCp1252High and appendUtf8.
 * encodingNamed maps command-line names onto the same Encoding values.
 */
#include "core/exchange/CsvEncoding.h"

#include "core/files/Cp936.h"
#include "core/files/Utf8.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace ktr::csv {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Windows-1252 bytes 0x80..0x9F; the five bytes it leaves unassigned keep their C1 control
// code, as Windows reads them. Every other byte is the Unicode character of its value.
constexpr std::array<char16_t, 32> kCp1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Encodes one character below 0x10000 as one, two or three UTF-8 bytes. Every value passed here is
// a byte value or an entry of kCp1252High. For example 0xE9 gives 0xC3 then 0xA9.
void appendUtf8(std::string& out, char16_t ch) {
    if (ch < 0x80) {
        out += static_cast<char>(ch);
    } else if (ch < 0x800) {
        out += static_cast<char>(0xC0 | (ch >> 6));
        out += static_cast<char>(0x80 | (ch & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (ch >> 12));
        out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (ch & 0x3F));
    }
}

std::string fromCp1252(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        appendUtf8(text, byte >= 0x80 && byte < 0xA0 ? kCp1252High[byte - 0x80] : byte);
    }
    return text;
}

std::optional<std::string> fromCp936(std::string_view bytes) {
    try {
        return cp936::toUtf8(bytes);
    } catch (const cp936::EncodingError&) {
        return std::nullopt;
    }
}

} // namespace

std::optional<DecodedText> decode(std::string_view bytes, Encoding encoding) {
    const bool marked = bytes.starts_with(kByteOrderMark);
    if (marked)
        bytes.remove_prefix(kByteOrderMark.size());
    // The byte-order mark decides UTF-8 before validity is checked, so a marked file that is not
    // valid UTF-8 is refused below rather than read as code page 936.
    if (encoding == Encoding::automatic)
        encoding = marked || utf8::isValid(bytes) ? Encoding::utf8 : Encoding::cp936;
    std::optional<std::string> text;
    switch (encoding) {
    // automatic has already been replaced above; this case only keeps the switch covering every
    // enumerator.
    case Encoding::automatic:
    case Encoding::utf8:
        if (utf8::isValid(bytes))
            text = std::string(bytes);
        break;
    case Encoding::cp936:
        text = fromCp936(bytes);
        break;
    case Encoding::cp1252:
        text = fromCp1252(bytes);
        break;
    }
    if (!text)
        return std::nullopt;
    return DecodedText{std::move(*text), encoding};
}

std::optional<Encoding> encodingNamed(std::string_view name) {
    constexpr std::pair<std::string_view, Encoding> kNames[] = {
        {"auto", Encoding::automatic}, {"utf-8", Encoding::utf8},
        {"utf8", Encoding::utf8},      {"gbk", Encoding::cp936},
        {"cp936", Encoding::cp936},    {"windows-1252", Encoding::cp1252},
        {"cp1252", Encoding::cp1252},
    };
    for (const auto& [known, encoding] : kNames)
        if (std::equal(name.begin(), name.end(), known.begin(), known.end(), [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) == b;
            }))
            return encoding;
    return std::nullopt;
}

} // namespace ktr::csv
