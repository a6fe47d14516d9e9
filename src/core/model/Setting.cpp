#include "model/Setting.h"

#include "model/DtmfCode.h"

#include <array>

namespace ktr {
namespace {

using enum Setting;
using K = SettingKind;

constexpr SettingInfo info(Setting id, std::string_view name, SettingKind kind, int min, int max) {
    SettingInfo i{};
    i.id = id;
    i.name = name;
    i.kind = kind;
    i.min = min;
    i.max = max;
    return i;
}
constexpr SettingInfo choice(Setting id, std::string_view name, int entries, int startup,
                             std::optional<int> onNew) {
    SettingInfo i = info(id, name, K::Choice, 0, entries - 1);
    i.startup = startup;
    i.onNew = onNew;
    return i;
}
constexpr SettingInfo flag(Setting id, std::string_view name, bool startup,
                           std::optional<int> onNew) {
    SettingInfo i = info(id, name, K::Flag, 0, 1);
    i.startup = startup ? 1 : 0;
    i.onNew = onNew;
    return i;
}
// Every number setting takes its start-up value on New as well.
constexpr SettingInfo number(Setting id, std::string_view name, int min, int max, int step,
                             int startup) {
    SettingInfo i = info(id, name, K::Number, min, max);
    i.step = step;
    i.startup = startup;
    i.onNew = startup;
    return i;
}
// Texts: max is the longest text the radio keeps; New sets the start-up text.
constexpr SettingInfo text(Setting id, std::string_view name, int maxLength,
                           std::string_view startup) {
    SettingInfo i = info(id, name, K::Text, 0, maxLength);
    i.startupText = startup;
    i.onNewText = startup;
    return i;
}

constexpr int kCode = dtmf::kMaxCodeLength;
constexpr int kSideKeyChoices = 8; // the radio keeps three bits per key
constexpr std::nullopt_t kept = std::nullopt;

// In declaration order; the loads rely on it (vfoMrMode before mrDisplayMode,
// expandedFrequency before selectedBand).
constexpr std::array<SettingInfo, kSettingCount> kSettings = {{
    choice(autoPowerOff, "autoPowerOff", 16, 0, 0),
    choice(scanMode, "scanMode", 2, 1, 1),
    choice(frequencyStep, "frequencyStep", 5, 4, 4),
    choice(vfoMrMode, "vfoMrMode", 2, 1, 1),
    choice(mrDisplayMode, "mrDisplayMode", 2, 1, 1),
    choice(squelchLevel, "squelchLevel", 10, 2, 2),
    choice(txTimeout, "txTimeout", 8, 3, 3),
    choice(squelchMode, "squelchMode", 4, 2, 2),
    flag(keyBeep, "keyBeep", true, 1),
    flag(batterySave, "batterySave", true, 1),
    flag(keyLock, "keyLock", false, 0),
    flag(fmRadio, "fmRadio", true, 1),
    flag(emergencyAlarm, "emergencyAlarm", true, 1),
    flag(expandedFrequency, "expandedFrequency", false, 0),
    choice(selectedBand, "selectedBand", 2, 1, 1),
    flag(changePassword, "changePassword", false, 0),
    text(password, "password", 6, "730518"),
    choice(voxLevel, "voxLevel", 8, 2, 2),
    choice(voxDelay, "voxDelay", 4, 2, 2),
    flag(voxInhibitOnRx, "voxInhibitOnRx", true, 1),
    number(dtmfDigitTime, "dtmfDigitTime", 50, 200, 10, 100),
    number(dtmfDigitSpace, "dtmfDigitSpace", 50, 200, 10, 100),
    number(dtmfFirstDigitDelay, "dtmfFirstDigitDelay", 0, 500, 50, 0),
    number(dtmfPreCarrierTime, "dtmfPreCarrierTime", 100, 1000, 100, 400),
    number(dtmfStarHashTime, "dtmfStarHashTime", 0, 400, 50, 0),
    flag(dtmfAckDecode, "dtmfAckDecode", true, 1),
    flag(dtmfSideTone, "dtmfSideTone", true, 1),
    text(callList0, "callList0", kCode, "1000"),
    text(callList1, "callList1", kCode, ""),
    text(callList2, "callList2", kCode, ""),
    text(callList3, "callList3", kCode, ""),
    text(callList4, "callList4", kCode, ""),
    text(callList5, "callList5", kCode, ""),
    text(callList6, "callList6", kCode, ""),
    text(callList7, "callList7", kCode, ""),
    text(callList8, "callList8", kCode, ""),
    text(callList9, "callList9", kCode, ""),
    flag(pttIdDisplay, "pttIdDisplay", true, 1),
    choice(pttIdMode, "pttIdMode", 3, 0, 0),
    text(pttIdBeginCode, "pttIdBeginCode", kCode, "84212"),
    text(pttIdEndCode, "pttIdEndCode", kCode, "84212"),
    choice(dtmfGroupCode, "dtmfGroupCode", 6, 0, 0),
    text(dtmfLocalId, "dtmfLocalId", kCode, "1000"),
    number(dtmfAutoResetTime, "dtmfAutoResetTime", 3, 120, 1, 10),
    flag(dtmfAutoAck, "dtmfAutoAck", true, 1),
    flag(dtmfDecodeBeep, "dtmfDecodeBeep", true, 1),
    flag(dtmfWithTone, "dtmfWithTone", true, 1),
    flag(decodeActivation, "decodeActivation", true, kept),
    flag(stunEnabled, "stunEnabled", true, 1),
    text(stunCode, "stunCode", dtmf::kMaxStunCodeLength, ""),
    choice(stunType, "stunType", 2, 1, 1),
    choice(sideKeyP1, "sideKeyP1", kSideKeyChoices, 0, kept),
    choice(sideKeyP2, "sideKeyP2", kSideKeyChoices, 5, 1),
    choice(sideKeyP3, "sideKeyP3", kSideKeyChoices, 2, kept),
    choice(sideKeyP4, "sideKeyP4", kSideKeyChoices, 4, kept),
    choice(sideKeyP5, "sideKeyP5", kSideKeyChoices, 1, kept),
}};

constexpr bool tableFollowsEnum() {
    for (int i = 0; i < kSettingCount; ++i)
        if (static_cast<int>(kSettings[static_cast<std::size_t>(i)].id) != i)
            return false;
    return true;
}
static_assert(tableFollowsEnum(), "kSettings must list every Setting in declaration order");

} // namespace

const SettingInfo& settingInfo(Setting s) {
    return kSettings.at(static_cast<std::size_t>(s));
}

std::span<const SettingInfo> allSettings() {
    return kSettings;
}

} // namespace ktr
