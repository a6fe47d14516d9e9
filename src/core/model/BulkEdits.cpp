/*
 * Applies one edit to a set of channel rows at once: setting a field, filling down, shifting the
 * transmit frequency by an offset, or numbering aliases. forChannels visits the rows in ascending
 * order, skips empty channels and snapshots each record before the edit. If any channel refuses,
 * every snapshot is restored and the outcome lists only the refusals with their reasons. Values go
 * through channel_paste::enterField, and whyRefused explains a rejected text; refusalMessage and
 * channelReasonLines turn the outcome into messages.
 */
#include "core/model/BulkEdits.h"

#include "core/model/ChannelInput.h"
#include "core/model/ChannelPaste.h"
#include "core/model/Codeplug.h"
#include "core/model/ConversionError.h"
#include "core/model/Frequency.h"

#include <algorithm>

namespace ktr::bulk_edits {
namespace {

using F = ChannelField;

// Frequencies here are counted in 10 Hz units, so one MHz is 100000 units.
constexpr long long kUnitsPerMhz = 100000;

// Rows are sorted, duplicates are removed, and rows outside 1..kChannels are dropped: {5, 2, 5, 0}
// becomes {2, 5}.
std::vector<int> topToBottom(std::span<const int> rows) {
    std::vector<int> sorted(rows.begin(), rows.end());
    std::sort(sorted.begin(), sorted.end());
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    std::erase_if(sorted, [](int row) { return row < 1 || row > ChannelTable::kChannels; });
    return sorted;
}

// "-64.87500": a result that is no frequency at all, in the form frequencies are shown.
std::string signedMhzText(long long units) {
    // The fraction is padded to five digits. -6487500 units gives a magnitude of 6487500, 64 whole
    // MHz and 87500, which renders as "-64.87500".
    const long long magnitude = units < 0 ? -units : units;
    std::string fraction = std::to_string(magnitude % kUnitsPerMhz);
    fraction.insert(0, 5 - fraction.size(), '0');
    return (units < 0 ? "-" : "") + std::to_string(magnitude / kUnitsPerMhz) + "." + fraction;
}

// Runs `edit` on every channel of `rows` that is not empty; it returns why the channel did not
// take the value, or nullopt when it did. Any refusal puts every channel back as it was.
template <typename Edit>
Outcome forChannels(ChannelTable& table, std::span<const int> rows, Edit edit) {
    Outcome outcome;
    std::vector<std::pair<int, ChannelRecord>> before;
    for (const int row : topToBottom(rows)) {
        if (table.isEmpty(row))
            continue;
        // The snapshot is taken before the edit, so a later refusal can restore exactly what was
        // there.
        before.emplace_back(row, table.record(row));
        // The loop continues after a refusal, so the outcome lists every channel that refuses, not
        // just the first.
        if (auto refusal = edit(row)) {
            outcome.refused.push_back(row);
            outcome.reasons.push_back(std::move(*refusal));
        } else {
            outcome.changed.push_back(row);
        }
    }
    // Refused and reasons are kept after the rollback so the caller can report them; changed is
    // cleared because nothing stays changed.
    if (!outcome.refused.empty()) {
        for (const auto& [row, record] : before)
            table.setRecord(row, record);
        outcome.changed.clear();
    }
    return outcome;
}

std::optional<TextError> enter(Codeplug& codeplug, F field, int row, const std::string& text) {
    // An empty frequency would leave half a channel: a bulk edit never empties one.
    const bool emptyFrequency =
        channelFieldInfo(field).kind == ChannelFieldKind::Frequency && text.empty();
    // A refused or empty frequency falls through to whyRefused, which explains the rejection
    // against the active receive range.
    if (!emptyFrequency &&
        channel_paste::enterField(codeplug.channels, codeplug.texts, field, row, text))
        return std::nullopt;
    return whyRefused(field, text, codeplug.settings.activeRxRange());
}

// A frequency or an offset in 10 Hz units, from its decimal digits: a binary reading could
// lose an exact step of the radio.
std::optional<long long> unitsOf(std::string_view text) {
    constexpr long long kHertzPerUnit = 10;
    const auto digits = readFrequencyDigits(text);
    if (!digits)
        return std::nullopt;
    // Adding half a unit before dividing rounds to the nearest 10 Hz: 435125004 Hz gives 43512500
    // units.
    return (digits->hertz + kHertzPerUnit / 2) / kHertzPerUnit;
}

} // namespace

TextError whyRefused(F field, const std::string& text, const std::optional<BandRange>& range) {
    const ChannelFieldInfo& info = channelFieldInfo(field);
    switch (info.kind) {
    // A text that does not read as a frequency is reported as not a number. A recognised off-step
    // text is reported as off-step, and any other recognised text as outside coverage.
    case ChannelFieldKind::Frequency: {
        const auto typed = normaliseTypedFrequency(text, range);
        if (!typed)
            return ConversionError::notFloat(text);
        if (typed->problem == FrequencyProblem::offStep)
            return ConversionError::frequencyOffStep(text);
        return ConversionError::frequencyOutsideCoverage(text);
    }
    case ChannelFieldKind::Tone:
        return field == F::rxTone
                   ? TextError(TextId::rxToneUnknown,
                               "its receive tone '%1' is not in the tone list", {text})
                   : TextError(TextId::txToneUnknown,
                               "its transmit tone '%1' is not in the tone list", {text});
    case ChannelFieldKind::Text:
        // The limit is checked against the byte length of the text, so a shorter text is blamed on
        // a character the alias cannot hold.
        if (text.size() > static_cast<std::size_t>(channel_input::kAliasLength))
            return TextError(TextId::bulkAliasTooLong,
                             "'%1' is longer than the 6 characters an alias holds", {text});
        return TextError(TextId::bulkAliasCharacter, "'%1' holds a character an alias cannot hold",
                         {text});
    case ChannelFieldKind::Choice:
    case ChannelFieldKind::ToneIndex:
        break;
    }
    return TextError(TextId::bulkNotAValue, "'%1' is not one of this field's values", {text});
}

// Only choice and tone fields can be set to one value across many rows.
bool isSettable(const ChannelFieldInfo& info) {
    return info.kind == ChannelFieldKind::Choice || info.kind == ChannelFieldKind::Tone;
}

bool canFillDown(const ChannelFieldInfo& info) {
    return info.place.store == ChannelStore::Visible;
}

Outcome setField(Codeplug& codeplug, std::span<const int> rows, ChannelField field,
                 const std::string& text) {
    return forChannels(codeplug.channels, rows,
                       [&](int row) { return enter(codeplug, field, row, text); });
}

Outcome fillDown(Codeplug& codeplug, std::span<const int> rows, ChannelField field) {
    const std::vector<int> sorted = topToBottom(rows);
    // The top selected row is the source, and an empty source changes nothing. The source row is
    // excluded from the rows that get its value.
    if (sorted.empty() || codeplug.channels.isEmpty(sorted.front()))
        return {};
    const std::string value = codeplug.channels.field(sorted.front(), field);
    return setField(codeplug, std::span(sorted).subspan(1), field, value);
}

std::optional<long long> parseOffset(std::string_view text) {
    bool negative = false;
    // An optional leading sign is accepted: "-0.6" gives -60000 units.
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    const auto units = unitsOf(text);
    if (!units)
        return std::nullopt;
    return negative ? -*units : *units;
}

Outcome setTransmitOffset(Codeplug& codeplug, std::span<const int> rows, long long offsetUnits) {
    const auto range = codeplug.settings.activeRxRange();
    return forChannels(codeplug.channels, rows, [&](int row) -> std::optional<TextError> {
        const std::string rxText = codeplug.channels.field(row, F::rxFrequency);
        const auto rx = unitsOf(rxText);
        if (!rx)
            return ConversionError::notFloat(rxText);
        // Adding a negative offset can bring the result to zero or below. Such a result is refused
        // with its signed text, because it is not a frequency at all.
        const long long tx = *rx + offsetUnits;
        if (tx <= 0)
            return ConversionError::frequencyOutsideCoverage(signedMhzText(tx));
        const std::string txText = frequencyText(tx);
        // The band ends are whole MHz. With high 470 the limit is 47000000 units, and a frequency
        // exactly at either end passes these checks. enter can still refuse it on its own grounds.
        if (range && tx > range->high * kUnitsPerMhz)
            return TextError(TextId::bulkAboveBand,
                             "the transmit frequency %1 is above the band, which ends at %2 MHz",
                             {txText, std::to_string(range->high)});
        if (range && tx < range->low * kUnitsPerMhz)
            return TextError(TextId::bulkBelowBand,
                             "the transmit frequency %1 is below the band, which starts at %2 MHz",
                             {txText, std::to_string(range->low)});
        return enter(codeplug, F::txFrequency, row, txText);
    });
}

Outcome renumberAliases(Codeplug& codeplug, std::span<const int> rows, std::string_view prefix,
                        int first) {
    long long counter = first;
    return forChannels(codeplug.channels, rows, [&](int row) {
        // The counter advances once per non-empty channel, top to bottom, whether that channel
        // refuses or not. Prefix "CH" with first 1 gives CH1, CH2, and so on. An alias that grows
        // past what enter accepts is refused there.
        const std::string alias = std::string(prefix) + std::to_string(counter++);
        return enter(codeplug, F::alias, row, alias);
    });
}

std::optional<TextError> refusalMessage(const Outcome& outcome) {
    // No refusals means no message. Otherwise a single message carries one line per refused
    // channel.
    if (outcome.refused.empty())
        return std::nullopt;
    return TextError(TextId::bulkNothingChanged,
                     "Nothing was changed: these channels cannot take the new value:%1", {},
                     channelReasonLines(outcome.refused, outcome.reasons));
}

std::vector<TextError> channelReasonLines(const std::vector<int>& channels,
                                          const std::vector<TextError>& reasons) {
    std::vector<TextError> lines;
    // channels[i] is paired with reasons.at(i), so a reasons list shorter than channels throws
    // std::out_of_range.
    for (std::size_t i = 0; i < channels.size(); ++i)
        lines.emplace_back(TextId::channelLine, "Channel %1: %2",
                           std::vector<std::string>{std::to_string(channels[i])}, reasons.at(i));
    return lines;
}

TextError notAnOffset(std::string_view text) {
    return TextError(TextId::bulkNotAnOffset, "Not an offset in MHz: %1", {std::string(text)});
}

} // namespace ktr::bulk_edits
