#pragma once

#include <string>
#include <string_view>

namespace ktr {

// What the channel editors let the user type. The grid's overlay editors and the single-channel
// page share these rules; characters outside them are dropped without a message.
namespace channel_input {

inline constexpr char32_t kBackspace = 8;
inline constexpr char32_t kEnter = 13;
inline constexpr int kGridFrequencyLength = 9;
inline constexpr int kAliasLength = 6;

// A typed character for a frequency edit holding `text`: digits and Backspace always; a point
// only once the text holds at least three characters and no point yet.
bool acceptsFrequencyChar(std::u32string_view text, char32_t ch);

// The alias character set: letters, digits, space, "#*+-./_" and every code from 127 upward.
// Backspace and Enter are not part of the set; the editors give them their editing meaning.
bool isAliasChar(char32_t ch);

// Upper-cases the letters a to z and nothing else (UTF-8 text passes unchanged otherwise).
std::string upperCaseAlias(std::string text);

// Whether a whole text is an alias the editors could have produced: at most six characters of
// the alias set (upper case not required). `text` is UTF-8.
bool isValidAlias(std::string_view text);

} // namespace channel_input
} // namespace ktr
