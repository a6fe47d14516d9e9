// The write procedure of LinkTransfer: a check of the band limits, the 128 channels with their
// aliases, then the radio-wide blocks. The band limits themselves are never written.
#include "link/BandLimitsCodec.h"
#include "link/ChannelCodec.h"
#include "link/Commands.h"
#include "link/DtmfCodec.h"
#include "link/LinkTransfer.h"
#include "link/MemoryMap.h"
#include "link/PasswordCodec.h"
#include "link/SettingsCodec.h"
#include "model/Codeplug.h"

#include <array>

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
    const auto band = readOnce(link::kBandLimitsAddress, link::kBlockSize);
    if (!band)
        return false;
    if (!link::isBandBlockProgrammed(
            std::span<const std::uint8_t, link::kBlockSize>(band->data(), link::kBlockSize))) {
        fail({.reason = LinkFailure::Reason::BandNotProgrammed,
              .stage = LinkFailure::Stage::Block,
              .address = link::kBandLimitsAddress});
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

bool LinkTransfer::writeRadioWideBlocks() {
    const RadioSettings& settings = codeplug_.settings;
    enter(TransferStage::Step::RadioWide);

    // Each block counts a step whether accepted or refused; a refusal stops what follows.
    if (!writeCounted(link::kSettingsAddress, link::encodeSettingsBlock(settings, startChannel_)) ||
        !transferOk_)
        return false;
    if (!writeCounted(link::kKeyBlockAddress, link::encodeKeyBlock(settings)) || !transferOk_)
        return false;

    // Within the call list and the cleared area a refusal fails the transfer, but the rest of
    // the group is still sent.
    for (int i = 0; i < link::kCallListBlocks; ++i)
        if (!writeCounted(link::callListAddress(i),
                          link::encodeDtmfBlock(settings.text(callListEntry(2 * i)),
                                                settings.text(callListEntry(2 * i + 1)))))
            return false;
    if (!transferOk_)
        return false;

    std::array<std::uint8_t, link::kBlockSize> cleared{};
    cleared.fill(0xFF);
    for (int i = 0; i < link::kClearedAreaBlocks; ++i)
        if (!writeCounted(link::clearedAreaAddress(i), cleared))
            return false;
    if (!transferOk_)
        return false;

    if (settings.flag(Setting::changePassword) &&
        (!writeCounted(link::kPasswordAddress,
                       link::encodePassword(settings.text(Setting::password))) ||
         !transferOk_))
        return false;

    if (!writeCounted(link::kIdBlockAddress,
                      link::encodeDtmfBlock(settings.text(Setting::dtmfLocalId),
                                            settings.text(Setting::stunCode))) ||
        !transferOk_)
        return false;

    return writeOnce(link::kPttIdAddress,
                     link::encodeDtmfBlock(settings.text(Setting::pttIdBeginCode),
                                           settings.text(Setting::pttIdEndCode)));
}

} // namespace ktr
