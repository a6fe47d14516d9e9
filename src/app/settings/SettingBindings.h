#pragma once

#include "core/model/Setting.h"
#include "core/util/Signal.h"

#include <variant>
#include <vector>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QSpinBox;

namespace ktr {
struct Codeplug;
class RadioSettings;
class UiTexts;
} // namespace ktr

namespace ktr::app {

// Keeps a page's controls and the codeplug's settings in step. A user's edit goes to the model;
// the model applies its rules, and every change it reports (whoever made it) is shown by each
// control bound to that field. Every bound control is enabled exactly while
// RadioSettings::isEditable says so. Values set from the model are never echoed back.
class SettingBindings {
public:
    explicit SettingBindings(Codeplug& codeplug);
    SettingBindings(const SettingBindings&) = delete;
    SettingBindings& operator=(const SettingBindings&) = delete;

    // A pick-only list filled with the field's option texts in the current language; refilled
    // after a language change, keeping the field's index.
    void bindChoice(QComboBox* box, Setting s);
    void bindFlag(QCheckBox* box, Setting s);
    void bindNumber(QSpinBox* box, Setting s); // range and step from the field's domain
    // A DTMF code field: key filter, the field's length limit, every edit stored at once.
    void bindCode(QLineEdit* edit, Setting s);
    // Shows the field's text and editable state only; the page decides when to store an edit.
    void mirrorText(QLineEdit* edit, Setting s);

    // Shows every bound field's current value and enabled state.
    void load() const;

private:
    using Control = std::variant<QComboBox*, QCheckBox*, QSpinBox*, QLineEdit*>;
    struct Binding {
        Setting setting;
        Control control;
    };

    void add(Setting s, Control control);
    void show(const Binding& binding) const;
    void showEnabledStates() const;
    void refillLists() const;

    RadioSettings& settings_;
    const UiTexts& texts_;
    std::vector<Binding> bindings_;
    ScopedConnection settingsChanged_;
    ScopedConnection textsChanged_;
};

} // namespace ktr::app
