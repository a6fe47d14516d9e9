#include "core/model/AliasAlphabet.h"

#include "core/util/TextFormat.h"

namespace ktr::alias_alphabet {

std::optional<std::uint8_t> codeOf(char32_t ch) {
    if (ch >= 0x80)
        return std::nullopt;
    const auto code = kCharacters.find(static_cast<char>(ch));
    if (code == std::string_view::npos)
        return std::nullopt;
    return static_cast<std::uint8_t>(code);
}

std::string storedForm(std::string_view alias) {
    std::string stored;
    for (const char c : alias) {
        if (stored.size() == kLength)
            break;
        // Bytes of a multi-byte UTF-8 character are 0x80 or above and never storable.
        if (isStorable(static_cast<unsigned char>(c)))
            stored += c;
    }
    return std::string(trimSpaces(stored));
}

} // namespace ktr::alias_alphabet
