/*
 * Builds the function-options page from two row tables and two framed panels. Each control is
 * bound to one codeplug setting through SettingBindings, so the page keeps only pointers to the
 * VOX panel and the password field, plus the last communication mode. The constructor calls the
 * create methods in tab order and then places their results in a two-column grid. The password
 * field is only mirrored: an event filter calls storePassword when focus leaves it, and
 * storePassword writes the model and shows back what the model kept. setCommMode and showEvent
 * together decide whether the VOX panel is visible.
 */
#include "app/settings/FunctionOptionsPage.h"

#include "app/common/PageControls.h"
#include "core/model/Codeplug.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>
#include <array>

namespace ktr::app {
namespace {

// One row of the left column: object names for the label and the list, and the setting the list
// edits.
struct ListRow {
    const char* label;
    const char* list;
    Setting setting;
};

// The left column, top to bottom, which is also the tab order.
constexpr std::array kListRows = {
    ListRow{"autoPowerOffLabel", "autoPowerOffList", Setting::autoPowerOff},
    ListRow{"scanModeLabel", "scanModeList", Setting::scanMode},
    ListRow{"frequencyStepLabel", "frequencyStepList", Setting::frequencyStep},
    ListRow{"vfoMrLabel", "vfoMrList", Setting::vfoMrMode},
    ListRow{"mrDisplayLabel", "mrDisplayList", Setting::mrDisplayMode},
    ListRow{"squelchLevelLabel", "squelchLevelList", Setting::squelchLevel},
    ListRow{"txTimeoutLabel", "txTimeoutList", Setting::txTimeout},
    ListRow{"squelchModeLabel", "squelchModeList", Setting::squelchMode},
};

// A check box's object name and the setting it toggles; its caption comes from settingCaption.
struct FlagRow {
    const char* box;
    Setting setting;
};

// The order here is the order the flags are stacked in the right column, and so their tab order.
constexpr std::array kFlagRows = {
    FlagRow{"keyBeepCheck", Setting::keyBeep},
    FlagRow{"keyLockCheck", Setting::keyLock},
    FlagRow{"batterySaveCheck", Setting::batterySave},
    FlagRow{"emergencyAlarmCheck", Setting::emergencyAlarm},
    FlagRow{"fmRadioCheck", Setting::fmRadio},
};

// Both the field's length limit and the only length storePassword accepts; the validator pattern
// is built from it as well, giving "[0-9]{0,6}".
constexpr int kPasswordLength = 6;

QFrame* makePanel(QWidget* parent, const char* objectName) {
    auto* panel = makeNamed<QFrame>(parent, objectName);
    panel->setFrameShape(QFrame::StyledPanel);
    return panel;
}

} // namespace

FunctionOptionsPage::FunctionOptionsPage(Codeplug& codeplug, QWidget* parent)
    : MainPage(parent), codeplug_(codeplug), bindings_(codeplug) {
    setObjectName(QStringLiteral("functionOptionsPage"));

    // Created in tab order: the lists, the flags, the VOX group, then band and password.
    auto* group = makeGroup(this, "basicFunctionsGroup", QStringLiteral("基本功能"));
    // Placement differs from creation order: the band and password panel sits under the lists in
    // column 0, the VOX panel under the flags in column 1.
    auto* grid = new QGridLayout(group);
    grid->addWidget(createLists(group), 0, 0);
    grid->addWidget(createFlags(group), 0, 1, Qt::AlignTop);
    grid->addWidget(createVoxPanel(group), 1, 1);
    grid->addWidget(createBandPasswordPanel(group), 1, 0);
    // Equal stretch keeps the two columns the same width as the page grows.
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    // The stretch takes any extra height, so the group stays at the top of the page.
    layout->addStretch();
}

void FunctionOptionsPage::load() {
    bindings_.load();
}

void FunctionOptionsPage::setCommMode(CommMode mode) {
    // Remembered so that showEvent can apply the same mode again.
    commMode_ = mode;
    voxPanel_->setVisible(mode == CommMode::DualHead);
}

QWidget* FunctionOptionsPage::createLists(QWidget* parent) {
    auto* area = new QWidget(parent);
    FormGrid form(area);
    // Zero margins keep the first list row level with the first flag in the column beside it.
    form.layout()->setContentsMargins(0, 0, 0, 0);
    for (const ListRow& entry : kListRows) {
        // bindChoice fills the list with the field's option texts and shows the current value at
        // once.
        bindings_.bindChoice(form.addLabelled<QComboBox>(entry.label, entry.setting, entry.list),
                             entry.setting);
    }
    return area;
}

QWidget* FunctionOptionsPage::createFlags(QWidget* parent) {
    auto* area = new QWidget(parent);
    auto* column = new QVBoxLayout(area);
    // No margin of its own, so the first flag lines up with the first list row beside it.
    column->setContentsMargins(0, 0, 0, 0);
    for (const FlagRow& entry : kFlagRows) {
        auto* box = makeCheckBox(area, entry.box, settingCaption(entry.setting));
        bindings_.bindFlag(box, entry.setting);
        // The alarm option is kept, read, written and saved, but never offered on the page.
        if (entry.setting == Setting::emergencyAlarm)
            box->hide();
        column->addWidget(box);
    }
    return area;
}

QFrame* FunctionOptionsPage::createVoxPanel(QWidget* parent) {
    // Kept in voxPanel_ so that setCommMode can hide or show the whole group later.
    voxPanel_ = makePanel(parent, "voxPanel");
    FormGrid form(voxPanel_);
    auto* level = form.addLabelled<QComboBox>("voxLevelLabel", Setting::voxLevel, "voxLevelList");
    bindings_.bindChoice(level, Setting::voxLevel);
    auto* delay = form.addLabelled<QComboBox>("voxDelayLabel", Setting::voxDelay, "voxDelayList");
    bindings_.bindChoice(delay, Setting::voxDelay);
    bindings_.bindFlag(form.addCheckBox("voxInhibitOnRxCheck", Setting::voxInhibitOnRx),
                       Setting::voxInhibitOnRx);
    return voxPanel_;
}

QFrame* FunctionOptionsPage::createBandPasswordPanel(QWidget* parent) {
    auto* panel = makePanel(parent, "bandPasswordPanel");
    FormGrid form(panel);
    bindings_.bindFlag(form.addCheckBox("expandedFrequencyCheck", Setting::expandedFrequency),
                       Setting::expandedFrequency);
    auto* band =
        form.addLabelled<QComboBox>("selectedBandLabel", Setting::selectedBand, "selectedBandList");
    bindings_.bindChoice(band, Setting::selectedBand);
    auto* change =
        makeCheckBox(panel, "changePasswordCheck", settingCaption(Setting::changePassword));
    bindings_.bindFlag(change, Setting::changePassword);

    password_ = makeNamed<QLineEdit>(panel, "passwordEdit");
    password_->setMaxLength(kPasswordLength);
    // The pattern accepts zero to six digits, so a shorter entry can stay in the field while the
    // user types; storePassword deals with the length.
    password_->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]{0,%1}").arg(kPasswordLength)), password_));
    // The model takes only a whole password, so the field stores it when the user leaves it.
    bindings_.mirrorText(password_, Setting::password);
    // The page filters the field's events so eventFilter sees each focus loss.
    password_->installEventFilter(this);
    // The change-password box takes the label column of the password row.
    form.addRow(change, password_);
    return panel;
}

bool FunctionOptionsPage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == password_ && event->type() == QEvent::FocusOut) {
        // Switching to another window or opening a popup does not leave the field.
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            storePassword();
    }
    // The event is passed on in every case, so the field still loses focus as usual.
    return QWidget::eventFilter(watched, event);
}

void FunctionOptionsPage::showEvent(QShowEvent* event) {
    setCommMode(commMode_); // the page is never shown with the VOX group in single-head mode
    QWidget::showEvent(event);
}

void FunctionOptionsPage::storePassword() {
    RadioSettings& settings = codeplug_.settings;
    QString text = password_->text();
    // Any other length is replaced by the field's start-up text: "1234" or an empty field is not
    // stored as typed, while "123456" is.
    if (text.size() != kPasswordLength)
        text = QString::fromUtf8(settingInfo(Setting::password).startupText);
    settings.setText(Setting::password, text.toStdString());
    // Reading the model back shows what it kept; if its rules refused the text, no change is
    // reported, and without this line the refused text would stay in the field.
    password_->setText(QString::fromStdString(settings.text(Setting::password)));
}

} // namespace ktr::app
