// The read procedure of LinkTransfer: band limits, the 128 channels with their aliases, then
// the radio-wide blocks. Every decoded value goes into the codeplug as it arrives.
#include "link/BandLimitsCodec.h"
#include "link/ChannelCodec.h"
#include "link/Commands.h"
#include "link/DtmfCodec.h"
#include "link/LinkTransfer.h"
#include "link/MemoryMap.h"
#include "link/PasswordCodec.h"
#include "link/SettingsCodec.h"
#include "model/Codeplug.h"

namespace ktr {
namespace {

using Block = std::span<const std::uint8_t, link::kBlockSize>;

Block block(const std::vector<std::uint8_t>& data) {
    return Block(data.data(), link::kBlockSize);
}

void applyBandLimits(Block data, RadioSettings& settings) {
    const auto texts = link::decodeBandLimits(data);
    if (!texts)
        return; // an unprogrammed radio leaves the band ranges as they were
    for (int i = 0; i < kBandFieldCount; ++i)
        if (const auto& text = (*texts)[static_cast<std::size_t>(i)])
            settings.selectOrAddBand(static_cast<BandField>(i), *text);
}

void applyDtmfPair(Block data, Setting first, Setting second, RadioSettings& settings) {
    const auto [a, b] = link::decodeDtmfBlock(data);
    link::applyAssignments({{first, a}, {second, b}}, settings);
}

} // namespace

bool LinkTransfer::readProcedure() {
    enter(TransferStage::Step::BandLimits);
    const auto band = readOnce(link::kBandLimitsAddress, link::kBlockSize);
    if (!band)
        return false;
    applyBandLimits(block(*band), codeplug_.settings);

    const bool channelsOk = readChannels();
    channelsRead.notify();
    return channelsOk && readRadioWideBlocks();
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
    RadioSettings& settings = codeplug_.settings;
    enter(TransferStage::Step::RadioWide);

    const auto settingsBlock = readOnce(link::kSettingsAddress, link::kBlockSize);
    if (!settingsBlock)
        return false;
    link::applyAssignments(link::decodeSettingsBlock(block(*settingsBlock)), settings);
    step();

    const auto keyBlock = readOnce(link::kKeyBlockAddress, link::kBlockSize);
    if (!keyBlock)
        return false;
    link::applyAssignments(link::decodeKeyBlock(block(*keyBlock)), settings);
    step();

    for (int i = 0; i < link::kCallListBlocks; ++i) {
        const auto calls = readRetrying(link::callListAddress(i), link::kBlockSize, {});
        if (!calls)
            return false;
        applyDtmfPair(block(*calls), callListEntry(2 * i), callListEntry(2 * i + 1), settings);
        retriesLeft_ = link::kRetries;
        step();
    }

    const auto pttId = readOnce(link::kPttIdAddress, link::kBlockSize);
    if (!pttId)
        return false;
    applyDtmfPair(block(*pttId), Setting::pttIdBeginCode, Setting::pttIdEndCode, settings);
    step();

    const auto password = readOnce(link::kPasswordAddress, link::kBlockSize);
    if (!password)
        return false;
    if (const auto text = link::decodePassword(block(*password)))
        settings.setText(Setting::password, *text);
    step();

    const auto id = readOnce(link::kIdBlockAddress, link::kBlockSize);
    if (!id)
        return false;
    applyDtmfPair(block(*id), Setting::dtmfLocalId, Setting::stunCode, settings);
    return true;
}

} // namespace ktr
