#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ktr::alias_alphabet {

// The characters the radio's alias block can hold; a character's code is its position here.
inline constexpr std::string_view kCharacters = "0123456789-+_/. ABCDEFGHIJKLMNOPQRSTUVWXYZ*";
inline constexpr std::size_t kLength = 6;

// The code the radio stores for `ch`, or nullopt when the radio has no code for it (lower-case
// letters included: the editors upper-case them before they reach the radio).
std::optional<std::uint8_t> codeOf(char32_t ch);

inline bool isStorable(char32_t ch) {
    return codeOf(ch).has_value();
}

// The alias a radio gives back after `alias` (UTF-8) was written into it and read again: the
// first six storable characters, without leading or trailing spaces.
std::string storedForm(std::string_view alias);

} // namespace ktr::alias_alphabet
