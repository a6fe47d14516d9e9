#include "core/link/SettingsCodec.h"

#include "core/model/RadioSettings.h"

#include <algorithm>

namespace ktr::link {
namespace {

// One-bit settings of the settings block. Two are stored inverted (1 = off).
struct FlagBit {
    Setting setting;
    int byte;
    int bit;
    bool setMeansOff = false;
};
constexpr std::array<FlagBit, 18> kFlagBits{{
    {Setting::keyBeep, 4, 6},
    {Setting::batterySave, 4, 3},
    {Setting::vfoMrMode, 4, 2},
    {Setting::scanMode, 4, 1},
    {Setting::keyLock, 8, 7, true},
    {Setting::mrDisplayMode, 8, 5},
    {Setting::selectedBand, 8, 4},
    {Setting::expandedFrequency, 9, 7, true},
    {Setting::emergencyAlarm, 9, 6},
    {Setting::fmRadio, 9, 5},
    {Setting::voxInhibitOnRx, 9, 4},
    {Setting::dtmfAutoAck, 13, 7},
    {Setting::dtmfDecodeBeep, 13, 6},
    {Setting::dtmfWithTone, 13, 5},
    {Setting::dtmfSideTone, 13, 3},
    {Setting::dtmfAckDecode, 13, 2},
    {Setting::pttIdDisplay, 14, 7},
    {Setting::decodeActivation, 14, 5},
}};

// Settings held in a nibble or a few bits of the settings block (a whole byte for the auto
// power-off). Written as index + offset under writeMask; read under readMask as index =
// stored value - offset. A value that names no option is dropped, or replaced by fallback
// (the radio's own choice). Bytes 3, 5 and 6 hold decimal digits.
struct NibbleField {
    Setting setting;
    int byte;
    std::uint8_t writeMask;
    std::uint8_t readMask;
    int offset = 0;
    bool decimal = false;
    std::optional<int> fallback = std::nullopt;
};
constexpr std::array<NibbleField, 9> kNibbleFields{{
    {Setting::squelchLevel, 3, 0x0F, 0x0F, 0, true},
    {Setting::frequencyStep, 5, 0x0F, 0x0F, 0, true},
    {Setting::txTimeout, 6, 0x0F, 0x0F, 0, true},
    {Setting::autoPowerOff, 7, 0xFF, 0x0F},
    {Setting::voxLevel, 11, 0x0F, 0x0F, 1, false, 2}, // level 3
    {Setting::voxDelay, 12, 0x0F, 0x0F, 0, false, 2}, // 3 s
    {Setting::squelchMode, 13, 0x03, 0x03},
    {Setting::pttIdMode, 14, 0x0F, 0x03},
    {Setting::dtmfGroupCode, 15, 0x0F, 0x0F},
}};

// The settings block with every setting at 0 and every unused bit at the value the radio
// expects.
constexpr SettingsBytes kSettingsTemplate{0xFF, 0x80, 0x02, 0x00, 0xB1, 0x00, 0x00, 0x00,
                                          0x49, 0x0F, 0xFF, 0x00, 0x00, 0x00, 0x50, 0xF0};

// Nibbles of the key block: which side key sits where.
struct KeyNibble {
    int key; // 1..5
    int byte;
    int shift;
};
constexpr std::array<KeyNibble, 5> kKeyNibbles{{
    {1, 3, 4},
    {2, 3, 0},
    {3, 2, 0},
    {4, 2, 4},
    {5, 1, 0},
}};

// DTMF times, one byte each in units of 10 ms, from byte 4 on.
constexpr std::array<Setting, 5> kDtmfTimes{Setting::dtmfDigitTime, Setting::dtmfDigitSpace,
                                            Setting::dtmfFirstDigitDelay,
                                            Setting::dtmfPreCarrierTime, Setting::dtmfStarHashTime};
constexpr int kFirstTimeByte = 4;
constexpr int kTimeUnitMs = 10;
constexpr int kStunByte = 9;
constexpr int kAutoResetByte = 10;
constexpr int kHalfSecondsPerSecond = 2;

std::uint8_t toByte(int v) {
    return static_cast<std::uint8_t>(std::clamp(v, 0, 0xFF));
}

bool isOption(Setting s, int v) {
    const SettingInfo& info = settingInfo(s);
    return v >= info.min && v <= info.max;
}

// Collects decoded values, dropping those that name no option of their setting.
class Assignments {
public:
    void choice(Setting s, int v) {
        if (isOption(s, v))
            number(s, v);
    }
    void number(Setting s, int v) {
        // Built in place: a moved temporary variant trips GCC's maybe-uninitialized check.
        SettingAssignment& added = list_.emplace_back();
        added.setting = s;
        added.value = v;
    }
    // The flags of one byte, then its nibble settings: the order the settings' rules need.
    void settingsByte(std::span<const std::uint8_t, 16> bytes, int byte) {
        for (const FlagBit& f : kFlagBits)
            if (f.byte == byte)
                number(f.setting,
                       static_cast<int>(((bytes[byte] >> f.bit & 1) != 0) != f.setMeansOff));
        for (const NibbleField& n : kNibbleFields)
            if (n.byte == byte)
                nibble(n, bytes[byte] & n.readMask);
    }
    SettingAssignments take() { return std::move(list_); }

private:
    SettingAssignments list_;

    void nibble(const NibbleField& n, int stored) {
        if (n.decimal && stored > 9)
            return;
        const int index = stored - n.offset;
        choice(n.setting, isOption(n.setting, index) ? index : n.fallback.value_or(index));
    }
};

} // namespace

SettingsBytes encodeSettingsBlock(const RadioSettings& settings, std::optional<int> startChannel) {
    SettingsBytes bytes = kSettingsTemplate;
    bytes[0] = startChannel ? toByte(*startChannel) : 0xFF;
    for (const NibbleField& n : kNibbleFields)
        bytes[n.byte] |=
            static_cast<std::uint8_t>((settings.value(n.setting) + n.offset) & n.writeMask);
    for (const FlagBit& f : kFlagBits)
        if (settings.flag(f.setting) != f.setMeansOff)
            bytes[f.byte] |= static_cast<std::uint8_t>(1 << f.bit);
    return bytes;
}

SettingAssignments decodeSettingsBlock(std::span<const std::uint8_t, 16> bytes) {
    Assignments out;
    for (int byte = 0; byte < static_cast<int>(bytes.size()); ++byte)
        out.settingsByte(bytes, byte);
    return out.take();
}

KeyBlockBytes encodeKeyBlock(const RadioSettings& settings) {
    KeyBlockBytes bytes{};
    bytes[0] = 0xFF;
    bytes[1] = 0xF0;
    for (const KeyNibble& k : kKeyNibbles)
        bytes[k.byte] |=
            static_cast<std::uint8_t>((settings.value(sideKey(k.key)) & 0x0F) << k.shift);
    for (std::size_t i = 0; i < kDtmfTimes.size(); ++i)
        bytes[kFirstTimeByte + i] = toByte(settings.value(kDtmfTimes[i]) / kTimeUnitMs);
    bytes[kStunByte] =
        static_cast<std::uint8_t>((settings.flag(Setting::stunEnabled) ? 0xF0 : 0x70) |
                                  (settings.value(Setting::stunType) & 0x01));
    bytes[kAutoResetByte] =
        toByte(settings.value(Setting::dtmfAutoResetTime) * kHalfSecondsPerSecond);
    return bytes;
}

SettingAssignments decodeKeyBlock(std::span<const std::uint8_t, 16> bytes) {
    Assignments out;
    for (const KeyNibble& k : kKeyNibbles)
        out.choice(sideKey(k.key), bytes[k.byte] >> k.shift & 0x07);
    for (std::size_t i = 0; i < kDtmfTimes.size(); ++i)
        out.number(kDtmfTimes[i], bytes[kFirstTimeByte + i] * kTimeUnitMs);
    out.choice(Setting::stunEnabled, bytes[kStunByte] >> 7 & 1);
    out.choice(Setting::stunType, bytes[kStunByte] & 1);
    out.number(Setting::dtmfAutoResetTime, bytes[kAutoResetByte] / kHalfSecondsPerSecond);
    return out.take();
}

} // namespace ktr::link
