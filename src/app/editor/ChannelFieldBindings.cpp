/*
 * Keeps each bound control on the single-channel page in step with the channel at the table's
 * current row. Each bind call records a Binding (field, control and guard field) and usually a Qt
 * connection; showChannel walks the bindings to enable and fill the controls, and user actions
 * write back through the table. Every write the page makes is wrapped in an OwnWrite guard, so the
 * table's cellChanged handler can tell the page's own writes from outside ones. An outside change
 * to the current row, while the page is active, schedules one deferred reload, and a change of
 * language refills every list's texts.
 */
#include "app/editor/ChannelFieldBindings.h"

#include "app/common/QtText.h"
#include "app/editor/ChannelEditors.h"
#include "core/i18n/UiTexts.h"
#include "core/model/ChannelTable.h"
#include "core/model/ToneTable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSignalBlocker>
#include <QTimer>
#include <algorithm>

namespace ktr::app {
namespace {

using F = ktr::ChannelField;

// Changes an edit's text only when it differs, so the caret of the edit being typed in stays.
void showText(QLineEdit* edit, const QString& text) {
    if (edit->text() != text)
        edit->setText(text);
}

// Gives the position of v in the field's value list, or -1 when it is absent. For example, values
// {a, b, c} and v = c give 2; a -1 passed to setCurrentIndex leaves the combo box with no entry.
int indexOf(const ktr::ChannelFieldInfo& info, ktr::ValueText v) {
    const auto found = std::find(info.values.begin(), info.values.end(), v);
    return found != info.values.end() ? static_cast<int>(found - info.values.begin()) : -1;
}

// Tone fields are shown as the whole tone list, positioned by the partner field's index, rather
// than by the field's own value texts.
bool isToneList(const ktr::ChannelFieldInfo& info) {
    return info.kind == ktr::ChannelFieldKind::Tone;
}

} // namespace

ChannelFieldBindings::ChannelFieldBindings(ChannelTable& table, UiTexts& texts, QObject* page)
    : table_(table), texts_(texts), page_(page),
      cellsChanged_(table.cellChanged,
                    [this](ChannelStore, int, int row) {
                        // ownWrites_ is above zero while any OwnWrite lives, so the page's own
                        // writes never cause a reload; changes to other rows, or made while the
                        // page is not active, are dropped.
                        if (ownWrites_ == 0 && active_ && row == table_.currentRow())
                            scheduleReload();
                    }),
      textsChanged_(texts.changed, [this] { refillLists(); }) {}

// The page's controls outlive the bindings by a moment: they go with the page's QWidget part.
ChannelFieldBindings::~ChannelFieldBindings() {
    // The lambdas capture this, so each connection is cut here; otherwise a keystroke or click
    // arriving before the page's controls are destroyed would reach freed bindings.
    for (const QMetaObject::Connection& c : connections_)
        QObject::disconnect(c);
}

void ChannelFieldBindings::bindEdit(ChannelFieldEdit* edit, ChannelField f) {
    connections_.push_back(
        QObject::connect(edit, &ChannelFieldEdit::keyReleased, edit, [this, edit, f] {
            // The guard covers the write, so the cellChanged it raises is not taken for an outside
            // change and does not reload the page under the caret.
            const auto own = ownWrite();
            const int row = table_.currentRow();
            // A typed frequency keeps the text from before, for an entry the radio cannot hold.
            if (channelFieldInfo(f).kind == ktr::ChannelFieldKind::Frequency)
                table_.typeFrequency(placeOf(f).column, row, edit->text().toStdString());
            else
                table_.setField(row, f, edit->text().toStdString());
        }));
    // The edit is stored as its QLineEdit base; its guard entry is the field itself and is not
    // read for edits.
    bindings_.push_back({f, static_cast<QLineEdit*>(edit), f});
}

void ChannelFieldBindings::bindList(QComboBox* list, ChannelField f) {
    if (isToneList(channelFieldInfo(f)))
        keepVisibleItemCount(*list); // 266 entries: a scrolling list, not a screen-high one
    bindings_.push_back({f, list, f});
    // Refills every bound list, this new one included, before its signal is connected, so this
    // fill cannot reach applyListRule.
    refillLists();
    // The binding is captured by value, because later push_backs may reallocate bindings_ and
    // leave a reference dangling.
    connections_.push_back(QObject::connect(list, &QComboBox::currentIndexChanged, list,
                                            [this, b = bindings_.back()] { applyListRule(b); }));
}

void ChannelFieldBindings::bindSwitch(QCheckBox* box, ChannelField f, ChannelField guard) {
    bindings_.push_back({f, box, guard});
    // clicked comes only from the user, not from setChecked, so sets made by the program run the
    // rule through setSwitch instead.
    connections_.push_back(QObject::connect(box, &QCheckBox::clicked, box,
                                            [this, b = bindings_.back()] { applySwitchRule(b); }));
}

void ChannelFieldBindings::setLocked(ChannelField f, bool isLocked) {
    // The field is erased first, so it is in the list at most once however often it is locked.
    std::erase(locked_, f);
    if (isLocked)
        locked_.push_back(f);
}

bool ChannelFieldBindings::locked(ChannelField f) const {
    return std::find(locked_.begin(), locked_.end(), f) != locked_.end();
}

bool ChannelFieldBindings::channelEmpty() const {
    return table_.isEmpty(table_.currentRow());
}

void ChannelFieldBindings::showChannel() {
    // Clearing the flag here makes an already scheduled deferred reload do nothing, since this
    // load has done its work.
    reloadPending_ = false;
    // One guard over the whole load, because switch rules write on/off texts back to the table
    // while the controls are set.
    const auto own = ownWrite();
    const int row = table_.currentRow();
    if (table_.isEmpty(row))
        loadEmpty();
    else
        loadChannel(row);
}

void ChannelFieldBindings::loadChannel(int row) {
    // Every control is enabled before any is set: a list's rule needs its list enabled.
    for (const Binding& b : bindings_)
        std::visit([&](QWidget* control) { control->setEnabled(!locked(b.field)); }, b.control);
    for (const Binding& b : bindings_)
        show(b, row);
}

void ChannelFieldBindings::loadEmpty() {
    // Only the receive frequency can be typed; the rest shows what a new channel will get.
    for (const Binding& b : bindings_) {
        std::visit([&](QWidget* control) { control->setEnabled(b.field == F::rxFrequency); },
                   b.control);
        showWhenEmpty(b);
    }
}

void ChannelFieldBindings::show(const Binding& b, int row) {
    const ChannelFieldInfo& info = channelFieldInfo(b.field);
    const std::string& text = table_.field(row, b.field);
    if (auto* const* edit = std::get_if<QLineEdit*>(&b.control)) {
        showText(*edit, toQString(text));
    } else if (auto* const* list = std::get_if<QComboBox*>(&b.control)) {
        // A list runs its rule only when its entry moves, and then writes back.
        if (isToneList(info)) {
            // An index that is not a list position (a file edited by hand) leaves the list.
            bool ok = false;
            // The list position is kept in the partner field as decimal text: "12" selects the
            // thirteenth entry. An empty or non-numeric text, or one past the list's end, leaves
            // the list where it is.
            const int index = toQString(table_.field(row, *info.partner)).toInt(&ok);
            if (ok && index >= 0 && index < (*list)->count())
                (*list)->setCurrentIndex(index);
        } else if (const auto v = readValue(info, text)) {
            (*list)->setCurrentIndex(indexOf(info, *v));
        }
    } else {
        // A switch is ticked only when the text reads as on; nullopt or any other value clears it.
        // setSwitch also runs the switch's rule, which may write the on/off text back.
        setSwitch(b.field, readValue(info, text) == ValueText::on);
    }
}

std::optional<ValueText> ChannelFieldBindings::readValue(const ChannelFieldInfo& info,
                                                         const std::string& text) const {
    // A text matching none of the field's values falls back to readOther; when that is nullopt
    // too, a list keeps its entry.
    if (const auto v = texts_.recognise(text, info.values))
        return v;
    return info.readOther;
}

void ChannelFieldBindings::showWhenEmpty(const Binding& b) {
    const ChannelFieldInfo& info = channelFieldInfo(b.field);
    // An empty channel clears the edits, puts a tone list on its first entry, and sets the other
    // lists and the switches to the value a new channel gets.
    if (auto* const* edit = std::get_if<QLineEdit*>(&b.control))
        (*edit)->clear();
    else if (auto* const* list = std::get_if<QComboBox*>(&b.control))
        (*list)->setCurrentIndex(isToneList(info) ? 0 : indexOf(info, info.onNew.value));
    else
        setSwitch(b.field, info.onNew.value == ValueText::on);
}

void ChannelFieldBindings::setSwitch(ChannelField f, bool ticked) {
    // Every check box bound to f is set, so a field bound to more than one box updates them all.
    for (const Binding& b : bindings_) {
        auto* const* box = std::get_if<QCheckBox*>(&b.control);
        if (b.field != f || !box)
            continue;
        {
            // The box's signals are silenced while its tick changes; the rule then runs once,
            // explicitly, below.
            const QSignalBlocker blocker(*box);
            (*box)->setChecked(ticked);
        }
        applySwitchRule(b); // a check box's rule runs on every set
    }
}

void ChannelFieldBindings::applySwitchRule(const Binding& b) {
    const int row = table_.currentRow();
    // Nothing is stored while the guard field is empty, for example on an empty channel, or, for
    // switches guarded by tail elimination, on a channel with no tail elimination text.
    if (table_.field(row, b.guard).empty())
        return;
    const auto own = ownWrite();
    const bool ticked = std::get<QCheckBox*>(b.control)->isChecked();
    table_.setField(row, b.field, ticked ? texts_.onText() : texts_.offText());
}

void ChannelFieldBindings::applyListRule(const Binding& b) {
    // Lists store only while the page is active and the channel has content, so the index moves
    // made by loadEmpty or by a refill write nothing.
    if (!active_ || channelEmpty())
        return;
    QComboBox* list = std::get<QComboBox*>(b.control);
    const ChannelFieldInfo& info = channelFieldInfo(b.field);
    // A disabled tone list goes back to its first entry instead of storing. If the index moves,
    // the signal brings the call back here once, where setting 0 again changes nothing.
    if (isToneList(info) && !list->isEnabled()) {
        list->setCurrentIndex(0);
        return;
    }
    const int index = list->currentIndex();
    // Here -1 means the list has no entry selected, as during a refill, so there is nothing to
    // store.
    if (index < 0)
        return;
    const auto own = ownWrite();
    const int row = table_.currentRow();
    if (isToneList(info)) {
        // A tone writes two cells: the partner gets the position as decimal text, and the field
        // gets that entry's text. For example, index 5 stores "5" and the sixth entry's text.
        table_.setField(row, *info.partner, std::to_string(index));
        table_.setField(row, b.field, tones::entryText(index, texts_.offText()));
    } else {
        // The index is within info.values because this list was filled from the same values in the
        // same order.
        table_.setField(row, b.field, texts_.value(info.values[static_cast<std::size_t>(index)]));
    }
}

void ChannelFieldBindings::refillLists() {
    // The tone texts are built once and shared by every tone list.
    const QStringList tones = toneListTexts(texts_.offText());
    for (const Binding& b : bindings_) {
        auto* const* list = std::get_if<QComboBox*>(&b.control);
        if (!list)
            continue;
        const ChannelFieldInfo& info = channelFieldInfo(b.field);
        if (isToneList(info)) {
            refillList(**list, tones);
            continue;
        }
        QStringList items;
        for (const ValueText v : info.values)
            items.append(toQString(texts_.value(v)));
        refillList(**list, items);
    }
}

void ChannelFieldBindings::scheduleReload() {
    // Changes made elsewhere (a read, a retranslation, the grid) arrive cell by cell: reload
    // once they are all in.
    if (reloadPending_)
        return;
    reloadPending_ = true;
    // A zero-delay timer runs after the current event has finished, when all the cells of a
    // multi-cell change are in. page_ as the context drops the call if the page is destroyed
    // first.
    QTimer::singleShot(0, page_, [this] {
        // The flag is checked again because showChannel may have run in the meantime and already
        // cleared it.
        if (reloadPending_ && active_)
            showChannel();
        // The flag is cleared even when the page is not active, so later changes can schedule a
        // reload again.
        reloadPending_ = false;
    });
}

} // namespace ktr::app
