// The read procedure of LinkTransfer: band limits, the 128 channels with their aliases, then
// the radio-wide blocks. Every decoded value goes into the codeplug as it arrives.
#include "link/ChannelCodec.h"
#include "link/Commands.h"
#include "link/LinkTransfer.h"
#include "link/MemoryMap.h"
#include "link/RadioBlocks.h"
#include "model/Codeplug.h"

namespace ktr {
namespace {

link::BlockData block(const std::vector<std::uint8_t>& data) {
    return link::BlockData(data.data(), link::kBlockSize);
}

} // namespace

bool LinkTransfer::readProcedure() {
    enter(TransferStage::Step::BandLimits);
    if (!readInto(link::radio_blocks::bandLimits()))
        return false;
    const bool channelsOk = readChannels();
    channelsRead.notify();
    return channelsOk && readRadioWideBlocks();
}

bool LinkTransfer::readInto(const link::RadioBlock& radioBlock) {
    const auto data = readOnce(radioBlock.address, link::kBlockSize);
    if (!data)
        return false;
    radioBlock.decode(block(*data), codeplug_.settings);
    return true;
}

bool LinkTransfer::readChannels() {
    ChannelTable& channels = codeplug_.channels;
    for (int n = 1; n <= ChannelTable::kChannels; ++n) {
        enter(TransferStage::Step::Channel, n);
        // Cleared before every request, so a repeated request never leaves stale values.
        const auto record = readRetrying(link::channelRecordAddress(n), link::kChannelRecordSize,
                                         [&] { channels.clearChannel(n); });
        if (!record)
            return false;
        const auto bytes = std::span<const std::uint8_t, link::kChannelRecordSize>(
            record->data(), link::kChannelRecordSize);
        channels.setRecord(n, link::decodeChannel(bytes, codeplug_.texts));
        retriesLeft_ = link::kRetries;
        step();

        const auto alias = readOnce(link::aliasAddress(n), link::kAliasBlockSize);
        if (!alias)
            return false;
        channels.setField(n, ChannelField::alias,
                          link::decodeAlias(std::span<const std::uint8_t, 6>(alias->data(), 6)));
        channelsDone_ = n;
    }
    return true;
}

bool LinkTransfer::readRadioWideBlocks() {
    namespace blocks = link::radio_blocks;
    enter(TransferStage::Step::RadioWide);

    if (!readInto(blocks::settings()))
        return false;
    step();
    if (!readInto(blocks::keys()))
        return false;
    step();

    for (int i = 0; i < link::kCallListBlocks; ++i) {
        const link::RadioBlock calls = blocks::callList(i);
        const auto data = readRetrying(calls.address, link::kBlockSize, {});
        if (!data)
            return false;
        calls.decode(block(*data), codeplug_.settings);
        retriesLeft_ = link::kRetries;
        step();
    }

    if (!readInto(blocks::pttId()))
        return false;
    step();
    if (!readInto(blocks::password()))
        return false;
    step();
    return readInto(blocks::idBlock());
}

} // namespace ktr
