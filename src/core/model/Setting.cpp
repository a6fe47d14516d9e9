/*
 * Builds one constant table that describes every Setting, in enum order, and serves it by enum
 * value or as a whole. Small constexpr builders fill the fields every kind shares and then the
 * ones that depend on the kind: choices get the range 0..entries-1, flags 0..1, numbers a range
 * and a step, and texts a length limit. labelled then adds the caption, its language-pack ID and a
 * fixed suffix. A compile-time check proves that the table's order matches the enum, and that is
 * what lets settingInfo index it directly. Nothing here applies the settings' rules; it only
 * supplies their domains and defaults.
 */
#include "core/model/Setting.h"

#include "core/model/DtmfCode.h"

#include <array>

namespace ktr {
namespace {

using enum Setting;
using K = SettingKind;

// Sets only what every kind shares; step, start-up and New values keep the SettingInfo defaults
// (1, 0, none) until a builder overwrites them.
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
    // entries counts options, so max is the last index: 16 entries give 0..15. onNew passes
    // through unchanged, and nullopt means New leaves the field alone.
    SettingInfo i = info(id, name, K::Choice, 0, entries - 1);
    i.startup = startup;
    i.onNew = onNew;
    return i;
}
constexpr SettingInfo flag(Setting id, std::string_view name, bool startup,
                           std::optional<int> onNew) {
    SettingInfo i = info(id, name, K::Flag, 0, 1);
    // The start-up is stored as 1 or 0, so flags read like any other int value; onNew stays the
    // int given.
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
    // A number has no separate New value: New always restores its start-up value, e.g.
    // dtmfDigitTime back to 100 within 50..200.
    i.onNew = startup;
    return i;
}
// Texts: max is the longest text the radio keeps; New sets the start-up text.
constexpr SettingInfo text(Setting id, std::string_view name, int maxLength,
                           std::string_view startup) {
    // Texts reuse max as the longest length and leave min at 0; New sets the start-up text again,
    // so a call-list entry that starts empty is emptied on New.
    SettingInfo i = info(id, name, K::Text, 0, maxLength);
    i.startupText = startup;
    i.onNewText = startup;
    return i;
}

constexpr int kCode = dtmf::kMaxCodeLength;
constexpr int kSideKeyChoices = 8; // the radio keeps three bits per key
// kept makes the table read as intent: fields such as sideKeyP1 and decodeActivation keep their
// value on New, while sideKeyP2 starts at 5 but New sets it to 1.
constexpr std::nullopt_t kept = std::nullopt;

// In declaration order; the loads rely on it (vfoMrMode before mrDisplayMode,
// expandedFrequency before selectedBand).
constexpr std::array<SettingInfo, kSettingCount> kSettings = {{
    choice(autoPowerOff, "autoPowerOff", 16, 0, 0).labelled("APO功能", 81),
    choice(scanMode, "scanMode", 2, 1, 1).labelled("扫描模式", 43),
    choice(frequencyStep, "frequencyStep", 5, 4, 4).labelled("频率步进", 83),
    choice(vfoMrMode, "vfoMrMode", 2, 1, 1).labelled("VFO/ MR"),
    choice(mrDisplayMode, "mrDisplayMode", 2, 1, 1).labelled("MR freq./ MR CH"),
    choice(squelchLevel, "squelchLevel", 10, 2, 2).labelled("静噪等级(SQL)", 38),
    choice(txTimeout, "txTimeout", 8, 3, 3).labelled("超时禁发", 40),
    choice(squelchMode, "squelchMode", 4, 2, 2).labelled("静噪模式", 103),
    flag(keyBeep, "keyBeep", true, 1).labelled("提示音", 41),
    flag(batterySave, "batterySave", true, 1).labelled("省电模式", 39),
    flag(keyLock, "keyLock", false, 0).labelled("键盘锁定", 82),
    flag(fmRadio, "fmRadio", true, 1).labelled("FM开关", 87),
    flag(emergencyAlarm, "emergencyAlarm", true, 1).labelled("报警功能", 42),
    flag(expandedFrequency, "expandedFrequency", false, 0).labelled("按键扩频", 84),
    choice(selectedBand, "selectedBand", 2, 1, 1).labelled("频段", 85),
    flag(changePassword, "changePassword", false, 0).labelled("修改密码", 145),
    text(password, "password", 6, "730518").labelled("修改密码", 145),
    choice(voxLevel, "voxLevel", 8, 2, 2).labelled("VOX 灵敏度", 45),
    choice(voxDelay, "voxDelay", 4, 2, 2).labelled("VOX 迟时", 46),
    flag(voxInhibitOnRx, "voxInhibitOnRx", true, 1).labelled("接收禁止VOX", 47),
    number(dtmfDigitTime, "dtmfDigitTime", 50, 200, 10, 100).labelled("DTMF持续时间[毫秒]", 108),
    number(dtmfDigitSpace, "dtmfDigitSpace", 50, 200, 10, 100).labelled("DTMF间隔时间[毫秒]", 109),
    number(dtmfFirstDigitDelay, "dtmfFirstDigitDelay", 0, 500, 50, 0)
        .labelled("首码延迟时间[毫秒]", 110),
    number(dtmfPreCarrierTime, "dtmfPreCarrierTime", 100, 1000, 100, 400)
        .labelled("预载波时间[毫秒]", 112),
    number(dtmfStarHashTime, "dtmfStarHashTime", 0, 400, 50, 0).labelled("*和#音[毫秒]", 113),
    flag(dtmfAckDecode, "dtmfAckDecode", true, 1).labelled("回复解码", 114),
    flag(dtmfSideTone, "dtmfSideTone", true, 1).labelled("侧音", 115),
    text(callList0, "callList0", kCode, "1000").labelled("呼叫列表", 121, " 0"),
    text(callList1, "callList1", kCode, "").labelled("呼叫列表", 121, " 1"),
    text(callList2, "callList2", kCode, "").labelled("呼叫列表", 121, " 2"),
    text(callList3, "callList3", kCode, "").labelled("呼叫列表", 121, " 3"),
    text(callList4, "callList4", kCode, "").labelled("呼叫列表", 121, " 4"),
    text(callList5, "callList5", kCode, "").labelled("呼叫列表", 121, " 5"),
    text(callList6, "callList6", kCode, "").labelled("呼叫列表", 121, " 6"),
    text(callList7, "callList7", kCode, "").labelled("呼叫列表", 121, " 7"),
    text(callList8, "callList8", kCode, "").labelled("呼叫列表", 121, " 8"),
    text(callList9, "callList9", kCode, "").labelled("呼叫列表", 121, " 9"),
    flag(pttIdDisplay, "pttIdDisplay", true, 1).labelled("显示PTT ID", 116),
    choice(pttIdMode, "pttIdMode", 3, 0, 0).labelled("PTT ID类型", 117),
    text(pttIdBeginCode, "pttIdBeginCode", kCode, "84212").labelled("发射开始", 118),
    text(pttIdEndCode, "pttIdEndCode", kCode, "84212").labelled("发射结束", 119),
    choice(dtmfGroupCode, "dtmfGroupCode", 6, 0, 0).labelled("组ID", 125),
    text(dtmfLocalId, "dtmfLocalId", kCode, "1000").labelled("本机ID", 126),
    number(dtmfAutoResetTime, "dtmfAutoResetTime", 3, 120, 1, 10).labelled("自动复位时间(秒)", 127),
    flag(dtmfAutoAck, "dtmfAutoAck", true, 1).labelled("自动回复", 128),
    flag(dtmfDecodeBeep, "dtmfDecodeBeep", true, 1).labelled("提示音", 129),
    flag(dtmfWithTone, "dtmfWithTone", true, 1).labelled("带CTC/DCS解码", 130),
    flag(decodeActivation, "decodeActivation", true, kept).labelled("解码激活开关", 146),
    flag(stunEnabled, "stunEnabled", true, 1).labelled("遥控激活", 131),
    text(stunCode, "stunCode", dtmf::kMaxStunCodeLength, "").labelled("遥控码", 132),
    choice(stunType, "stunType", 2, 1, 1).labelled("遥控类型", 133),
    choice(sideKeyP1, "sideKeyP1", kSideKeyChoices, 0, kept).labelled("P1"),
    choice(sideKeyP2, "sideKeyP2", kSideKeyChoices, 5, 1).labelled("P2"),
    choice(sideKeyP3, "sideKeyP3", kSideKeyChoices, 2, kept).labelled("P3"),
    choice(sideKeyP4, "sideKeyP4", kSideKeyChoices, 4, kept).labelled("P4"),
    choice(sideKeyP5, "sideKeyP5", kSideKeyChoices, 1, kept).labelled("P5"),
}};

// Each entry's id must equal its index, because settingInfo and the order-dependent loads rely on
// it; the check runs at compile time, so a misplaced entry or a gap stops the build.
constexpr bool tableFollowsEnum() {
    for (int i = 0; i < kSettingCount; ++i)
        if (static_cast<int>(kSettings[static_cast<std::size_t>(i)].id) != i)
            return false;
    return true;
}
static_assert(tableFollowsEnum(), "kSettings must list every Setting in declaration order");

} // namespace

// Indexes directly by enum value; at() throws std::out_of_range for a value cast from outside
// 0..kSettingCount-1 instead of reading past the table.
const SettingInfo& settingInfo(Setting s) {
    return kSettings.at(static_cast<std::size_t>(s));
}

// The span views the static table, so it and every string_view inside it stay valid for the whole
// run.
std::span<const SettingInfo> allSettings() {
    return kSettings;
}

} // namespace ktr
