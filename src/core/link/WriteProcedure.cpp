// The write procedure of LinkTransfer: a check of the band limits, the 128 channels with their
// aliases, then the radio-wide blocks. The band limits themselves are never written.
#include "core/link/BandLimitsCodec.h"
#include "core/link/ChannelCodec.h"
#include "core/link/Commands.h"
#include "core/link/LinkTransfer.h"
#include "core/link/MemoryMap.h"
#include "core/link/RadioBlocks.h"
#include "core/model/Codeplug.h"

namespace ktr {

bool LinkTransfer::writeProcedure() {
    // Every record is encoded before the radio is touched: a channel whose texts have no
    // radio encoding stops the write with nothing written.
    std::vector<std::vector<std::uint8_t>> records;
    for (int n = 1; n <= ChannelTable::kChannels; ++n) {
        const auto record = link::encodeChannel(codeplug_.channels.record(n), codeplug_.texts);
        if (!record) {
            fail({.reason = LinkFailure::Reason::ChannelNotEncodable,
                  .stage = LinkFailure::Stage::Codeplug,
                  .channel = n});
            return false;
        }
        records.emplace_back(record->begin(), record->end());
    }

    enter(TransferStage::Step::BandLimits);
    const int bandAddress = link::radio_blocks::bandLimits().address;
    const auto band = readOnce(bandAddress, link::kBlockSize);
    if (!band)
        return false;
    if (!link::isBandBlockProgrammed(link::BlockData(band->data(), link::kBlockSize))) {
        fail({.reason = LinkFailure::Reason::BandNotProgrammed,
              .stage = LinkFailure::Stage::Block,
              .address = bandAddress});
        return false;
    }
    return writeChannels(records) && writeRadioWideBlocks();
}

bool LinkTransfer::writeChannels(const std::vector<std::vector<std::uint8_t>>& records) {
    for (int n = 1; n <= ChannelTable::kChannels; ++n) {
        enter(TransferStage::Step::Channel, n);
        if (!writeRetrying(link::channelRecordAddress(n), records[static_cast<std::size_t>(n - 1)]))
            return false;
        step();
        retriesLeft_ = link::kRetries;

        // A refused alias fails the transfer, but the remaining channels are still sent.
        writeOnce(link::aliasAddress(n),
                  link::encodeAlias(codeplug_.channels.field(n, ChannelField::alias)));
        if (halted_)
            return false;
        channelsDone_ = n;
    }
    return transferOk_;
}

bool LinkTransfer::writeCounted(const link::RadioBlock& radioBlock) {
    return writeCounted(radioBlock.address, radioBlock.encode(codeplug_.settings, startChannel_));
}

bool LinkTransfer::writeRadioWideBlocks() {
    namespace blocks = link::radio_blocks;
    enter(TransferStage::Step::RadioWide);

    // Each block counts a step whether accepted or refused; a refusal stops what follows.
    if (!writeCounted(blocks::settings()) || !transferOk_)
        return false;
    if (!writeCounted(blocks::keys()) || !transferOk_)
        return false;

    // Within the call list and the cleared area a refusal fails the transfer, but the rest of
    // the group is still sent.
    for (int i = 0; i < link::kCallListBlocks; ++i)
        if (!writeCounted(blocks::callList(i)))
            return false;
    if (!transferOk_)
        return false;

    for (int i = 0; i < link::kClearedAreaBlocks; ++i)
        if (!writeCounted(blocks::clearedArea(i)))
            return false;
    if (!transferOk_)
        return false;

    if (codeplug_.settings.flag(Setting::changePassword) &&
        (!writeCounted(blocks::password()) || !transferOk_))
        return false;

    if (!writeCounted(blocks::idBlock()) || !transferOk_)
        return false;

    const link::RadioBlock& pttId = blocks::pttId();
    return writeOnce(pttId.address, pttId.encode(codeplug_.settings, startChannel_));
}

} // namespace ktr
