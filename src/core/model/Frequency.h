#pragma once

#include <optional>
#include <string_view>

namespace ktr {

// A frequency text in MHz as the channel editors admit it: digits with at most one point and
// at least one digit; no sign, exponent or spaces. Read the same way in every locale.
// nullopt for anything else, and for values too large to normalise.
std::optional<double> parseFrequency(std::string_view text);

// The same text read digit by digit, without binary rounding: whole hertz, and whether digits
// below one hertz were dropped. nullopt wherever parseFrequency refuses the text.
struct FrequencyDigits {
    long long hertz = 0;
    bool exact = true;
};
std::optional<FrequencyDigits> readFrequencyDigits(std::string_view text);

// Why the radio cannot hold a normalised frequency (in 10 Hz units); nullopt when it can. The
// radio stores three integer digits of MHz and five decimals, the last two a multiple of 25:
// 100 to 999.99999 MHz in steps of 250 Hz. Below 550 MHz the channel raster always lands on
// such a step.
enum class FrequencyProblem { outsideCoverage, offStep };
std::optional<FrequencyProblem> frequencyProblem(long long units);

} // namespace ktr
