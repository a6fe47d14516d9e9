#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace ktr {

// Every radio-wide option of the codeplug. Choices hold a 0-based index into their option
// list, flags 0 or 1, numbers an integer in their unit, texts a string.
// clang-format off
enum class Setting {
    // Function options
    autoPowerOff, scanMode, frequencyStep, vfoMrMode, mrDisplayMode, squelchLevel, txTimeout,
    squelchMode, keyBeep, batterySave, keyLock, fmRadio, emergencyAlarm, expandedFrequency,
    selectedBand, changePassword, password,
    // VOX group
    voxLevel, voxDelay, voxInhibitOnRx,
    // DTMF system
    dtmfDigitTime, dtmfDigitSpace, dtmfFirstDigitDelay, dtmfPreCarrierTime, dtmfStarHashTime,
    dtmfAckDecode, dtmfSideTone,
    // Call list entries 0..9
    callList0, callList1, callList2, callList3, callList4, callList5, callList6, callList7,
    callList8, callList9,
    // PTT ID
    pttIdDisplay, pttIdMode, pttIdBeginCode, pttIdEndCode,
    // DTMF decode
    dtmfGroupCode, dtmfLocalId, dtmfAutoResetTime, dtmfAutoAck, dtmfDecodeBeep, dtmfWithTone,
    // Remote kill/stun
    decodeActivation, stunEnabled, stunCode, stunType,
    // Side keys P1..P5
    sideKeyP1, sideKeyP2, sideKeyP3, sideKeyP4, sideKeyP5,
};
// clang-format on

inline constexpr int kSettingCount = static_cast<int>(Setting::sideKeyP5) + 1;

enum class SettingKind { Choice, Flag, Number, Text };

// The domain and defaults of one setting, as data.
struct SettingInfo {
    Setting id;
    std::string_view name; // the field name, e.g. "squelchLevel"
    SettingKind kind;
    int min = 0;                  // Choice: 0; Number: range; Flag: 0
    int max = 0;                  // Choice: entries - 1; Number: range; Flag: 1; Text: max length
    int step = 1;                 // Number: what one up/down action adds
    int startup = 0;              // start-up value (Choice/Flag/Number)
    std::optional<int> onNew;     // value New sets; nullopt = New keeps the field
    std::string_view startupText; // Text: start-up value
    std::optional<std::string_view> onNewText; // Text: value New sets; nullopt = kept
    // How the program names the setting to the user: the built-in caption of its control (the
    // pages and the relabelling table take it from here), and the language pack's ID of that
    // caption (0: none, the caption is the same in every language), followed by a suffix that no
    // language changes (a call-list entry's number).
    std::string_view label;
    int labelTextId = 0;
    std::string_view labelSuffix;

    constexpr SettingInfo labelled(std::string_view caption, int textId = 0,
                                   std::string_view suffix = {}) const {
        SettingInfo copy = *this;
        copy.label = caption;
        copy.labelTextId = textId;
        copy.labelSuffix = suffix;
        return copy;
    }
};

const SettingInfo& settingInfo(Setting s);
std::span<const SettingInfo> allSettings();

inline Setting callListEntry(int i) {
    return static_cast<Setting>(static_cast<int>(Setting::callList0) + i);
}
inline Setting sideKey(int key /* 1..5 */) {
    return static_cast<Setting>(static_cast<int>(Setting::sideKeyP1) + key - 1);
}

} // namespace ktr
