/*
 * Pairs each radio-wide block's address with an encoder, which builds the bytes to write from the
 * settings, and a decoder, which applies 16 read bytes back to them. Fixed blocks are built once
 * into function-local statics and returned by reference. Call-list and cleared-area blocks are
 * built anew for each index. A block with no encoder or no decoder holds an empty function.
 * Two-code DTMF blocks share one builder that captures which two settings fill each half.
 */
#include "core/link/RadioBlocks.h"

#include "core/link/BandLimitsCodec.h"
#include "core/link/DtmfCodec.h"
#include "core/link/PasswordCodec.h"
#include "core/link/SettingsCodec.h"
#include "core/model/RadioSettings.h"

namespace ktr::link::radio_blocks {
namespace {

template <typename Bytes> std::vector<std::uint8_t> toVector(const Bytes& bytes) {
    return {bytes.begin(), bytes.end()};
}

// A block of two DTMF code records, `first` in bytes 0-7 and `second` in bytes 8-15.
RadioBlock dtmfPair(int address, Setting first, Setting second) {
    return {address,
            [first, second](const RadioSettings& settings, std::optional<int>) {
                return toVector(encodeDtmfBlock(settings.text(first), settings.text(second)));
            },
            [first, second](BlockData data, RadioSettings& settings) {
                const auto [a, b] = decodeDtmfBlock(data);
                applyAssignments({{first, a}, {second, b}}, settings);
            }};
}

void applyBandLimits(BlockData data, RadioSettings& settings) {
    const auto texts = decodeBandLimits(data);
    if (!texts)
        return; // an unprogrammed radio leaves the band ranges as they were
    // A band is changed only where the decoder returned text for it, so an empty slot keeps that
    // band's current value.
    for (int i = 0; i < kBandFieldCount; ++i)
        if (const auto& text = (*texts)[static_cast<std::size_t>(i)])
            settings.selectOrAddBand(static_cast<BandField>(i), *text);
}

} // namespace

const RadioBlock& settings() {
    static const RadioBlock block{
        kSettingsAddress,
        [](const RadioSettings& s, std::optional<int> start) {
            // Only this encoder passes the start channel on; the others ignore it.
            return toVector(encodeSettingsBlock(s, start));
        },
        [](BlockData data, RadioSettings& s) { applyAssignments(decodeSettingsBlock(data), s); }};
    return block;
}

const RadioBlock& keys() {
    static const RadioBlock block{
        kKeyBlockAddress,
        [](const RadioSettings& s, std::optional<int>) { return toVector(encodeKeyBlock(s)); },
        [](BlockData data, RadioSettings& s) { applyAssignments(decodeKeyBlock(data), s); }};
    return block;
}

const RadioBlock& bandLimits() {
    // No encoder: this block is decoded on reads but has nothing to send.
    static const RadioBlock block{kBandLimitsAddress, {}, applyBandLimits};
    return block;
}

const RadioBlock& password() {
    static const RadioBlock block{kPasswordAddress,
                                  [](const RadioSettings& s, std::optional<int>) {
                                      return toVector(encodePassword(s.text(Setting::password)));
                                  },
                                  [](BlockData data, RadioSettings& s) {
                                      // A password that does not decode leaves the setting
                                      // unchanged rather than clearing it.
                                      if (const auto text = decodePassword(data))
                                          s.setText(Setting::password, *text);
                                  }};
    return block;
}

RadioBlock callList(int i) {
    // Block i holds entries 2i and 2i + 1; i = 3 sits at 0x0D80 + 0x30 = 0x0DB0 with entries 6 and
    // 7.
    return dtmfPair(callListAddress(i), callListEntry(2 * i), callListEntry(2 * i + 1));
}

RadioBlock clearedArea(int i) {
    return {clearedAreaAddress(i),
            [](const RadioSettings&, std::optional<int>) {
                // Sixteen 0xFF bytes whatever the settings hold; there is no decoder.
                return std::vector<std::uint8_t>(kBlockSize, 0xFF);
            },
            {}};
}

const RadioBlock& pttId() {
    static const RadioBlock block =
        dtmfPair(kPttIdAddress, Setting::pttIdBeginCode, Setting::pttIdEndCode);
    return block;
}

const RadioBlock& idBlock() {
    static const RadioBlock block =
        dtmfPair(kIdBlockAddress, Setting::dtmfLocalId, Setting::stunCode);
    return block;
}

} // namespace ktr::link::radio_blocks
