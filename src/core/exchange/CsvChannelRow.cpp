/*
 * Turns one CSV row into the fields of a radio channel and places those fields onto an existing or
 * empty channel. readChannel checks the columns in a fixed order: receive frequency, transmit
 * frequency from Duplex and Offset, tones, mode, then power. It returns the first RowProblem it
 * meets, so a refused row reports only one reason. Only after every check passes does it fill a
 * RowChannel, marking each field it gives. placeRow uses those marks to decide which fields come
 * from the row, which are kept from the current channel, and which take new-channel values.
 */
#include "core/exchange/CsvChannelRow.h"

#include "core/exchange/CsvTones.h"
#include "core/i18n/UiTexts.h"
#include "core/model/AliasAlphabet.h"
#include "core/model/ChannelInput.h"
#include "core/model/ChannelTable.h"
#include "core/model/Frequency.h"

#include <charconv>

namespace ktr::exchange {
namespace {

using C = CsvColumn;
using F = ChannelField;

// For example, 438.0125 MHz is 438012500 Hz, which is 43801250 units.
constexpr long long kHertzPerUnit = 10; // channel frequencies are kept in units of 10 Hz
constexpr long long kHertzPerMhz = 1'000'000;
constexpr std::string_view kRadioCoverageText = "100-999.99999MHz";
constexpr double kHighPowerWatts = 2;

// Returns null when the result holds a value rather than a problem.
template <typename T> const RowProblem* problemIn(const RowResult<T>& result) {
    return std::get_if<RowProblem>(&result);
}

enum class Side { receive, transmit };

struct Hertz {
    long long value = 0;
    bool exact = true; // no digits below one hertz were dropped
};

// sixDecimals is given the magnitude and the sign is added in front, so a negative transmit result
// reads "-1.500000".
std::string signedSixDecimals(long long hz) {
    return hz < 0 ? "-" + sixDecimals(-hz) : sixDecimals(hz);
}

// A receive frequency always gets frequencyOutside. A transmit frequency names the transmit range
// only when the context has one.
SkipReason outsideRange(Side side, const RowContext& context) {
    if (side == Side::receive)
        return SkipReason::frequencyOutside;
    return context.transmit ? SkipReason::transmitOutsideTxRange : SkipReason::transmitOutside;
}

// The channel text of a frequency the radio holds exactly as given: inside the band's range
// for its side (without a band, the radio's coverage) and a whole number of 250 Hz steps.
// `shown` is how the report names it.
RowResult<std::string> heldFrequency(Hertz hz, std::string_view shown, Side side,
                                     const RowContext& context) {
    const bool transmit = side == Side::transmit;
    // The transmit side uses the transmit range when there is one and falls back to the receive
    // range. The receive side always uses the receive range.
    const auto& range = transmit && context.transmit ? context.transmit : context.receive;
    // The range ends are in MHz, so they are scaled to hertz, and both ends are inclusive. The
    // band check comes before the coverage check, so a band error is the one reported.
    if (range && (hz.value < range->low * kHertzPerMhz || hz.value > range->high * kHertzPerMhz))
        return RowProblem{outsideRange(side, context), std::string(shown), range->text()};
    // This division truncates; the remainder check below refuses anything the truncation would
    // lose.
    const long long units = hz.value / kHertzPerUnit;
    const auto problem = frequencyProblem(units);
    // A negative frequency, such as a "-" offset larger than the receive frequency, is reported as
    // outside the radio's coverage.
    if (hz.value < 0 || problem == FrequencyProblem::outsideCoverage)
        return RowProblem{transmit ? SkipReason::transmitOutsideCoverage
                                   : SkipReason::frequencyOutsideCoverage,
                          std::string(shown), std::string(kRadioCoverageText)};
    // A frequency is refused if frequencyProblem reports any other problem, if digits below a
    // hertz were dropped, or if it is not a whole number of 10 Hz units. For example, 438.012505
    // MHz leaves 5 Hz over.
    if (problem || !hz.exact || hz.value % kHertzPerUnit != 0)
        return RowProblem{transmit ? SkipReason::transmitOffStep : SkipReason::frequencyOffStep,
                          std::string(shown)};
    return frequencyText(units);
}

// The transmit frequency that Duplex and Offset give for the receive frequency.
RowResult<std::string> transmitFrequency(const CsvRow& row, long long receiveHz,
                                         const RowContext& context) {
    const std::string_view duplex = row[C::Duplex];
    // An empty Duplex means simplex: the receive frequency is checked again as a transmit
    // frequency, against the transmit range.
    if (duplex.empty())
        return heldFrequency({receiveHz}, sixDecimals(receiveHz), Side::transmit, context);
    if (equalNoCase(duplex, "off"))
        return RowProblem{SkipReason::duplexOff, std::string(duplex)};
    const bool split = equalNoCase(duplex, "split");
    if (!split && duplex != "+" && duplex != "-")
        return RowProblem{SkipReason::unknownDuplex, std::string(duplex)};
    // The Offset is parsed only for "+", "-" and "split".
    const std::string_view offsetText = row[C::Offset];
    const auto offset = readFrequencyDigits(offsetText);
    if (!offset)
        return RowProblem{SkipReason::badOffset, std::string(offsetText)};
    // With split, the Offset holds the transmit frequency itself, and the report names it as the
    // file typed it.
    if (split)
        return heldFrequency({offset->hertz, offset->exact}, offsetText, Side::transmit, context);
    // For example, receive 145.6 MHz with "-" and an offset of 0.6 gives 145000000 Hz, reported as
    // "145.000000".
    const long long hz = receiveHz + (duplex == "+" ? offset->hertz : -offset->hertz);
    return heldFrequency({hz, offset->exact}, signedSixDecimals(hz), Side::transmit, context);
}

RowResult<ValueText> bandwidth(std::string_view mode) {
    if (equalNoCase(mode, "FM"))
        return ValueText::wide;
    if (equalNoCase(mode, "NFM"))
        return ValueText::narrow;
    return RowProblem{SkipReason::unsupportedMode, std::string(mode)};
}

// "High", "Low", "Mid", or a figure in watts ("5.0W", "0.5"): 2 W or more is high.
RowResult<ValueText> power(std::string_view text) {
    if (equalNoCase(text, "High"))
        return ValueText::highPower;
    if (equalNoCase(text, "Low") || equalNoCase(text, "Mid"))
        return ValueText::lowPower;
    // A trailing W is removed, and then the whole remaining text must parse as a non-negative
    // number. "5.0W" is high power, "0.5" is low power, and "5x" or "-1" is refused.
    std::string_view figure = text;
    if (figure.ends_with('W') || figure.ends_with('w'))
        figure = trimmed(figure.substr(0, figure.size() - 1));
    double watts = -1;
    const auto [end, error] = std::from_chars(figure.data(), figure.data() + figure.size(), watts);
    if (error == std::errc() && end == figure.data() + figure.size() && watts >= 0)
        return watts >= kHighPowerWatts ? ValueText::highPower : ValueText::lowPower;
    return RowProblem{SkipReason::unknownPower, std::string(text)};
}

// A channel as row completion makes it from a typed receive frequency.
ChannelRecord newChannel(const std::string& receive, const UiTexts& texts) {
    using From = NewChannelValue::From;
    // Fields that are typed, or derived from the receive frequency, start out as the receive text.
    // Every other field takes its fixed new-channel value.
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

// Writing a field through Given also marks it as given, and placeRow copies only fields marked
// this way.
class Given {
public:
    explicit Given(RowChannel& channel) : channel_(channel) {}
    void operator()(F field, std::string text) {
        channel_.fields[field] = std::move(text);
        channel_.given[static_cast<std::size_t>(field)] = true;
    }

private:
    RowChannel& channel_;
};

void giveTone(Given& give, F tone, F index, const ToneCode& code, const UiTexts& texts) {
    // A code not in the tone table falls back to position 0. The tone text and its index are
    // always given together so that they agree.
    const int position = tones::positionOf(code).value_or(0);
    give(tone, tones::entryText(position, texts.offText()));
    give(index, std::to_string(position));
}

} // namespace

RowResult<RowChannel> readChannel(const CsvRow& row, const RowContext& context) {
    const std::string_view receiveText = row[C::Frequency];
    const auto receiveHz = readFrequencyDigits(receiveText);
    if (!receiveHz)
        return RowProblem{SkipReason::noFrequency, std::string(receiveText)};
    const auto receive =
        heldFrequency({receiveHz->hertz, receiveHz->exact}, receiveText, Side::receive, context);
    if (const auto* problem = problemIn(receive))
        return *problem;
    const auto transmit = transmitFrequency(row, receiveHz->hertz, context);
    if (const auto* problem = problemIn(transmit))
        return *problem;
    // Without a Tone column, no tones are read or given, so placeRow keeps the current channel's
    // tones.
    const auto tones = row.has(C::Tone) ? readTones(row) : RowResult<TonePair>(TonePair{});
    if (const auto* problem = problemIn(tones))
        return *problem;
    const std::string_view mode = row[C::Mode];
    // An empty Mode passes as wide but gives no bandwidth. The placed channel then keeps its own
    // bandwidth or takes the new-channel one. Power works the same way.
    const auto width = mode.empty() ? RowResult<ValueText>(ValueText::wide) : bandwidth(mode);
    if (const auto* problem = problemIn(width))
        return *problem;
    const std::string_view watts = row[C::Power];
    const auto level = watts.empty() ? RowResult<ValueText>(ValueText::highPower) : power(watts);
    if (const auto* problem = problemIn(level))
        return *problem;

    const UiTexts& texts = context.texts;
    RowChannel channel;
    Given give(channel);
    give(F::rxFrequency, std::get<std::string>(receive));
    give(F::txFrequency, std::get<std::string>(transmit));
    if (row.has(C::Tone)) {
        const auto& pair = std::get<TonePair>(tones);
        giveTone(give, F::txTone, F::txToneIndex, pair.transmit, texts);
        giveTone(give, F::rxTone, F::rxToneIndex, pair.receive, texts);
    }
    if (!mode.empty())
        give(F::bandwidth, texts.value(std::get<ValueText>(width)));
    if (!watts.empty())
        give(F::txPower, texts.value(std::get<ValueText>(level)));
    if (row.has(C::Skip))
        give(F::scanAdd,
             texts.value(equalNoCase(row[C::Skip], "S") ? ValueText::off : ValueText::on));
    if (row.has(C::Name)) {
        // The name is kept as typed for the report. The alias is upper-cased and converted to its
        // stored form.
        channel.name = row[C::Name];
        give(F::alias, alias_alphabet::storedForm(channel_input::upperCaseAlias(channel.name)));
    }
    return channel;
}

ChannelRecord placeRow(const RowChannel& row, const ChannelRecord& current, const UiTexts& texts) {
    // The new-channel values are built from this row's receive frequency, so the fields derived
    // from it match the frequency being placed.
    const ChannelRecord fresh = newChannel(row.fields[F::rxFrequency], texts);
    ChannelRecord record = current.isEmpty() ? fresh : current;
    // Show alias is turned on only for a channel that was empty, and only when the row gives an
    // alias.
    if (current.isEmpty() && !row.fields[F::alias].empty())
        record[F::showAlias] = texts.onText();
    for (const ChannelFieldInfo& info : allChannelFields()) {
        const auto i = static_cast<std::size_t>(info.id);
        if (row.given[i])
            record.fields[i] = row.fields.fields[i];
        else if (record.fields[i].empty() && info.id != F::alias) // a channel left incomplete
            record.fields[i] = fresh.fields[i];
    }
    return record;
}

std::string sixDecimals(long long hz) {
    // Adding a million before dropping the first digit zero-pads the fraction to six places:
    // 438012500 gives 1012500, then "012500", then "438.012500". This holds only for non-negative
    // hertz.
    std::string fraction = std::to_string(hz % kHertzPerMhz + kHertzPerMhz).substr(1);
    return std::to_string(hz / kHertzPerMhz) + "." + fraction;
}

std::optional<long long> hertzOf(std::string_view frequencyText) {
    // The hertz are returned even when digits below one hertz were dropped.
    const auto digits = readFrequencyDigits(frequencyText);
    if (!digits)
        return std::nullopt;
    return digits->hertz;
}

} // namespace ktr::exchange
