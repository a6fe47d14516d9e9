#include "exchange/CsvChannelRow.h"

#include "exchange/CsvTones.h"
#include "files/Cp936.h"
#include "model/ChannelInput.h"
#include "model/ChannelTable.h"
#include "model/Frequency.h"
#include "model/UiTexts.h"

#include <charconv>
#include <cmath>

namespace ktr::exchange {
namespace {

using C = CsvColumn;
using F = ChannelField;

constexpr long long kHertzPerUnit = 10; // frequencies are normalised in units of 10 Hz
constexpr long long kHertzPerMhz = 1'000'000;
constexpr std::string_view kRadioCoverageText = "100-999.99999MHz";
constexpr double kHighPowerWatts = 2;

template <typename T> const RowProblem* problemIn(const RowResult<T>& result) {
    return std::get_if<RowProblem>(&result);
}

std::string rangeText(const RowContext& context) {
    return context.range ? context.range->text() : std::string(kRadioCoverageText);
}

// A frequency text normalised as the channel editors normalise a typed one: onto the raster,
// in the nine-character form. A frequency outside the range is refused, never clamped, and so
// is one the radio cannot hold.
RowResult<std::string> typedFrequency(std::string_view text, const RowContext& context,
                                      SkipReason outside) {
    const auto mhz = parseFrequency(text);
    if (!mhz)
        return RowProblem{SkipReason::noFrequency, std::string(text)};
    if (context.range && (*mhz < context.range->low || *mhz > context.range->high))
        return RowProblem{outside, std::string(text), rangeText(context)};
    // Inside the range already: normalising moves it onto the raster only.
    const long long units = normaliseFrequencyUnits(*mhz, 0, 0, false);
    const auto problem = frequencyProblem(units);
    if (problem == FrequencyProblem::offStep)
        return RowProblem{SkipReason::frequencyOffStep, std::string(text)};
    if (problem)
        return RowProblem{outside, std::string(text), rangeText(context)};
    return frequencyText(units);
}

// The transmit frequency that Duplex and Offset give for a normalised receive frequency.
RowResult<std::string> transmitFrequency(const CsvRow& row, const std::string& receive,
                                         const RowContext& context) {
    const std::string_view duplex = row[C::Duplex];
    if (duplex.empty())
        return receive;
    if (equalNoCase(duplex, "off"))
        return RowProblem{SkipReason::duplexOff, std::string(duplex)};
    const bool split = equalNoCase(duplex, "split");
    if (!split && duplex != "+" && duplex != "-")
        return RowProblem{SkipReason::unknownDuplex, std::string(duplex)};
    const std::string_view offsetText = row[C::Offset];
    const auto offset = parseFrequency(offsetText);
    if (!offset)
        return RowProblem{SkipReason::badOffset, std::string(offsetText)};
    if (split)
        return typedFrequency(offsetText, context, SkipReason::transmitOutside);
    // The sum as the user would type it: exact to the hertz the file gives.
    const long long offsetHz = std::llround(*offset * kHertzPerMhz);
    const long long hz = *hertzOf(receive) + (duplex == "+" ? offsetHz : -offsetHz);
    if (hz < 0)
        return RowProblem{SkipReason::transmitOutside, "-" + sixDecimals(-hz), rangeText(context)};
    return typedFrequency(sixDecimals(hz), context, SkipReason::transmitOutside);
}

RowResult<ValueText> bandwidth(const CsvRow& row) {
    const std::string_view mode = row[C::Mode];
    if (mode.empty() || equalNoCase(mode, "FM"))
        return ValueText::wide;
    if (equalNoCase(mode, "NFM"))
        return ValueText::narrow;
    return RowProblem{SkipReason::unsupportedMode, std::string(mode)};
}

// "High", "Low", "Mid", or a figure in watts ("5.0W", "0.5"): 2 W or more is high.
RowResult<ValueText> power(const CsvRow& row) {
    const std::string_view text = row[C::Power];
    if (text.empty() || equalNoCase(text, "High"))
        return ValueText::highPower;
    if (equalNoCase(text, "Low") || equalNoCase(text, "Mid"))
        return ValueText::lowPower;
    std::string_view figure = text;
    if (figure.ends_with('W') || figure.ends_with('w'))
        figure = trimmed(figure.substr(0, figure.size() - 1));
    double watts = -1;
    const auto [end, error] = std::from_chars(figure.data(), figure.data() + figure.size(), watts);
    if (error == std::errc() && end == figure.data() + figure.size() && watts >= 0)
        return watts >= kHighPowerWatts ? ValueText::highPower : ValueText::lowPower;
    return RowProblem{SkipReason::unknownPower, std::string(text)};
}

// Name as the alias editors would take it: upper case, only characters of the alias set that
// the channel file can hold, at most six; without the spaces a cut leaves at its end, which
// the radio drops too.
std::string aliasOf(std::string_view name) {
    std::string alias;
    int characters = 0;
    for (std::size_t at = 0; at < name.size() && characters < channel_input::kAliasLength;) {
        std::size_t length = 1;
        while (at + length < name.size() &&
               (static_cast<unsigned char>(name[at + length]) & 0xC0) == 0x80)
            ++length;
        const std::string_view character = name.substr(at, length);
        at += length;
        const auto lead = static_cast<unsigned char>(character[0]);
        bool fits = lead < 0x80 ? channel_input::isAliasChar(lead) : true;
        if (fits && lead >= 0x80) {
            try {
                cp936::fromUtf8(character);
            } catch (const cp936::EncodingError&) {
                fits = false;
            }
        }
        if (fits) {
            alias += character;
            ++characters;
        }
    }
    alias.erase(alias.find_last_not_of(' ') + 1);
    return channel_input::upperCaseAlias(std::move(alias));
}

void setTone(ChannelRecord& record, F tone, F index, const ToneCode& code, const UiTexts& texts) {
    const int position = tones::positionOf(code).value_or(0);
    record[tone] = tones::entryText(position, texts.offText());
    record[index] = std::to_string(position);
}

// A channel as row completion makes it from a typed receive frequency.
ChannelRecord newChannel(const std::string& receive, const UiTexts& texts) {
    using From = NewChannelValue::From;
    ChannelRecord record;
    for (const ChannelFieldInfo& info : allChannelFields()) {
        switch (info.onNew.from) {
        case From::Typed:
        case From::ReceiveFrequency:
            record[info.id] = receive;
            break;
        case From::Value:
            record[info.id] = texts.value(info.onNew.value);
            break;
        case From::Literal:
            record[info.id] = std::string(info.onNew.literal);
            break;
        }
    }
    return record;
}

} // namespace

RowResult<ChannelRecord> readChannel(const CsvRow& row, const RowContext& context) {
    const auto receive = typedFrequency(row[C::Frequency], context, SkipReason::frequencyOutside);
    if (const auto* problem = problemIn(receive))
        return *problem;
    const auto& rx = std::get<std::string>(receive);
    const auto transmit = transmitFrequency(row, rx, context);
    if (const auto* problem = problemIn(transmit))
        return *problem;
    const auto tones = readTones(row);
    if (const auto* problem = problemIn(tones))
        return *problem;
    const auto width = bandwidth(row);
    if (const auto* problem = problemIn(width))
        return *problem;
    const auto level = power(row);
    if (const auto* problem = problemIn(level))
        return *problem;

    const UiTexts& texts = context.texts;
    ChannelRecord record = newChannel(rx, texts);
    record[F::txFrequency] = std::get<std::string>(transmit);
    setTone(record, F::txTone, F::txToneIndex, std::get<TonePair>(tones).transmit, texts);
    setTone(record, F::rxTone, F::rxToneIndex, std::get<TonePair>(tones).receive, texts);
    record[F::bandwidth] = texts.value(std::get<ValueText>(width));
    record[F::txPower] = texts.value(std::get<ValueText>(level));
    record[F::scanAdd] =
        texts.value(equalNoCase(row[C::Skip], "S") ? ValueText::off : ValueText::on);
    record[F::alias] = aliasOf(row[C::Name]);
    return record;
}

std::string sixDecimals(long long hz) {
    std::string fraction = std::to_string(hz % kHertzPerMhz + kHertzPerMhz).substr(1);
    return std::to_string(hz / kHertzPerMhz) + "." + fraction;
}

std::optional<long long> hertzOf(std::string_view frequencyText) {
    const auto mhz = parseFrequency(frequencyText);
    if (!mhz)
        return std::nullopt;
    return std::llround(*mhz * (kHertzPerMhz / kHertzPerUnit)) * kHertzPerUnit;
}

} // namespace ktr::exchange
