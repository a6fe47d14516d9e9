/*
 * Holds the table that ties each pack text ID to where it appears: the window, the object name,
 * the placement, an optional prefix and suffix, and a header column. `settingLabel` and
 * `fieldLabel` take the ID, and for fields the unit, from the setting and field info, so those IDs
 * are declared in one place. `textTargets` returns the whole table in declaration order, which is
 * the order in which `applyPackToWindows` sets the texts. One ID may feed several entries, such as
 * a menu item, a tab caption and a group title. The same object name may appear in more than one
 * window, because the window is part of each entry.
 */
#include "app/language/TextTargets.h"

#include "core/model/ChannelFields.h"
#include "core/model/Setting.h"

namespace ktr::app {
namespace {

using enum TextWindow;
using enum TextPlacement;
using enum Setting;
using enum ChannelField;

// Five spaces are put before the status text in both the main window and the transfer dialog.
constexpr std::string_view kStatusIndent = "     ";

// A setting's label, by the label ID its SettingInfo declares.
TextTarget settingLabel(Setting s, std::string_view objectName) {
    // Only the ID, the window and the object name are given. The placement and the other members
    // take `TextTarget`'s defaults.
    return {settingInfo(s).labelTextId, Main, objectName};
}

// A channel field's label on the single-channel page, by the field's label ID, with its unit.
TextTarget fieldLabel(ChannelField f, std::string_view objectName) {
    // The field's page unit becomes the suffix, so the label reads as the pack text followed by
    // the unit, with no prefix.
    const ChannelFieldInfo& info = channelFieldInfo(f);
    return {info.labelTextId, Main, objectName, Text, {}, info.pageUnit};
}

// Entries are applied in this order. When two entries reach the same element, the later one sets
// its text last. An entry with a "..." suffix appends the dots after the pack text, and for
// actions its mnemonic survives. `TabCaption` entries name the tab's page, not the tab widget.
// `HeaderCell` entries give the column as the last member, here columns 0 and 1 of row 0. Checkbox
// labels use the `Text` placement on buttons, so they keep their "&" markers, while plain labels
// and group titles lose them.
const TextTarget kTargets[] = {
    // About box, dialogs and status bars
    {1, Main, "aboutItem", Text, {}, "..."},
    {1, About, {}, WindowTitle, {}, "..."},
    {2, About, "okButton"},
    {2, Transfer, "closeButton"},
    {3, About, "titleLabel"},
    {4, About, "versionLabel"},
    {5, About, "noticeLabel"},
    {6, About, "makerLabel"},
    {7, Message, "okButton"},
    {8, Message, "cancelButton"},
    {61, Main, "statusText", Text, kStatusIndent},
    {61, Transfer, "statusText", Text, kStatusIndent},
    {8, Transfer, "cancelButton"},

    // Menus and tool bar
    {9, Main, "fileMenu"},
    {10, Main, "editMenu"},
    {11, Main, "optionsMenu"},
    {12, Main, "helpMenu"},
    {12, Main, "helpContentsItem", Text, {}, "..."},
    {13, Main, "newItem"},
    {14, Main, "openItem"},
    {15, Main, "saveItem"},
    {16, Main, "exitItem"},
    {17, Main, "readItem"},
    {18, Main, "writeItem"},
    {19, Main, "channelEditItem"},
    {19, Main, "channelEditPage", TabCaption},
    {20, Main, "functionOptionsItem"},
    {20, Main, "functionOptionsPage", TabCaption},
    {20, Main, "basicFunctionsGroup"},
    {21, Main, "bandsItem"},
    {21, Main, "bandsPage", TabCaption},
    {22, Main, "portMenu"},
    {23, Main, "languageMenu"},
    {24, Main, "skinMenu"},
    {56, Main, "simplifiedChineseItem"},
    {57, Main, "englishItem"},
    {93, Main, "blueSkinItem"},
    {94, Main, "steelSkinItem"},
    {95, Main, "coffeeSkinItem"},
    {97, Main, "readButton"},
    {98, Main, "writeButton"},
    {99, Main, "singleChannelItem"},
    {99, Main, "singleChannelPage", TabCaption},
    {99, Main, "singleChannelGroup"},
    {99, Main, "channelNumberLabel"},
    {100, Main, "sideKeysItem"},
    {100, Main, "sideKeysPage", TabCaption},
    {100, Main, "sideKeysGroup"},
    {141, Main, "cableMenu"},
    {142, Main, "singleHeadItem"},
    {143, Main, "dualHeadItem"},
    {300, Main, "importCsvItem"},
    {301, Main, "exportCsvItem"},
    {302, Main, "printItem"},
    {303, Main, "exportPdfItem"},

    // Channel grid page and single-channel page
    fieldLabel(rxFrequency, "rxFrequencyLabel"),
    fieldLabel(rxTone, "rxToneLabel"),
    fieldLabel(txFrequency, "txFrequencyLabel"),
    fieldLabel(txTone, "txToneLabel"),
    fieldLabel(txPower, "txPowerLabel"),
    fieldLabel(bandwidth, "bandwidthLabel"),
    fieldLabel(scanAdd, "scanAddCheck"),
    fieldLabel(alias, "aliasLabel"),
    fieldLabel(busyLock, "busyLockCheck"),
    fieldLabel(tailElimination, "tailEliminationCheck"),
    fieldLabel(voiceMode, "voiceModeLabel"),
    fieldLabel(showAlias, "showAliasCheck"),
    {65, Main, "moveUpButton"},
    {66, Main, "moveDownButton"},
    {67, Main, "deleteChannelButton"},
    {80, Main, "autoAddButton"},
    {96, Main, "clearChannelsButton"},

    // Function options page and band page
    settingLabel(squelchLevel, "squelchLevelLabel"),
    settingLabel(batterySave, "batterySaveCheck"),
    settingLabel(txTimeout, "txTimeoutLabel"),
    settingLabel(keyBeep, "keyBeepCheck"),
    settingLabel(emergencyAlarm, "emergencyAlarmCheck"),
    settingLabel(scanMode, "scanModeLabel"),
    settingLabel(voxLevel, "voxLevelLabel"),
    settingLabel(voxDelay, "voxDelayLabel"),
    settingLabel(voxInhibitOnRx, "voxInhibitOnRxCheck"),
    settingLabel(autoPowerOff, "autoPowerOffLabel"),
    settingLabel(keyLock, "keyLockCheck"),
    settingLabel(frequencyStep, "frequencyStepLabel"),
    settingLabel(expandedFrequency, "expandedFrequencyCheck"),
    settingLabel(selectedBand, "selectedBandLabel"),
    settingLabel(fmRadio, "fmRadioCheck"),
    {88, Main, "band1Group"},
    {89, Main, "band2Group"},
    settingLabel(squelchMode, "squelchModeLabel"),
    settingLabel(changePassword, "changePasswordCheck"),
    {70, Main, "bandsGroup"},
    {90, Main, "band1RxLabel"},
    {90, Main, "band2RxLabel"},
    {91, Main, "band1TxLabel"},
    {91, Main, "band2TxLabel"},

    // DTMF pages
    {106, Main, "dtmfSystemTab", TabCaption},
    {106, Main, "dtmfTimesGroup"},
    {107, Main, "dtmfDecodeTab", TabCaption},
    settingLabel(dtmfDigitTime, "dtmfDigitTimeLabel"),
    settingLabel(dtmfDigitSpace, "dtmfDigitSpaceLabel"),
    settingLabel(dtmfFirstDigitDelay, "dtmfFirstDigitDelayLabel"),
    settingLabel(dtmfPreCarrierTime, "dtmfPreCarrierTimeLabel"),
    settingLabel(dtmfStarHashTime, "dtmfStarHashTimeLabel"),
    settingLabel(dtmfAckDecode, "dtmfAckDecodeCheck"),
    settingLabel(dtmfSideTone, "dtmfSideToneCheck"),
    settingLabel(pttIdDisplay, "pttIdDisplayCheck"),
    settingLabel(pttIdMode, "pttIdModeLabel"),
    settingLabel(pttIdBeginCode, "pttIdBeginLabel"),
    settingLabel(pttIdEndCode, "pttIdEndLabel"),
    settingLabel(callList0, "callListGroup"),
    {122, Main, "callListGrid", HeaderCell, {}, {}, 0},
    {123, Main, "callListGrid", HeaderCell, {}, {}, 1},
    {124, Main, "dtmfDecodeGroup"},
    settingLabel(dtmfGroupCode, "dtmfGroupCodeLabel"),
    settingLabel(dtmfLocalId, "dtmfLocalIdLabel"),
    settingLabel(dtmfAutoResetTime, "dtmfAutoResetTimeLabel"),
    settingLabel(dtmfAutoAck, "dtmfAutoAckCheck"),
    settingLabel(dtmfDecodeBeep, "dtmfDecodeBeepCheck"),
    settingLabel(dtmfWithTone, "dtmfWithToneCheck"),
    settingLabel(stunEnabled, "stunEnabledCheck"),
    settingLabel(stunCode, "stunCodeLabel"),
    settingLabel(stunType, "stunTypeLabel"),
    {140, Main, "stunGroup"},
    settingLabel(decodeActivation, "decodeActivationCheck"),

    // Undo, backups, verify after write
    {200, Main, "undoItem"},
    {201, Main, "redoItem"},
    {202, Main, "backupsItem"},
    {216, Transfer, "verifyCheck"},
    // The link's own items (catalog texts)
    {287, Main, "fastTransferItem"},
    {288, Main, "testConnectionItem"},
    {289, Main, "serialPortsItem"},
    // The radio's programming kept before a write, compare with the radio
    {400, Transfer, "keepRadioCheck"},
    {408, Main, "compareWithRadioItem"},
    // Whole channel rows
    {440, Main, "copyChannelsItem"},
    {441, Main, "cutChannelsItem"},
    {442, Main, "pasteChannelsItem"},
    {443, Main, "insertChannelRowItem"},
    {444, Main, "deleteChannelRowItem"},
};

} // namespace

// The span views the static array, so it stays valid for the whole run. It is also the default
// target list of `applyPackToWindows`.
std::span<const TextTarget> textTargets() {
    return kTargets;
}

} // namespace ktr::app
