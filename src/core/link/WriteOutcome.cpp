/*
 * Predicts what a read-back after a write would leave in radio. It runs the written channels and
 * blocks through the same encoders and decoders the link uses, with no exchange.
 */
#include "core/link/WriteOutcome.h"

#include "core/link/ChannelCodec.h"
#include "core/link/MemoryMap.h"
#include "core/link/RadioBlocks.h"
#include "core/model/Codeplug.h"

#include <algorithm>
#include <array>
#include <vector>

namespace ktr::link {
namespace {

// Encodes the block as the write would, pads it with 0xFF up to kBlockSize or cuts it to that
// size, then decodes it into radio.settings.
void applyBlock(const RadioBlock& block, const Codeplug& written, std::optional<int> startChannel,
                Codeplug& radio) {
    const std::vector<std::uint8_t> sent = block.encode(written.settings, startChannel);
    // A block written shorter than it is read keeps its other bytes; no decoder reads them.
    std::array<std::uint8_t, kBlockSize> bytes;
    bytes.fill(0xFF);
    std::copy_n(sent.begin(), std::min(sent.size(), bytes.size()), bytes.begin());
    block.decode(BlockData(bytes), radio.settings);
}

} // namespace

void applyWrite(const Codeplug& written, std::optional<int> startChannel, Codeplug& radio) {
    for (int n = 1; n <= ChannelTable::kChannels; ++n) {
        const auto record = encodeChannel(written.channels.record(n), written.texts);
        // A channel that cannot be encoded is skipped, so radio keeps its old record.
        if (!record)
            continue;
        // Clearing first stops fields the decoded record leaves unset from keeping the old
        // channel's values.
        radio.channels.clearChannel(n);
        radio.channels.setRecord(n, decodeChannel(*record, radio.texts));
        const AliasBytes alias = encodeAlias(written.channels.field(n, ChannelField::alias));
        radio.channels.setField(n, ChannelField::alias,
                                decodeAlias(std::span<const std::uint8_t, 6>(alias.data(), 6)));
    }

    namespace blocks = radio_blocks;
    // The blocks are decoded in the order the write sends them. The password is included only when
    // changePassword is set, as in the write.
    std::vector<RadioBlock> sent = {blocks::settings(), blocks::keys()};
    for (int i = 0; i < kCallListBlocks; ++i)
        sent.push_back(blocks::callList(i));
    if (written.settings.flag(Setting::changePassword))
        sent.push_back(blocks::password());
    sent.push_back(blocks::idBlock());
    sent.push_back(blocks::pttId());
    for (const RadioBlock& block : sent)
        applyBlock(block, written, startChannel, radio);
}

} // namespace ktr::link
