#pragma once

#include <optional>
#include <string_view>

namespace ktr::dtmf {

inline constexpr int kMaxCodeLength = 15;
inline constexpr int kMaxStunCodeLength = 8;

// "0".."9", "A".."D", "*", "#".
bool isDtmfChar(char c);
// The key filter of the DTMF editors: DTMF characters pass, "a".."d" become upper case,
// everything else is dropped (nullopt).
std::optional<char> filterKey(char c);
// True when every character is a DTMF character and the length is within maxLength.
bool isValidCode(std::string_view text, int maxLength);

} // namespace ktr::dtmf
