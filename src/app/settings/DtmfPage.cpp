#include "settings/DtmfPage.h"

#include "common/PageControls.h"
#include "model/Codeplug.h"
#include "settings/CallListGroup.h"
#include "settings/NumberField.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>
#include <array>

namespace ktr::app {
namespace {

struct NumberRow {
    const char* label;
    const char* field;
    Setting setting;
};

constexpr std::array kTimeRows = {
    NumberRow{"bsSkinStdLabel47", "bsSkinSpinEdit17", Setting::dtmfDigitTime},
    NumberRow{"bsSkinStdLabel30", "bsSkinSpinEdit9", Setting::dtmfDigitSpace},
    NumberRow{"bsSkinStdLabel31", "bsSkinSpinEdit10", Setting::dtmfFirstDigitDelay},
    NumberRow{"bsSkinStdLabel32", "bsSkinSpinEdit13", Setting::dtmfPreCarrierTime},
    NumberRow{"bsSkinStdLabel33", "bsSkinSpinEdit14", Setting::dtmfStarHashTime},
};

} // namespace

DtmfPage::DtmfPage(Codeplug& codeplug, QWidget* parent)
    : MainPage(parent), codeplug_(codeplug), bindings_(codeplug) {
    setObjectName(QStringLiteral("bsSkinTabSheet5"));
    tabs_ = makeNamed<QTabWidget>(this, "dtmfTabs");
    tabs_->addTab(createSystemTab(), QStringLiteral("系统"));
    tabs_->addTab(createParametersTab(), QStringLiteral("参数"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
}

void DtmfPage::load() {
    bindings_.load();
    callList_->load();
}

void DtmfPage::initialiseOnShow() {
    callList_->initialise();
    for (const Setting code : {Setting::pttIdBeginCode, Setting::pttIdEndCode})
        codeplug_.settings.setText(code, settingInfo(code).startupText);
    tabs_->setCurrentIndex(0);
}

void DtmfPage::hideCallListEditor() {
    callList_->hideEditor();
}

QWidget* DtmfPage::createSystemTab() {
    auto* tab = makeNamed<QWidget>(this, "bsSkinTabSheet28");
    auto* grid = new QGridLayout(tab);
    grid->addWidget(createTimesGroup(tab), 0, 0);
    callList_ = new CallListGroup(codeplug_.settings, tab);
    grid->addWidget(callList_, 0, 1, 2, 1);
    grid->addWidget(createPttIdGroup(tab), 1, 0);
    grid->setRowStretch(2, 1);
    grid->setColumnStretch(0, 1);
    return tab;
}

QGroupBox* DtmfPage::createTimesGroup(QWidget* parent) {
    auto* group = makeGroup(parent, "bsSkinNotebook2", QStringLiteral("系统"));
    FormGrid form(group);
    for (const NumberRow& row : kTimeRows) {
        bindings_.bindNumber(form.addLabelled<NumberField>(row.label, row.setting, row.field),
                             row.setting);
    }
    bindings_.bindFlag(form.addCheckBox("bsSkinCheckRadioBox19", Setting::dtmfAckDecode),
                       Setting::dtmfAckDecode);
    bindings_.bindFlag(form.addCheckBox("bsSkinCheckRadioBox1", Setting::dtmfSideTone),
                       Setting::dtmfSideTone);
    return group;
}

QGroupBox* DtmfPage::createPttIdGroup(QWidget* parent) {
    auto* group = makeGroup(parent, "pttIdGroup", QStringLiteral("PTT ID"));
    FormGrid form(group);
    bindings_.bindFlag(form.addCheckBox("bsSkinCheckRadioBox20", Setting::pttIdDisplay),
                       Setting::pttIdDisplay);

    auto* mode =
        form.addLabelled<QComboBox>("bsSkinStdLabel35", Setting::pttIdMode, "bsSkinComboBox27");
    mode->setContextMenuPolicy(Qt::PreventContextMenu);
    bindings_.bindChoice(mode, Setting::pttIdMode);

    auto* begin =
        form.addLabelled<QLineEdit>("bsSkinStdLabel36", Setting::pttIdBeginCode, "bsSkinEdit3");
    bindings_.bindCode(begin, Setting::pttIdBeginCode);

    auto* end =
        form.addLabelled<QLineEdit>("bsSkinStdLabel37", Setting::pttIdEndCode, "bsSkinEdit4");
    bindings_.bindCode(end, Setting::pttIdEndCode);
    return group;
}

QWidget* DtmfPage::createParametersTab() {
    auto* tab = makeNamed<QWidget>(this, "bsSkinTabSheet29");
    auto* group = makeGroup(tab, "bsSkinNotebook11", QStringLiteral("解码"));
    FormGrid form(group);

    auto* groupCode =
        form.addLabelled<QComboBox>("bsSkinStdLabel85", Setting::dtmfGroupCode, "bsSkinComboBox46");
    bindings_.bindChoice(groupCode, Setting::dtmfGroupCode);

    auto* localId =
        form.addLabelled<QLineEdit>("bsSkinStdLabel86", Setting::dtmfLocalId, "bsSkinEdit5");
    bindings_.bindCode(localId, Setting::dtmfLocalId);

    auto* reset = form.addLabelled<NumberField>("bsSkinStdLabel14", Setting::dtmfAutoResetTime,
                                                "bsSkinSpinEdit21");
    bindings_.bindNumber(reset, Setting::dtmfAutoResetTime);

    bindings_.bindFlag(form.addCheckBox("bsSkinCheckRadioBox18", Setting::dtmfAutoAck),
                       Setting::dtmfAutoAck);
    bindings_.bindFlag(form.addCheckBox("bsSkinCheckRadioBox6", Setting::dtmfDecodeBeep),
                       Setting::dtmfDecodeBeep);
    bindings_.bindFlag(form.addCheckBox("bsSkinCheckRadioBox17", Setting::dtmfWithTone),
                       Setting::dtmfWithTone);
    form.addWide(createStunGroup(group));

    auto* layout = new QGridLayout(tab);
    layout->addWidget(group, 0, 0);
    layout->setRowStretch(1, 1);
    layout->setColumnStretch(1, 1);
    return tab;
}

QGroupBox* DtmfPage::createStunGroup(QWidget* parent) {
    auto* group = makeGroup(parent, "bsSkinNotebook9", QStringLiteral("遥毙"));
    FormGrid form(group);
    bindings_.bindFlag(form.addCheckBox("bsSkinCheckRadioBox16", Setting::stunEnabled),
                       Setting::stunEnabled);

    auto* code = form.addLabelled<QLineEdit>("bsSkinStdLabel88", Setting::stunCode, "bsSkinEdit16");
    bindings_.bindCode(code, Setting::stunCode);

    auto* type =
        form.addLabelled<QComboBox>("bsSkinStdLabel34", Setting::stunType, "bsSkinComboBox14");
    bindings_.bindChoice(type, Setting::stunType);

    bindings_.bindFlag(form.addCheckBox("bsSkinCheckRadioBox22", Setting::decodeActivation),
                       Setting::decodeActivation);
    return group;
}

} // namespace ktr::app
