#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ktr {

// "400-470MHz": characters 1..3 are the low end, 5..7 the high end, in whole MHz.
struct BandRange {
    int low = 0;
    int high = 0;

    // nullopt when characters 1..3 or 5..7 are not three decimal digits.
    static std::optional<BandRange> parse(std::string_view text);
    std::string text() const; // "400-470MHz"
    friend bool operator==(const BandRange&, const BandRange&) = default;
};

enum class BandField { band1Rx, band1Tx, band2Rx, band2Tx };
inline constexpr int kBandFieldCount = 4;

// A list of known range texts with its selected entry (-1 for none).
struct BandList {
    std::vector<std::string> items;
    int selected = -1;

    // The selected text, or "" when nothing is selected.
    std::string current() const;
    friend bool operator==(const BandList&, const BandList&) = default;
};

} // namespace ktr
