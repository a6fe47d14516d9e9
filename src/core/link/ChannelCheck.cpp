#include "link/ChannelCheck.h"

#include "link/ChannelCodec.h"
#include "model/ChannelTable.h"
#include "model/TextError.h"
#include "model/ToneTable.h"
#include "model/UiTexts.h"

#include <optional>

namespace ktr::link {
namespace {

using F = ChannelField;

// Why the encoder refuses a channel that is not empty, in the order the record is built.
std::optional<TextError> problemOf(const ChannelRecord& channel, const UiTexts& texts) {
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

} // namespace

void checkChannelsWritable(const ChannelTable& channels, const UiTexts& texts) {
    for (int n = 1; n <= ChannelTable::kChannels; ++n) {
        const ChannelRecord channel = channels.record(n);
        if (channel.isEmpty() || encodeChannel(channel, texts))
            continue;
        if (const auto problem = problemOf(channel, texts))
            throw TextError(TextId::channelNotWritable,
                            "channel %1 cannot be written to the radio: %2; nothing was sent",
                            {std::to_string(n)}, *problem);
    }
}

} // namespace ktr::link
