/*
 * Replaces numbered markers in one left-to-right pass and trims spaces. Both formatText overloads
 * share one template that only needs size() and begin() from its values.
 */
#include "core/util/TextFormat.h"

#include <cstddef>

namespace ktr {

namespace {

template <typename Args> std::string fill(std::string_view pattern, const Args& args) {
    std::string out;
    out.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        // Only a digit 1..9 right after '%' makes a marker, so "%%1" with the value "a" gives
        // "%a": the first '%' is copied as it stands.
        if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const auto n = static_cast<std::size_t>(pattern[i + 1] - '1');
            // With two values, "%3" fails this test and stays in the text literally.
            if (n < args.size()) {
                out += *(args.begin() + n);
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

} // namespace

std::string formatText(std::string_view pattern, std::initializer_list<std::string_view> args) {
    return fill(pattern, args);
}

std::string formatText(std::string_view pattern, std::span<const std::string> args) {
    return fill(pattern, args);
}

std::string_view trimSpaces(std::string_view text) {
    // Only ' ' is trimmed, not tabs; a text of nothing but spaces gives an empty view.
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

} // namespace ktr
