#include "settings/DtmfPage.h"

#include "model/Codeplug.h"
#include "settings/CallListGroup.h"
#include "settings/NumberField.h"
#include "settings/PageControls.h"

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
    const char* caption;
    const char* field;
    Setting setting;
};

constexpr std::array kTimeRows = {
    NumberRow{"bsSkinStdLabel47", "DTMF持续时间[毫秒]", "bsSkinSpinEdit17", Setting::dtmfDigitTime},
    NumberRow{"bsSkinStdLabel30", "DTMF间隔时间[毫秒]", "bsSkinSpinEdit9", Setting::dtmfDigitSpace},
    NumberRow{"bsSkinStdLabel31", "首码延迟时间[毫秒]", "bsSkinSpinEdit10",
              Setting::dtmfFirstDigitDelay},
    NumberRow{"bsSkinStdLabel32", "预载波时间[毫秒]", "bsSkinSpinEdit13",
              Setting::dtmfPreCarrierTime},
    NumberRow{"bsSkinStdLabel33", "*和#音[毫秒]", "bsSkinSpinEdit14", Setting::dtmfStarHashTime},
};

} // namespace

DtmfPage::DtmfPage(Codeplug& codeplug, QWidget* parent)
    : QWidget(parent), codeplug_(codeplug), bindings_(codeplug) {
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
        auto* label = makeLabel(group, row.label, QString::fromUtf8(row.caption));
        auto* field = makeNamed<NumberField>(group, row.field);
        bindings_.bindNumber(field, row.setting);
        form.addRow(label, field);
    }
    auto* ackDecode = makeCheckBox(group, "bsSkinCheckRadioBox19", QStringLiteral("回复解码"));
    bindings_.bindFlag(ackDecode, Setting::dtmfAckDecode);
    form.addWide(ackDecode);
    auto* sideTone = makeCheckBox(group, "bsSkinCheckRadioBox1", QStringLiteral("侧音"));
    bindings_.bindFlag(sideTone, Setting::dtmfSideTone);
    form.addWide(sideTone);
    return group;
}

QGroupBox* DtmfPage::createPttIdGroup(QWidget* parent) {
    auto* group = makeGroup(parent, "pttIdGroup", QStringLiteral("PTT ID"));
    FormGrid form(group);
    auto* display = makeCheckBox(group, "bsSkinCheckRadioBox20", QStringLiteral("显示PTT ID"));
    bindings_.bindFlag(display, Setting::pttIdDisplay);
    form.addWide(display);

    auto* modeLabel = makeLabel(group, "bsSkinStdLabel35", QStringLiteral("PTT ID类型"));
    auto* mode = makeNamed<QComboBox>(group, "bsSkinComboBox27");
    mode->setContextMenuPolicy(Qt::PreventContextMenu);
    bindings_.bindChoice(mode, Setting::pttIdMode);
    form.addRow(modeLabel, mode);

    auto* beginLabel = makeLabel(group, "bsSkinStdLabel36", QStringLiteral("发射开始"));
    auto* begin = makeNamed<QLineEdit>(group, "bsSkinEdit3");
    bindings_.bindCode(begin, Setting::pttIdBeginCode);
    form.addRow(beginLabel, begin);

    auto* endLabel = makeLabel(group, "bsSkinStdLabel37", QStringLiteral("发射结束"));
    auto* end = makeNamed<QLineEdit>(group, "bsSkinEdit4");
    bindings_.bindCode(end, Setting::pttIdEndCode);
    form.addRow(endLabel, end);
    return group;
}

QWidget* DtmfPage::createParametersTab() {
    auto* tab = makeNamed<QWidget>(this, "bsSkinTabSheet29");
    auto* group = makeGroup(tab, "bsSkinNotebook11", QStringLiteral("解码"));
    FormGrid form(group);

    auto* groupCodeLabel = makeLabel(group, "bsSkinStdLabel85", QStringLiteral("组ID"));
    auto* groupCode = makeNamed<QComboBox>(group, "bsSkinComboBox46");
    bindings_.bindChoice(groupCode, Setting::dtmfGroupCode);
    form.addRow(groupCodeLabel, groupCode);

    auto* localIdLabel = makeLabel(group, "bsSkinStdLabel86", QStringLiteral("本机ID"));
    auto* localId = makeNamed<QLineEdit>(group, "bsSkinEdit5");
    bindings_.bindCode(localId, Setting::dtmfLocalId);
    form.addRow(localIdLabel, localId);

    auto* resetLabel = makeLabel(group, "bsSkinStdLabel14", QStringLiteral("自动复位时间(秒)"));
    auto* reset = makeNamed<NumberField>(group, "bsSkinSpinEdit21");
    bindings_.bindNumber(reset, Setting::dtmfAutoResetTime);
    form.addRow(resetLabel, reset);

    auto* autoAck = makeCheckBox(group, "bsSkinCheckRadioBox18", QStringLiteral("自动回复"));
    bindings_.bindFlag(autoAck, Setting::dtmfAutoAck);
    form.addWide(autoAck);
    auto* beep = makeCheckBox(group, "bsSkinCheckRadioBox6", QStringLiteral("提示音"));
    bindings_.bindFlag(beep, Setting::dtmfDecodeBeep);
    form.addWide(beep);
    auto* withTone = makeCheckBox(group, "bsSkinCheckRadioBox17", QStringLiteral("带CTC/DCS解码"));
    bindings_.bindFlag(withTone, Setting::dtmfWithTone);
    form.addWide(withTone);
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
    auto* enabled = makeCheckBox(group, "bsSkinCheckRadioBox16", QStringLiteral("遥控激活"));
    bindings_.bindFlag(enabled, Setting::stunEnabled);
    form.addWide(enabled);

    auto* codeLabel = makeLabel(group, "bsSkinStdLabel88", QStringLiteral("遥控码"));
    auto* code = makeNamed<QLineEdit>(group, "bsSkinEdit16");
    bindings_.bindCode(code, Setting::stunCode);
    form.addRow(codeLabel, code);

    auto* typeLabel = makeLabel(group, "bsSkinStdLabel34", QStringLiteral("遥控类型"));
    auto* type = makeNamed<QComboBox>(group, "bsSkinComboBox14");
    bindings_.bindChoice(type, Setting::stunType);
    form.addRow(typeLabel, type);

    auto* activation = makeCheckBox(group, "bsSkinCheckRadioBox22", QStringLiteral("解码激活开关"));
    bindings_.bindFlag(activation, Setting::decodeActivation);
    form.addWide(activation);
    return group;
}

} // namespace ktr::app
