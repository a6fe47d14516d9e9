#include "core/model/BulkEdits.h"

#include "core/model/ChannelPaste.h"
#include "core/model/Codeplug.h"
#include "core/model/Frequency.h"

#include <algorithm>

namespace ktr::bulk_edits {
namespace {

using F = ChannelField;

constexpr long long kUnitsPerMhz = 100000;

std::vector<int> topToBottom(std::span<const int> rows) {
    std::vector<int> sorted(rows.begin(), rows.end());
    std::sort(sorted.begin(), sorted.end());
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    std::erase_if(sorted, [](int row) { return row < 1 || row > ChannelTable::kChannels; });
    return sorted;
}

// Runs `edit` on every channel of `rows` that is not empty; it returns whether the channel
// took the value.
template <typename Edit>
Outcome forChannels(const ChannelTable& table, std::span<const int> rows, Edit edit) {
    Outcome outcome;
    for (const int row : topToBottom(rows)) {
        if (table.isEmpty(row))
            continue;
        (edit(row) ? outcome.changed : outcome.refused).push_back(row);
    }
    return outcome;
}

bool enter(Codeplug& codeplug, F field, int row, const std::string& text) {
    // An empty frequency would leave half a channel: a bulk edit never empties one.
    if (channelFieldInfo(field).kind == ChannelFieldKind::Frequency && text.empty())
        return false;
    return channel_paste::enterField(codeplug.channels, codeplug.texts, field, row, text);
}

// A frequency or an offset in 10 Hz units, from its decimal digits: a binary reading could
// lose an exact step of the radio.
std::optional<long long> unitsOf(std::string_view text) {
    constexpr long long kHertzPerUnit = 10;
    const auto digits = readFrequencyDigits(text);
    if (!digits)
        return std::nullopt;
    return (digits->hertz + kHertzPerUnit / 2) / kHertzPerUnit;
}

} // namespace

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
    if (sorted.empty() || codeplug.channels.isEmpty(sorted.front()))
        return {};
    const std::string value = codeplug.channels.field(sorted.front(), field);
    return setField(codeplug, std::span(sorted).subspan(1), field, value);
}

std::optional<long long> parseOffset(std::string_view text) {
    bool negative = false;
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
    return forChannels(codeplug.channels, rows, [&](int row) {
        const auto rx = unitsOf(codeplug.channels.field(row, F::rxFrequency));
        if (!rx)
            return false;
        const long long tx = *rx + offsetUnits;
        if (tx <= 0)
            return false;
        if (range && (tx < range->low * kUnitsPerMhz || tx > range->high * kUnitsPerMhz))
            return false;
        return enter(codeplug, F::txFrequency, row, frequencyText(tx));
    });
}

Outcome renumberAliases(Codeplug& codeplug, std::span<const int> rows, std::string_view prefix,
                        int first) {
    long long counter = first;
    return forChannels(codeplug.channels, rows, [&](int row) {
        const std::string alias = std::string(prefix) + std::to_string(counter++);
        return enter(codeplug, F::alias, row, alias);
    });
}

std::optional<TextError> keptChannelsMessage(const Outcome& outcome) {
    if (outcome.refused.empty())
        return std::nullopt;
    std::string channels;
    for (const int row : outcome.refused)
        channels += (channels.empty() ? "" : ", ") + std::to_string(row);
    return TextError(TextId::bulkChannelsKept,
                     "These channels cannot take the new value and kept their own: %1",
                     {std::move(channels)});
}

TextError notAnOffset(std::string_view text) {
    return TextError(TextId::bulkNotAnOffset, "Not an offset in MHz: %1", {std::string(text)});
}

} // namespace ktr::bulk_edits
