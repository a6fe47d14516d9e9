/*
 * Parses and formats band-range texts of the form "400-470MHz", and gives the selected entry of a
 * band list or an empty string.
 */
#include "core/model/BandRange.h"

#include <cstdio>

namespace ktr {
namespace {

// Any non-digit rejects the text. parse always passes exactly three characters.
std::optional<int> threeDigits(std::string_view text) {
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

} // namespace

std::optional<BandRange> BandRange::parse(std::string_view text) {
    // Only the two digit groups are checked: the character at index 3 and anything after index 6
    // are not, so "400-470MHz" gives {400, 470}.
    if (text.size() < 7)
        return std::nullopt;
    const auto low = threeDigits(text.substr(0, 3));
    const auto high = threeDigits(text.substr(4, 3));
    if (!low || !high)
        return std::nullopt;
    return BandRange{*low, *high};
}

std::string BandRange::text() const {
    char buffer[32];
    // %03d pads each end to three digits, so {70, 80} becomes "070-080MHz".
    std::snprintf(buffer, sizeof buffer, "%03d-%03dMHz", low, high);
    return buffer;
}

std::string BandList::current() const {
    if (selected < 0 || selected >= static_cast<int>(items.size()))
        return {};
    return items[static_cast<std::size_t>(selected)];
}

} // namespace ktr
