#pragma once

#include <optional>
#include <string_view>

namespace ktr {

// A frequency text in MHz as the channel editors admit it: digits with at most one point and
// at least one digit; no sign, exponent or spaces. Read the same way in every locale.
// nullopt for anything else, and for values too large to normalise.
std::optional<double> parseFrequency(std::string_view text);

} // namespace ktr
