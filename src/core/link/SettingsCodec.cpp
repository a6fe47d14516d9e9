#include "link/SettingsCodec.h"

#include "model/RadioSettings.h"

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

constexpr int kVoxLevelFallback = 2; // level 3
constexpr int kVoxDelayFallback = 2; // 3 s

std::uint8_t lowNibble(std::uint8_t b) {
    return b & 0x0F;
}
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
            list_.push_back({s, v});
    }
    void number(Setting s, int v) { list_.push_back({s, v}); }
    void decimalDigit(Setting s, std::uint8_t nibble) {
        if (nibble <= 9)
            choice(s, nibble);
    }
    void flags(std::span<const std::uint8_t, 16> bytes, int byte) {
        for (const FlagBit& f : kFlagBits)
            if (f.byte == byte)
                list_.push_back({f.setting, static_cast<int>(((bytes[byte] >> f.bit & 1) != 0) !=
                                                             f.setMeansOff)});
    }
    SettingAssignments take() { return std::move(list_); }

private:
    SettingAssignments list_;
};

} // namespace

SettingsBytes encodeSettingsBlock(const RadioSettings& settings, std::optional<int> startChannel) {
    SettingsBytes bytes = kSettingsTemplate;
    const auto v = [&](Setting s) { return settings.value(s); };
    const auto nibble = [&](Setting s) { return static_cast<std::uint8_t>(v(s) & 0x0F); };

    bytes[0] = startChannel ? toByte(*startChannel) : 0xFF;
    bytes[3] |= nibble(Setting::squelchLevel);
    bytes[5] |= nibble(Setting::frequencyStep);
    bytes[6] |= nibble(Setting::txTimeout);
    bytes[7] = toByte(v(Setting::autoPowerOff));
    bytes[11] |= static_cast<std::uint8_t>((v(Setting::voxLevel) + 1) & 0x0F);
    bytes[12] |= nibble(Setting::voxDelay);
    bytes[13] |= static_cast<std::uint8_t>(v(Setting::squelchMode) & 0x03);
    bytes[14] |= nibble(Setting::pttIdMode);
    bytes[15] |= nibble(Setting::dtmfGroupCode);
    for (const FlagBit& f : kFlagBits)
        if (settings.flag(f.setting) != f.setMeansOff)
            bytes[f.byte] |= static_cast<std::uint8_t>(1 << f.bit);
    return bytes;
}

SettingAssignments decodeSettingsBlock(std::span<const std::uint8_t, 16> bytes) {
    // Byte order is also the order the settings' rules need.
    Assignments out;
    out.decimalDigit(Setting::squelchLevel, lowNibble(bytes[3]));
    out.flags(bytes, 4);
    out.decimalDigit(Setting::frequencyStep, lowNibble(bytes[5]));
    out.decimalDigit(Setting::txTimeout, lowNibble(bytes[6]));
    out.choice(Setting::autoPowerOff, lowNibble(bytes[7]));
    out.flags(bytes, 8);
    out.flags(bytes, 9);
    const int voxLevel = lowNibble(bytes[11]);
    out.choice(Setting::voxLevel,
               voxLevel >= 1 && voxLevel <= 8 ? voxLevel - 1 : kVoxLevelFallback);
    const int voxDelay = lowNibble(bytes[12]);
    out.choice(Setting::voxDelay, voxDelay <= 3 ? voxDelay : kVoxDelayFallback);
    out.flags(bytes, 13);
    out.choice(Setting::squelchMode, bytes[13] & 0x03);
    out.flags(bytes, 14);
    out.choice(Setting::pttIdMode, bytes[14] & 0x03);
    out.choice(Setting::dtmfGroupCode, lowNibble(bytes[15]));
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
