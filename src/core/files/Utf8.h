#pragma once

#include <cstddef>
#include <string_view>

namespace ktr::utf8 {

// Positions in the files count characters, not bytes: counting code points keeps a cut from
// ever splitting a character.

// Byte offset of the character at index `count` (the text's size when it holds fewer).
inline std::size_t offsetOf(std::string_view text, std::size_t count) {
    std::size_t offset = 0;
    for (; count > 0 && offset < text.size(); --count) {
        ++offset;
        while (offset < text.size() && (static_cast<unsigned char>(text[offset]) & 0xC0) == 0x80)
            ++offset;
    }
    return offset;
}

// The text without its last character.
inline std::string_view dropLast(std::string_view text) {
    std::size_t end = text.size();
    while (end > 0 && (static_cast<unsigned char>(text[end - 1]) & 0xC0) == 0x80)
        --end;
    return text.substr(0, end > 0 ? end - 1 : 0);
}

} // namespace ktr::utf8
