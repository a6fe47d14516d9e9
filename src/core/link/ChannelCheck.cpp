/*
 * Checks a codeplug's channels before a write and builds the messages that name them.
 * refusedChannels() runs each non-empty channel through the encoder and explains any failure with
 * encodingProblem(). Otherwise it tests the channel's frequencies against the band ranges held in
 * the settings. checkChannelsWritable() turns the refusals into one thrown TextError.
 * aliasChanges() and aliasChangesMessage() do the same for aliases the radio would store
 * differently. shownLines() cuts long lists to a given count and adds a line counting the rest.
 */
#include "core/link/ChannelCheck.h"

#include "core/link/ChannelCodec.h"
#include "core/model/AliasAlphabet.h"
#include "core/model/Codeplug.h"
#include "core/model/Frequency.h"
#include "core/model/ToneTable.h"
#include "core/util/TextFormat.h"

#include <algorithm>
#include <optional>

namespace ktr::link {
namespace {

using F = ChannelField;

constexpr long long kHertzPerMhz = 1'000'000;

// The ranges of one direction the codeplug knows: the parsable ones of band 1 and band 2.
struct KnownRanges {
    std::vector<BandRange> ranges;

    // Both bands are parsed. A range that does not parse is skipped, and a range equal to one
    // already kept is added only once, so two identical bands appear once in the message.
    KnownRanges(const RadioSettings& settings, BandField band1, BandField band2) {
        for (const BandField field : {band1, band2})
            if (const auto range = BandRange::parse(settings.bandRange(field));
                range && std::find(ranges.begin(), ranges.end(), *range) == ranges.end())
                ranges.push_back(*range);
    }
    // Whether the frequency text, read as its decimal digits, lies in one of them; true when
    // none is known.
    bool hold(const std::string& frequency) const {
        // The low limit is inclusive and the high limit exclusive, with one exception: a frequency
        // exactly at the high limit is held when digits->exact is set. For a 400-470 range, 400
        // MHz is held, and 470 MHz is held only when exact. A text that cannot be read lies
        // outside every range, unless no range is known at all.
        const auto digits = readFrequencyDigits(frequency);
        return ranges.empty() ||
               (digits && std::any_of(ranges.begin(), ranges.end(), [&](const BandRange& r) {
                    // Limits are whole MHz. Multiplying by the long long kHertzPerMhz gives 470 ->
                    // 470,000,000, in the same units as digits->hertz.
                    const long long low = r.low * kHertzPerMhz;
                    const long long high = r.high * kHertzPerMhz;
                    return digits->hertz >= low &&
                           (digits->hertz < high || (digits->hertz == high && digits->exact));
                }));
    }
    std::string text() const {
        // The ranges are joined with ", ". The result is empty only when no range is known, and
        // then hold() never reports a frequency as outside.
        std::string all;
        for (const BandRange& range : ranges)
            all += (all.empty() ? "" : ", ") + range.text();
        return all;
    }
};

// Why the encoder refuses a channel that is not empty, in the order the record is built.
std::optional<TextError> encodingProblem(const ChannelRecord& channel, const UiTexts& texts) {
    // Tests the same four conversions as encodeChannel, in the same order, so whenever
    // encodeChannel refuses a non-empty channel one of these returns a reason. An empty transmit
    // text is caught before encodeFrequency would reject it, so it gets its own message.
    const std::string& rx = channel[F::rxFrequency];
    const std::string& tx = channel[F::txFrequency];
    if (!encodeFrequency(rx))
        return TextError(TextId::rxFrequencyNotHeld,
                         "its receive frequency '%1' is not one the radio can hold", {rx});
    if (tx.empty())
        return TextError(TextId::txFrequencyMissing, "it has no transmit frequency", {});
    if (!encodeFrequency(tx))
        return TextError(TextId::txFrequencyNotHeld,
                         "its transmit frequency '%1' is not one the radio can hold", {tx});
    if (!tones::fromText(channel[F::rxTone], texts.offText()))
        return TextError(TextId::rxToneUnknown, "its receive tone '%1' is not in the tone list",
                         {channel[F::rxTone]});
    if (!tones::fromText(channel[F::txTone], texts.offText()))
        return TextError(TextId::txToneUnknown, "its transmit tone '%1' is not in the tone list",
                         {channel[F::txTone]});
    return std::nullopt;
}

// More lines than are shown end in one that says how many more there are.
std::vector<TextError> shownLines(std::vector<TextError> lines, std::size_t shown) {
    if (lines.size() <= shown)
        return lines;
    const std::size_t more = lines.size() - shown;
    lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(shown), lines.end());
    lines.emplace_back(TextId::moreLines, "and %1 more", std::vector{std::to_string(more)});
    return lines;
}

} // namespace

std::vector<ChannelRefusal> refusedChannels(const Codeplug& codeplug) {
    // The ranges are built once for the whole table, not once per channel.
    const KnownRanges receive(codeplug.settings, BandField::band1Rx, BandField::band2Rx);
    const KnownRanges transmit(codeplug.settings, BandField::band1Tx, BandField::band2Tx);
    std::vector<ChannelRefusal> refused;
    // Channels are numbered from 1 to kChannels, and refusals come out in that order.
    for (int n = 1; n <= ChannelTable::kChannels; ++n) {
        const ChannelRecord channel = codeplug.channels.record(n);
        if (channel.isEmpty())
            continue;
        const std::string& rx = channel[F::rxFrequency];
        const std::string& tx = channel[F::txFrequency];
        // A channel gets at most one refusal: an encoding failure first, then the receive range,
        // then the transmit range. Band ranges are tested only on channels the encoder accepts.
        if (!encodeChannel(channel, codeplug.texts)) {
            if (auto problem = encodingProblem(channel, codeplug.texts))
                refused.push_back({n, std::move(*problem)});
        } else if (!receive.hold(rx)) {
            refused.push_back({n, TextError(TextId::rxOutsideBand,
                                            "its receive frequency %1 is outside the receive "
                                            "ranges %2",
                                            {rx, receive.text()})});
        } else if (!transmit.hold(tx)) {
            refused.push_back({n, TextError(TextId::txOutsideBand,
                                            "its transmit frequency %1 is outside the transmit "
                                            "ranges %2",
                                            {tx, transmit.text()})});
        }
    }
    return refused;
}

void checkChannelsWritable(const Codeplug& codeplug, std::size_t shown) {
    const std::vector<ChannelRefusal> refused = refusedChannels(codeplug);
    if (refused.empty())
        return;
    // A single refusal nests its reason inside the message. Several refusals become one "channel
    // N: why" line each, possibly cut by shownLines.
    if (refused.size() == 1)
        throw TextError(TextId::channelNotWritable,
                        "channel %1 cannot be written to the radio: %2; nothing was sent",
                        {std::to_string(refused.front().channel)}, refused.front().why);
    std::vector<TextError> lines;
    for (const ChannelRefusal& r : refused)
        lines.emplace_back(TextId::channelLine, "channel %1: %2",
                           std::vector{std::to_string(r.channel)}, r.why);
    throw TextError(TextId::channelsNotWritable,
                    "%1 channels cannot be written to the radio; nothing was sent:%2",
                    {std::to_string(refused.size())}, shownLines(std::move(lines), shown));
}

std::vector<AliasChange> aliasChanges(const ChannelTable& channels) {
    std::vector<AliasChange> changes;
    for (int n = 1; n <= ChannelTable::kChannels; ++n) {
        // Empty channels are checked too, because the write sends every alias.
        const std::string& alias = channels.field(n, F::alias);
        // Spaces around an alias are stored, but a read gives it back without them.
        std::string stored = alias_alphabet::storedForm(alias);
        // The comparison is against the trimmed alias, so surrounding spaces alone never count as
        // a change.
        if (stored != trimSpaces(alias))
            changes.push_back({n, alias, std::move(stored)});
    }
    return changes;
}

TextError aliasChangesMessage(std::span<const AliasChange> changes, TextId id, std::size_t shown) {
    std::vector<TextError> lines;
    for (const AliasChange& c : changes)
        lines.emplace_back(TextId::aliasStoredAs, "channel %1: '%2' would be stored as '%3'",
                           std::vector{std::to_string(c.channel), c.alias, c.stored});
    // Any id other than aliasesQuestion gets the refusal wording, which says nothing was sent.
    const std::string_view english =
        id == TextId::aliasesQuestion
            ? "the radio cannot store these aliases as they are:%1"
            : "the radio cannot store these aliases as they are; nothing was sent:%1";
    return TextError(id, english, {}, shownLines(std::move(lines), shown));
}

} // namespace ktr::link
