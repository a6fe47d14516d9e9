// Frequency normalisation: the channel raster and the fixed text form of frequencies.
#include "core/model/Frequency.h"

#include "core/model/ChannelTable.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace ktr {
namespace {

// Largest frequency accepted, in MHz: keeps every intermediate value well inside 64 bits.
constexpr double kMaxMhz = 1e12;

constexpr long long kRasterLimit = 55'000'000; // 550 MHz in 10 Hz units
constexpr long long kRasterA = 500;            // 5 kHz
constexpr long long kRasterB = 625;            // 6.25 kHz
constexpr long long kUnitsPerMhz = 100'000;
constexpr long long kHertzPerMhz = 1'000'000;
constexpr long long kHertzPerUnit = 10;

// trunc(f * 10000) with the product formed as an x87 extended (64-bit significand) product.
// f = m * 2^e with an integer m of at most 53 bits, so f * 10000 = (m * 625) * 2^(e + 4), and
// m * 625 < 2^63 fits a 64-bit significand exactly: the extended product is exact, no
// rounding takes place, and an integer multiplication reproduces it on every CPU.
std::uint64_t truncatedTenThousandths(double f) {
    // Zero, negatives and NaN give 0, because NaN fails every comparison.
    if (!(f > 0))
        return 0;
    int exponent = 0;
    const double fraction = std::frexp(f, &exponent); // f = fraction * 2^exponent
    // frexp leaves fraction in [0.5, 1), so scaling by 2^53 gives the integer significand exactly.
    const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    const std::uint64_t product = mantissa * 625; // exact: < 2^63
    // Example: 145.5 has exponent 8, so shift is -41 and the result is 145.5 * 10000 = 1455000.
    const int shift = exponent - 53 + 4;
    if (shift >= 0)
        return product << shift; // f <= kMaxMhz keeps this below 2^63
    // A shift of 64 or more is undefined in C++; f * 10000 is below 1 here anyway.
    if (shift <= -64)
        return 0;
    return product >> -shift; // truncation towards zero
}

bool onRaster(long long units) {
    return units % kRasterA == 0 || units % kRasterB == 0;
}

bool isWellFormed(std::string_view text) {
    // Refuses "." (no digit), "-1", "1e3" and "1.2.3".
    return std::any_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }) &&
           std::all_of(text.begin(), text.end(),
                       [](char c) { return (c >= '0' && c <= '9') || c == '.'; }) &&
           std::count(text.begin(), text.end(), '.') <= 1;
}

} // namespace

std::optional<double> parseFrequency(std::string_view text) {
    if (!isWellFormed(text))
        return std::nullopt;
    double value = 0;
    const auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    if (error != std::errc() || end != text.data() + text.size() || value > kMaxMhz)
        return std::nullopt;
    return value;
}

std::optional<FrequencyDigits> readFrequencyDigits(std::string_view text) {
    if (!isWellFormed(text))
        return std::nullopt;
    // A text without a point is all MHz: npos clamps to the text's size.
    const auto point = std::min(text.find('.'), text.size());
    long long mhz = 0;
    for (const char c : text.substr(0, point)) {
        mhz = mhz * 10 + (c - '0');
        // Checked after each digit, so mhz cannot overflow before the limit is seen.
        if (mhz > static_cast<long long>(kMaxMhz))
            return std::nullopt;
    }
    const std::string_view fraction = point < text.size() ? text.substr(point + 1) : "";
    FrequencyDigits digits{mhz * kHertzPerMhz, true};
    long long scale = kHertzPerMhz;
    // The first fraction digit is worth 100000 Hz and the sixth 1 Hz; later digits only clear
    // exact when they are not zero, so "145.1234567" gives 145123456 Hz, inexact.
    for (const char c : fraction) {
        scale /= 10;
        if (scale > 0)
            digits.hertz += (c - '0') * scale;
        else if (c != '0')
            digits.exact = false;
    }
    const long long highest = static_cast<long long>(kMaxMhz) * kHertzPerMhz;
    if (digits.hertz > highest || (digits.hertz == highest && !digits.exact))
        return std::nullopt;
    return digits;
}

std::optional<FrequencyProblem> frequencyProblem(long long units) {
    constexpr long long kLowest = 100 * kUnitsPerMhz;
    constexpr long long kBeyond = 1000 * kUnitsPerMhz;
    constexpr long long kRadioStep = 25; // 250 Hz
    // 250 Hz is 25 units: 851.775 MHz is 85177500 units, which is on a step.
    if (units < kLowest || units >= kBeyond)
        return FrequencyProblem::outsideCoverage;
    if (units % kRadioStep != 0)
        return FrequencyProblem::offStep;
    return std::nullopt;
}

std::optional<TypedFrequency> normaliseTypedFrequency(std::string_view text,
                                                      const std::optional<BandRange>& range) {
    const auto mhz = parseFrequency(text);
    auto digits = readFrequencyDigits(text);
    if (!mhz || !digits)
        return std::nullopt;
    TypedFrequency typed;
    if (range) {
        // The comparisons normaliseFrequencyUnits clamps with, in its order.
        double clamped = *mhz;
        if (range->low > clamped) {
            clamped = range->low;
            typed.clamp = FrequencyClamp::raisedToLow;
        }
        if (clamped > range->high) {
            clamped = range->high;
            typed.clamp = FrequencyClamp::loweredToHigh;
        }
        if (typed.clamp != FrequencyClamp::none)
            digits = FrequencyDigits{static_cast<long long>(clamped) * kHertzPerMhz, true};
    }
    constexpr long long kRasterLimitHertz = kRasterLimit * kHertzPerUnit;
    // Below 550 MHz the binary value and the raster decide, not the typed digits.
    if (digits->hertz < kRasterLimitHertz) {
        // Without a range, 0 and 0 are passed with clamping off.
        typed.units = normaliseFrequencyUnits(*mhz, range ? range->low : 0, range ? range->high : 0,
                                              range.has_value());
        typed.problem = frequencyProblem(typed.units);
        return typed;
    }
    typed.units = digits->hertz / kHertzPerUnit;
    typed.problem = frequencyProblem(typed.units);
    // Digits below 10 Hz also make it off-step: "851.775005" truncates to an on-step 85177500
    // units but is refused.
    if (!typed.problem && (!digits->exact || digits->hertz % kHertzPerUnit != 0))
        typed.problem = FrequencyProblem::offStep;
    return typed;
}

long long normaliseFrequencyUnits(double mhz, int low, int high, bool clamp) {
    if (clamp) {
        if (low > mhz)
            mhz = low;
        if (mhz > high)
            mhz = high;
    }
    mhz = std::min(mhz, kMaxMhz);
    // Truncates to 100 Hz, then scales to 10 Hz units: 145.00625 gives 1450062, then 14500620.
    auto units = static_cast<long long>(truncatedTenThousandths(mhz)) * 10;
    // Steps up 50 Hz at a time to the next 5 kHz or 6.25 kHz multiple, so 14500620 becomes
    // 14500625; from 550 MHz on, the truncated value stays as it is.
    while (units < kRasterLimit && !onRaster(units))
        units += 5;
    return units;
}

std::string frequencyText(long long units) {
    units = std::max(units, 0LL);
    std::string text = std::to_string(units / kUnitsPerMhz) + ".";
    // Adding 100000 and dropping the leading 1 pads the remainder to five digits: 625 becomes
    // "00625".
    std::string fraction = std::to_string(units % kUnitsPerMhz + kUnitsPerMhz).substr(1);
    // When the remainder is 0, find_last_not_of gives npos and npos + 1 wraps to 0, so all five
    // zeros go.
    fraction.erase(fraction.find_last_not_of('0') + 1);
    text += fraction;
    // Pads to nine characters with at most six zeros: 14500000 gives "145.00000", 14512500 gives
    // "145.12500" and 0 gives "0.000000"; 14500625 stays "145.00625".
    const std::size_t zeros = text.size() < 9 ? std::min<std::size_t>(9 - text.size(), 6) : 0;
    return text.append(zeros, '0');
}

} // namespace ktr
