// The read procedure of LinkTransfer: band limits, the 128 channels with their aliases, then
// the radio-wide blocks. Every decoded value goes into the codeplug as it arrives.
#include "core/link/ChannelCodec.h"
#include "core/link/Commands.h"
#include "core/link/LinkTransfer.h"
#include "core/link/MemoryMap.h"
#include "core/link/RadioBlocks.h"
#include "core/model/Codeplug.h"
#include "core/model/CodeplugState.h"

namespace ktr {
namespace {

// Wraps a reply as a BlockData of exactly kBlockSize bytes; every caller passes a reply that was
// requested with kBlockSize bytes.
link::BlockData block(const std::vector<std::uint8_t>& data) {
    return link::BlockData(data.data(), link::kBlockSize);
}

} // namespace

// Reads the band limits, the channels and the radio-wide blocks into target, in that order. A
// failed band-limit read stops before any channel is touched. channelsRead is raised only when
// target is the model's own codeplug, and it is raised even if the channel loop failed. The
// radio-wide blocks are read only after every channel arrived.
bool LinkTransfer::readProcedure(Codeplug& target) {
    enter(TransferStage::Step::BandLimits);
    if (!readInto(link::radio_blocks::bandLimits(), target))
        return false;
    const bool channelsOk = readChannels(target);
    if (&target == &codeplug_)
        channelsRead.notify();
    return channelsOk && readRadioWideBlocks(target);
}

// Makes one attempt with no retry and decodes into target.settings; on a missing reply it returns
// false and leaves the settings as they were.
bool LinkTransfer::readInto(const link::RadioBlock& radioBlock, Codeplug& target) {
    const auto data = readOnce(radioBlock.address, link::kBlockSize);
    if (!data)
        return false;
    radioBlock.decode(block(*data), target.settings);
    return true;
}

// Each channel needs its record, which is retried with the channel cleared first, and then its
// alias, which is read once; the first failure ends the loop.
bool LinkTransfer::readChannels(Codeplug& target) {
    ChannelTable& channels = target.channels;
    for (int n = 1; n <= ChannelTable::kChannels; ++n) {
        enter(TransferStage::Step::Channel, n);
        // Cleared before every request, so a repeated request never leaves stale values.
        const auto record = readRetrying(link::channelRecordAddress(n), link::kChannelRecordSize,
                                         [&] { channels.clearChannel(n); });
        if (!record)
            return false;
        const auto bytes = std::span<const std::uint8_t, link::kChannelRecordSize>(
            record->data(), link::kChannelRecordSize);
        channels.setRecord(n, link::decodeChannel(bytes, target.texts));
        // Restores the retry count so the alias and the next channel start afresh, whatever this
        // record used.
        retriesLeft_ = link::kRetries;
        step();

        const auto alias = readOnce(link::aliasAddress(n), link::kAliasBlockSize);
        if (!alias)
            return false;
        // The alias text comes from the first 6 bytes of the alias block.
        channels.setField(n, ChannelField::alias,
                          link::decodeAlias(std::span<const std::uint8_t, 6>(alias->data(), 6)));
        // This counts only channels whose record and alias both arrived, so after a failure at
        // channel n it holds n - 1.
        channelsDone_ = n;
    }
    return true;
}

// The blocks are read in a fixed order: settings, keys, the call-list blocks (retried), the PTT
// ID, the password and the ID block. Each counts a step except the last.
bool LinkTransfer::readRadioWideBlocks(Codeplug& target) {
    namespace blocks = link::radio_blocks;
    enter(TransferStage::Step::RadioWide);

    if (!readInto(blocks::settings(), target))
        return false;
    step();
    if (!readInto(blocks::keys(), target))
        return false;
    step();

    for (int i = 0; i < link::kCallListBlocks; ++i) {
        const link::RadioBlock calls = blocks::callList(i);
        const auto data = readRetrying(calls.address, link::kBlockSize, {});
        if (!data)
            return false;
        calls.decode(block(*data), target.settings);
        retriesLeft_ = link::kRetries;
        step();
    }

    if (!readInto(blocks::pttId(), target))
        return false;
    step();
    if (!readInto(blocks::password(), target))
        return false;
    step();
    return readInto(blocks::idBlock(), target);
}

} // namespace ktr

namespace ktr {

// Reads the radio into a copy of codeplug_, so the model is left alone and channelsRead stays
// silent. The copy is kept only if the read succeeded, transferOk_ held and keepRadio_ gave no
// reason. Otherwise the failure is marked as happening before the write.
bool LinkTransfer::keepRadio() {
    auto kept = std::make_unique<Codeplug>();
    copyCodeplug(codeplug_, *kept); // what a read in the window would leave
    keeping_ = true;
    bool ok = readProcedure(*kept) && transferOk_;
    keeping_ = false;
    if (ok) {
        // The read is complete, so the gauge jumps to the read's full count before the write
        // begins.
        fillGauge(progressMaximum(TransferDirection::Read));
        if (auto why = keepRadio_(*kept)) {
            fail({.reason = LinkFailure::Reason::RadioNotKept, .detail = std::move(*why)});
            ok = false;
        } else {
            kept_ = std::move(kept);
        }
    }
    if (!ok) {
        failure_.beforeWrite = true;
        return false;
    }
    // The write counts its own attempts and channels.
    retriesLeft_ = link::kRetries;
    channelsDone_ = 0;
    return true;
}

} // namespace ktr
