#pragma once

#include "core/model/ChannelFields.h"
#include "core/util/Signal.h"

#include <QObject>
#include <optional>
#include <string>
#include <variant>
#include <vector>

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace ktr {
class ChannelTable;
class UiTexts;
} // namespace ktr

namespace ktr::app {

class ChannelFieldEdit;

// Keeps the single-channel page's controls and the channel at the editing cursor in step, the
// counterpart of SettingBindings for channel fields. Loading shows the channel as the page's
// rules say (a check box's rule runs on every set, a list's rule when its entry moves); a
// user's edit goes into the table at once. A change the page did not make itself reloads the
// page once every cell of it has arrived.
class ChannelFieldBindings {
public:
    // `page` owns the controls; it is the context of the deferred reload.
    ChannelFieldBindings(ChannelTable& table, UiTexts& texts, QObject* page);
    ChannelFieldBindings(const ChannelFieldBindings&) = delete;
    ChannelFieldBindings& operator=(const ChannelFieldBindings&) = delete;
    ~ChannelFieldBindings();

    // A text field: every keystroke stores the edit's text.
    void bindEdit(ChannelFieldEdit* edit, ChannelField f);
    // A tone: the 266 tone-list entries, a choice storing the entry's text and its index.
    // A choice: the field's value texts in the current language.
    void bindList(QComboBox* list, ChannelField f);
    // onText when ticked, offText when cleared; the rule stores only while `guard` of the
    // channel holds text.
    void bindSwitch(QCheckBox* box, ChannelField f, ChannelField guard = ChannelField::rxFrequency);

    // Only while the page is in front do its lists store and changes made elsewhere reload it.
    void setActive(bool active) { active_ = active; }
    // A locked field's control stays disabled whatever the channel.
    void setLocked(ChannelField f, bool locked);
    // Shows the channel at currentRow with its enabled states.
    void showChannel();
    // Sets a check box as the program does: its rule runs.
    void setSwitch(ChannelField f, bool ticked);

    // The page's own writes to the table: while one is alive, changes are not taken for
    // changes made elsewhere.
    class OwnWrite {
    public:
        explicit OwnWrite(int& depth) : depth_(depth) { ++depth_; }
        OwnWrite(const OwnWrite&) = delete;
        OwnWrite& operator=(const OwnWrite&) = delete;
        ~OwnWrite() { --depth_; }

    private:
        int& depth_;
    };
    [[nodiscard]] OwnWrite ownWrite() { return OwnWrite(ownWrites_); }

private:
    using Control = std::variant<QLineEdit*, QComboBox*, QCheckBox*>;
    struct Binding {
        ChannelField field;
        Control control;
        ChannelField guard; // switches: the field whose text lets the rule store
    };

    bool channelEmpty() const;
    void loadChannel(int row);
    void loadEmpty();
    void show(const Binding& b, int row);
    // The value a text reads as on the page; nullopt: the list keeps its entry.
    std::optional<ValueText> readValue(const ChannelFieldInfo& info, const std::string& text) const;
    void showWhenEmpty(const Binding& b);
    void applyListRule(const Binding& b);
    void applySwitchRule(const Binding& b);
    void refillLists();
    void scheduleReload();
    bool locked(ChannelField f) const;

    ChannelTable& table_;
    const UiTexts& texts_;
    QObject* page_;
    std::vector<Binding> bindings_;
    std::vector<QMetaObject::Connection> connections_;
    std::vector<ChannelField> locked_;
    bool active_ = false;
    int ownWrites_ = 0;
    bool reloadPending_ = false;
    ScopedConnection cellsChanged_;
    ScopedConnection textsChanged_;
};

} // namespace ktr::app
