#pragma once

#include "core/model/BandRange.h"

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

// A typed frequency text as row completion normalises it, in 10 Hz units, clamped into the
// range when one is given. Below 550 MHz it goes onto the channel raster exactly as
// normaliseFrequencyUnits puts it. From 550 MHz on, where no raster applies, it is taken from
// its decimal digits as typed: the radio holds it when it is a whole multiple of 250 Hz, and any
// other value is refused rather than truncated (a binary reading would lose exact steps such as
// 851.775). nullopt when the text is not a frequency.
enum class FrequencyClamp { none, raisedToLow, loweredToHigh };
struct TypedFrequency {
    long long units = 0;
    FrequencyClamp clamp = FrequencyClamp::none;
    std::optional<FrequencyProblem> problem; // why the radio cannot hold it
};
std::optional<TypedFrequency> normaliseTypedFrequency(std::string_view text,
                                                      const std::optional<BandRange>& range);

} // namespace ktr
