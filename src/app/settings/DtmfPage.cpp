/*
 * Builds the DTMF page as two tabs. The system tab holds the timing group, the PTT ID group and
 * the call-list group; the parameters tab holds the decode settings with the nested stun group.
 * Most controls are tied to a Setting through bindings_, which load refreshes, while the call list
 * loads itself. initialiseOnShow rewrites the call-list header texts, sets the ten call-list
 * entries and the PTT ID begin and end codes to each setting's startupText, and returns to the
 * first tab.
 */
#include "app/settings/DtmfPage.h"

#include "app/common/PageControls.h"
#include "app/settings/CallListGroup.h"
#include "app/settings/NumberField.h"
#include "core/model/Codeplug.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>
#include <array>

namespace ktr::app {
namespace {

// One labelled number row: the label's object name, the field's object name and the setting it
// edits.
struct NumberRow {
    const char* label;
    const char* field;
    Setting setting;
};

// The five timing rows, in the order the timing group shows them.
constexpr std::array kTimeRows = {
    NumberRow{"dtmfDigitTimeLabel", "dtmfDigitTimeField", Setting::dtmfDigitTime},
    NumberRow{"dtmfDigitSpaceLabel", "dtmfDigitSpaceField", Setting::dtmfDigitSpace},
    NumberRow{"dtmfFirstDigitDelayLabel", "dtmfFirstDigitDelayField", Setting::dtmfFirstDigitDelay},
    NumberRow{"dtmfPreCarrierTimeLabel", "dtmfPreCarrierTimeField", Setting::dtmfPreCarrierTime},
    NumberRow{"dtmfStarHashTimeLabel", "dtmfStarHashTimeField", Setting::dtmfStarHashTime},
};

} // namespace

DtmfPage::DtmfPage(Codeplug& codeplug, QWidget* parent)
    : MainPage(parent), codeplug_(codeplug), bindings_(codeplug) {
    setObjectName(QStringLiteral("dtmfPage"));
    tabs_ = makeNamed<QTabWidget>(this, "dtmfTabs");
    // The system tab is index 0, the tab initialiseOnShow returns to.
    tabs_->addTab(createSystemTab(), QStringLiteral("系统"));
    tabs_->addTab(createParametersTab(), QStringLiteral("参数"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
}

void DtmfPage::load() {
    bindings_.load();
    // The call list is not part of bindings_, so it needs its own load.
    callList_->load();
}

void DtmfPage::initialiseOnShow() {
    callList_->showFixedTexts();
    // The texts are written through RadioSettings, so the call list picks up the new entries
    // through its changed-signal handler.
    resetStartupTexts(codeplug_.settings);
    tabs_->setCurrentIndex(0);
}

void DtmfPage::resetStartupTexts(RadioSettings& settings) {
    for (int entry = 0; entry < CallListGroup::kEntries; ++entry) {
        // callListEntry maps entries 0..9 to their Settings, the same mapping CallListGroup uses
        // to store and show them.
        const Setting s = callListEntry(entry);
        settings.setText(s, settingInfo(s).startupText);
    }
    for (const Setting code : {Setting::pttIdBeginCode, Setting::pttIdEndCode})
        settings.setText(code, settingInfo(code).startupText);
}

void DtmfPage::hideCallListEditor() {
    callList_->hideEditor();
}

QWidget* DtmfPage::createSystemTab() {
    auto* tab = makeNamed<QWidget>(this, "dtmfSystemTab");
    auto* grid = new QGridLayout(tab);
    grid->addWidget(createTimesGroup(tab), 0, 0);
    callList_ = new CallListGroup(codeplug_.settings, tab);
    // The call list spans rows 0 and 1 of column 1, so it stands beside both the timing group and
    // the PTT ID group.
    grid->addWidget(callList_, 0, 1, 2, 1);
    grid->addWidget(createPttIdGroup(tab), 1, 0);
    // The empty row 2 takes all spare height, which keeps the groups at the top, and column 0
    // takes the spare width.
    grid->setRowStretch(2, 1);
    grid->setColumnStretch(0, 1);
    return tab;
}

QGroupBox* DtmfPage::createTimesGroup(QWidget* parent) {
    auto* group = makeGroup(parent, "dtmfTimesGroup", QStringLiteral("系统"));
    FormGrid form(group);
    for (const NumberRow& row : kTimeRows) {
        // Each row's NumberField is created, labelled from its Setting and bound to that Setting
        // in one step.
        bindings_.bindNumber(form.addLabelled<NumberField>(row.label, row.setting, row.field),
                             row.setting);
    }
    bindings_.bindFlag(form.addCheckBox("dtmfAckDecodeCheck", Setting::dtmfAckDecode),
                       Setting::dtmfAckDecode);
    bindings_.bindFlag(form.addCheckBox("dtmfSideToneCheck", Setting::dtmfSideTone),
                       Setting::dtmfSideTone);
    return group;
}

QGroupBox* DtmfPage::createPttIdGroup(QWidget* parent) {
    auto* group = makeGroup(parent, "pttIdGroup", QStringLiteral("PTT ID"));
    FormGrid form(group);
    bindings_.bindFlag(form.addCheckBox("pttIdDisplayCheck", Setting::pttIdDisplay),
                       Setting::pttIdDisplay);

    auto* mode = form.addLabelled<QComboBox>("pttIdModeLabel", Setting::pttIdMode, "pttIdModeList");
    // Only this list turns off its context menu; the other lists on the page keep theirs.
    mode->setContextMenuPolicy(Qt::PreventContextMenu);
    bindings_.bindChoice(mode, Setting::pttIdMode);

    auto* begin =
        form.addLabelled<QLineEdit>("pttIdBeginLabel", Setting::pttIdBeginCode, "pttIdBeginEdit");
    bindings_.bindCode(begin, Setting::pttIdBeginCode);

    auto* end = form.addLabelled<QLineEdit>("pttIdEndLabel", Setting::pttIdEndCode, "pttIdEndEdit");
    bindings_.bindCode(end, Setting::pttIdEndCode);
    return group;
}

QWidget* DtmfPage::createParametersTab() {
    auto* tab = makeNamed<QWidget>(this, "dtmfDecodeTab");
    auto* group = makeGroup(tab, "dtmfDecodeGroup", QStringLiteral("解码"));
    FormGrid form(group);

    auto* groupCode = form.addLabelled<QComboBox>("dtmfGroupCodeLabel", Setting::dtmfGroupCode,
                                                  "dtmfGroupCodeList");
    bindings_.bindChoice(groupCode, Setting::dtmfGroupCode);

    auto* localId =
        form.addLabelled<QLineEdit>("dtmfLocalIdLabel", Setting::dtmfLocalId, "dtmfLocalIdEdit");
    bindings_.bindCode(localId, Setting::dtmfLocalId);

    auto* reset = form.addLabelled<NumberField>(
        "dtmfAutoResetTimeLabel", Setting::dtmfAutoResetTime, "dtmfAutoResetTimeField");
    bindings_.bindNumber(reset, Setting::dtmfAutoResetTime);

    bindings_.bindFlag(form.addCheckBox("dtmfAutoAckCheck", Setting::dtmfAutoAck),
                       Setting::dtmfAutoAck);
    bindings_.bindFlag(form.addCheckBox("dtmfDecodeBeepCheck", Setting::dtmfDecodeBeep),
                       Setting::dtmfDecodeBeep);
    bindings_.bindFlag(form.addCheckBox("dtmfWithToneCheck", Setting::dtmfWithTone),
                       Setting::dtmfWithTone);
    // The stun group is created as a child of the decode group and spans the full width of its
    // form.
    form.addWide(createStunGroup(group));

    auto* layout = new QGridLayout(tab);
    layout->addWidget(group, 0, 0);
    // Row 1 and column 1 stay empty and take the spare space, so the decode group keeps its
    // natural size at the top left.
    layout->setRowStretch(1, 1);
    layout->setColumnStretch(1, 1);
    return tab;
}

QGroupBox* DtmfPage::createStunGroup(QWidget* parent) {
    auto* group = makeGroup(parent, "stunGroup", QStringLiteral("遥毙"));
    FormGrid form(group);
    bindings_.bindFlag(form.addCheckBox("stunEnabledCheck", Setting::stunEnabled),
                       Setting::stunEnabled);

    auto* code = form.addLabelled<QLineEdit>("stunCodeLabel", Setting::stunCode, "stunCodeEdit");
    bindings_.bindCode(code, Setting::stunCode);

    auto* type = form.addLabelled<QComboBox>("stunTypeLabel", Setting::stunType, "stunTypeList");
    bindings_.bindChoice(type, Setting::stunType);

    bindings_.bindFlag(form.addCheckBox("decodeActivationCheck", Setting::decodeActivation),
                       Setting::decodeActivation);
    return group;
}

} // namespace ktr::app
