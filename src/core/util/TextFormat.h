#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace ktr {

// Fills %1..%9 in a pattern with the given values, in one pass (a value that itself holds
// "%2" stays as it is). A marker without a value, and any other '%', is kept.
std::string formatText(std::string_view pattern, std::initializer_list<std::string_view> args);
std::string formatText(std::string_view pattern, std::span<const std::string> args);

// The text without the spaces at its start and its end.
std::string_view trimSpaces(std::string_view text);

} // namespace ktr
