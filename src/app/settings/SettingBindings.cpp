/*
 * Each bind method prepares a control, connects its user-edit signal to a lambda that writes the
 * model and then shows the model's value again, and records the control as a Binding. The
 * constructor subscribes to the model's change signal, showing the changed setting in every
 * control bound to it and recomputing every binding's enabled state, and to the text change
 * signal, which refills the lists. Each showValue overload compares before setting and blocks the
 * control's signals, so updates from the model never reach the edit lambdas.
 */
#include "app/settings/SettingBindings.h"

#include "app/common/QtText.h"
#include "app/settings/ComboItems.h"
#include "app/settings/DtmfInput.h"
#include "core/model/Codeplug.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpinBox>

namespace ktr::app {
namespace {

// Each showValue sets the control from the model without raising the control's own signals.

void showValue(QComboBox* box, const RadioSettings& settings, Setting s) {
    const int value = settings.value(s);
    // A value of 5 in a four-item list gives index -1, an empty selection.
    const int index = value < box->count() ? value : -1; // a value the list cannot show
    if (box->currentIndex() == index)
        return;
    const QSignalBlocker blocker(box);
    box->setCurrentIndex(index);
}

void showValue(QCheckBox* box, const RadioSettings& settings, Setting s) {
    if (box->isChecked() == settings.flag(s))
        return;
    const QSignalBlocker blocker(box);
    box->setChecked(settings.flag(s));
}

void showValue(QSpinBox* box, const RadioSettings& settings, Setting s) {
    if (box->value() == settings.value(s))
        return;
    const QSignalBlocker blocker(box);
    box->setValue(settings.value(s));
}

void showValue(QLineEdit* edit, const RadioSettings& settings, Setting s) {
    const QString text = QString::fromStdString(settings.text(s));
    if (edit->text() == text)
        return;
    const QSignalBlocker blocker(edit);
    edit->setText(text);
}

} // namespace

SettingBindings::SettingBindings(Codeplug& codeplug)
    : settings_(codeplug.settings), texts_(codeplug.texts),
      settingsChanged_(codeplug.settings.changed,
                       [this](Setting s) {
                           // One setting may be bound to several controls; each one is refreshed,
                           // then every binding's enabled state is recomputed, not only this
                           // setting's.
                           for (const Binding& binding : bindings_)
                               if (binding.setting == s)
                                   show(binding);
                           showEnabledStates();
                       }),
      textsChanged_(codeplug.texts.changed, [this] { refillLists(); }) {}

// The lambdas below hold only the model and the control: the control disconnects them when it
// goes, and the codeplug outlives every page.

void SettingBindings::bindChoice(QComboBox* box, Setting s) {
    box->setEditable(false);
    setItems(box, toQStringList(texts_.options(s)));
    QObject::connect(box, &QComboBox::currentIndexChanged, box,
                     [&settings = settings_, box, s](int index) {
                         // Index -1, an emptied selection, is not written to the model.
                         if (index >= 0)
                             settings.setValue(s, index);
                         showValue(box, settings, s); // the model's rules may have said no
                     });
    add(s, box);
}

void SettingBindings::bindFlag(QCheckBox* box, Setting s) {
    QObject::connect(box, &QCheckBox::toggled, box, [&settings = settings_, box, s](bool on) {
        // A check box is stored as the value 1 or 0.
        settings.setValue(s, on ? 1 : 0);
        showValue(box, settings, s);
    });
    add(s, box);
}

void SettingBindings::bindNumber(QSpinBox* box, Setting s) {
    const SettingInfo& info = settingInfo(s);
    // Range and step come from the field's domain, so the box cannot offer a value outside it.
    box->setRange(info.min, info.max);
    box->setSingleStep(info.step);
    QObject::connect(box, &QSpinBox::valueChanged, box, [&settings = settings_, box, s](int v) {
        settings.setValue(s, v);
        showValue(box, settings, s);
    });
    add(s, box);
}

void SettingBindings::bindCode(QLineEdit* edit, Setting s) {
    // The field's maximum from its domain is passed on as the code's length limit.
    makeDtmfCodeEdit(edit, settingInfo(s).max);
    QObject::connect(edit, &QLineEdit::textChanged, edit,
                     [&settings = settings_, edit, s](const QString& text) {
                         settings.setText(s, text.toStdString());
                         showValue(edit, settings, s);
                     });
    add(s, edit);
}

void SettingBindings::mirrorText(QLineEdit* edit, Setting s) {
    // No signal is connected: the page decides when to store, and the binding only shows the text
    // and sets the enabled state.
    add(s, edit);
}

void SettingBindings::load() const {
    for (const Binding& binding : bindings_)
        show(binding);
    showEnabledStates();
}

void SettingBindings::add(Setting s, Control control) {
    bindings_.push_back({s, control});
    // A new control shows its value at once, and every binding's enabled state is recomputed.
    show(bindings_.back());
    showEnabledStates();
}

void SettingBindings::show(const Binding& binding) const {
    // std::visit picks the showValue overload that matches the control's type.
    std::visit([&](auto* control) { showValue(control, settings_, binding.setting); },
               binding.control);
}

void SettingBindings::showEnabledStates() const {
    for (const Binding& binding : bindings_) {
        const bool editable = settings_.isEditable(binding.setting);
        // Every control type in the variant is a QWidget, so one lambda serves them all.
        std::visit([editable](QWidget* control) { control->setEnabled(editable); },
                   binding.control);
    }
}

void SettingBindings::refillLists() const {
    for (const Binding& binding : bindings_) {
        // Only lists carry option texts; other controls are left as they are.
        if (auto* const* box = std::get_if<QComboBox*>(&binding.control)) {
            setItems(*box, toQStringList(texts_.options(binding.setting)));
            showValue(*box, settings_, binding.setting); // the index is kept, the texts change
        }
    }
}

} // namespace ktr::app
