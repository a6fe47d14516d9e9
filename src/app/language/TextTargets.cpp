#include "language/TextTargets.h"

#include "model/ChannelFields.h"
#include "model/Setting.h"

namespace ktr::app {
namespace {

using enum TextWindow;
using enum TextPlacement;
using enum Setting;
using enum ChannelField;

constexpr std::string_view kStatusIndent = "     ";

// A setting's label, by the label ID its SettingInfo declares.
TextTarget settingLabel(Setting s, std::string_view objectName) {
    return {settingInfo(s).labelTextId, Main, objectName};
}

// A channel field's label on the single-channel page, by the field's label ID, with its unit.
TextTarget fieldLabel(ChannelField f, std::string_view objectName) {
    const ChannelFieldInfo& info = channelFieldInfo(f);
    return {info.labelTextId, Main, objectName, Text, {}, info.pageUnit};
}

const TextTarget kTargets[] = {
    // About box, dialogs and status bars
    {1, Main, "A1", Text, {}, "..."},
    {1, About, {}, WindowTitle, {}, "..."},
    {2, About, "bsSkinButton2"},
    {2, Transfer, "bsSkinButton2"},
    {3, About, "bsSkinStdLabel3"},
    {4, About, "bsSkinStdLabel4"},
    {5, About, "bsSkinStdLabel2"},
    {6, About, "bsSkinStdLabel1"},
    {7, Message, "bsSkinButton1"},
    {8, Message, "bsSkinButton2"},
    {61, Main, "bsSkinStatusPanel1", Text, kStatusIndent},
    {61, Transfer, "bsSkinStatusPanel1", Text, kStatusIndent},
    {8, Transfer, "cancelButton"},

    // Menus and tool bar
    {9, Main, "fefs1"},
    {10, Main, "sgse1"},
    {11, Main, "N7"},
    {12, Main, "H1"},
    {12, Main, "H2", Text, {}, "..."},
    {13, Main, "fsef1"},
    {14, Main, "rsgg1"},
    {15, Main, "segs1"},
    {16, Main, "E1"},
    {17, Main, "gs1"},
    {18, Main, "N2"},
    {19, Main, "N4"},
    {19, Main, "bsSkinTabSheet1", TabCaption},
    {20, Main, "N5"},
    {20, Main, "bsSkinTabSheet2", TabCaption},
    {20, Main, "bsSkinNotebook1"},
    {21, Main, "T1"},
    {21, Main, "bsSkinTabSheet3", TabCaption},
    {22, Main, "gsegs1"},
    {23, Main, "Language1"},
    {24, Main, "S1"},
    {56, Main, "Chinese1"},
    {57, Main, "English1"},
    {93, Main, "sk1"},
    {94, Main, "sk2"},
    {95, Main, "sk3"},
    {97, Main, "bsSkinSpeedButton4"},
    {98, Main, "bsSkinSpeedButton5"},
    {99, Main, "N8"},
    {99, Main, "bsSkinTabSheet10", TabCaption},
    {99, Main, "bsSkinNotebook3"},
    {99, Main, "bsSkinStdLabel49"},
    {100, Main, "N9"},
    {100, Main, "bsSkinTabSheet11", TabCaption},
    {100, Main, "bsSkinNotebook10"},
    {141, Main, "N11"},
    {142, Main, "N12"},
    {143, Main, "N13"},
    {300, Main, "ImportCsv1"},
    {301, Main, "ExportCsv1"},
    {302, Main, "Print1"},
    {303, Main, "ExportPdf1"},

    // Channel grid page and single-channel page
    fieldLabel(rxFrequency, "bsSkinStdLabel50"),
    fieldLabel(rxTone, "bsSkinStdLabel52"),
    fieldLabel(txFrequency, "bsSkinStdLabel51"),
    fieldLabel(txTone, "bsSkinStdLabel53"),
    fieldLabel(txPower, "bsSkinStdLabel54"),
    fieldLabel(bandwidth, "bsSkinStdLabel55"),
    fieldLabel(scanAdd, "bsSkinCheckRadioBox2"),
    fieldLabel(alias, "bsSkinStdLabel13"),
    fieldLabel(busyLock, "bsSkinCheckRadioBox7"),
    fieldLabel(tailElimination, "bsSkinCheckRadioBox3"),
    fieldLabel(voiceMode, "bsSkinStdLabel56"),
    fieldLabel(showAlias, "bsSkinCheckRadioBox23"),
    {65, Main, "bsSkinButton3"},
    {66, Main, "bsSkinButton4"},
    {67, Main, "bsSkinButton5"},
    {80, Main, "bsSkinButton6"},
    {96, Main, "bsSkinButton9"},

    // Function options page and band page
    settingLabel(squelchLevel, "bsSkinStdLabel4"),
    settingLabel(batterySave, "bsSkinCheckRadioBox10"),
    settingLabel(txTimeout, "bsSkinStdLabel10"),
    settingLabel(keyBeep, "bsSkinCheckRadioBox8"),
    settingLabel(emergencyAlarm, "bsSkinCheckRadioBox13"),
    settingLabel(scanMode, "bsSkinStdLabel17"),
    settingLabel(voxLevel, "bsSkinStdLabel24"),
    settingLabel(voxDelay, "bsSkinStdLabel25"),
    settingLabel(voxInhibitOnRx, "bsSkinCheckRadioBox9"),
    settingLabel(autoPowerOff, "bsSkinStdLabel18"),
    settingLabel(keyLock, "bsSkinCheckRadioBox11"),
    settingLabel(frequencyStep, "bsSkinStdLabel21"),
    settingLabel(expandedFrequency, "bsSkinCheckRadioBox14"),
    settingLabel(selectedBand, "bsSkinStdLabel15"),
    settingLabel(fmRadio, "bsSkinCheckRadioBox12"),
    {88, Main, "bsSkinNotebook4"},
    {89, Main, "bsSkinNotebook6"},
    settingLabel(squelchMode, "bsSkinStdLabel48"),
    settingLabel(changePassword, "bsSkinCheckRadioBox21"),
    {70, Main, "bsSkinGroupBox1"},
    {90, Main, "bsSkinStdLabel26"},
    {90, Main, "bsSkinStdLabel28"},
    {91, Main, "bsSkinStdLabel27"},
    {91, Main, "bsSkinStdLabel29"},

    // DTMF pages
    {106, Main, "bsSkinTabSheet28", TabCaption},
    {106, Main, "bsSkinNotebook2"},
    {107, Main, "bsSkinTabSheet29", TabCaption},
    settingLabel(dtmfDigitTime, "bsSkinStdLabel47"),
    settingLabel(dtmfDigitSpace, "bsSkinStdLabel30"),
    settingLabel(dtmfFirstDigitDelay, "bsSkinStdLabel31"),
    settingLabel(dtmfPreCarrierTime, "bsSkinStdLabel32"),
    settingLabel(dtmfStarHashTime, "bsSkinStdLabel33"),
    settingLabel(dtmfAckDecode, "bsSkinCheckRadioBox19"),
    settingLabel(dtmfSideTone, "bsSkinCheckRadioBox1"),
    settingLabel(pttIdDisplay, "bsSkinCheckRadioBox20"),
    settingLabel(pttIdMode, "bsSkinStdLabel35"),
    settingLabel(pttIdBeginCode, "bsSkinStdLabel36"),
    settingLabel(pttIdEndCode, "bsSkinStdLabel37"),
    settingLabel(callList0, "bsSkinNotebook5"),
    {122, Main, "bsSkinStringGrid1", HeaderCell, {}, {}, 0},
    {123, Main, "bsSkinStringGrid1", HeaderCell, {}, {}, 1},
    {124, Main, "bsSkinNotebook11"},
    settingLabel(dtmfGroupCode, "bsSkinStdLabel85"),
    settingLabel(dtmfLocalId, "bsSkinStdLabel86"),
    settingLabel(dtmfAutoResetTime, "bsSkinStdLabel14"),
    settingLabel(dtmfAutoAck, "bsSkinCheckRadioBox18"),
    settingLabel(dtmfDecodeBeep, "bsSkinCheckRadioBox6"),
    settingLabel(dtmfWithTone, "bsSkinCheckRadioBox17"),
    settingLabel(stunEnabled, "bsSkinCheckRadioBox16"),
    settingLabel(stunCode, "bsSkinStdLabel88"),
    settingLabel(stunType, "bsSkinStdLabel34"),
    {140, Main, "bsSkinNotebook9"},
    settingLabel(decodeActivation, "bsSkinCheckRadioBox22"),

    // Undo, backups, verify after write
    {200, Main, "Undo1"},
    {201, Main, "Redo1"},
    {202, Main, "Backups1"},
    {216, Transfer, "VerifyCheck"},
    // The link's own items (catalog texts)
    {287, Main, "FastTransfer1"},
    {288, Main, "TestConnection1"},
    {289, Main, "SerialPorts1"},
    // The radio's programming kept before a write, compare with the radio
    {400, Transfer, "KeepRadioCheck"},
    {408, Main, "CompareRadio1"},
};

} // namespace

std::span<const TextTarget> textTargets() {
    return kTargets;
}

} // namespace ktr::app
