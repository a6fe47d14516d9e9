/*
 * Builds the single-channel page: a spin box choosing the channel number, and edits, lists and
 * check boxes that ChannelFieldBindings fills from the table's current row and writes back.
 * Changing the number first completes the channel being left, then moves the table's current row
 * and reloads the page. Writes the page makes to the table directly are wrapped in the bindings'
 * OwnWrite guard, so they do not trigger a deferred reload. Most work is done only while the page
 * is active; setActive brings the spin box in line and shows the channel.
 */
#include "app/editor/SingleChannelPage.h"

#include "app/common/Captions.h"
#include "app/common/ErrorDisplay.h"
#include "app/editor/ChannelEditors.h"
#include "app/editor/ChannelFieldBindings.h"
#include "core/model/Codeplug.h"
#include "core/model/ConversionError.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>
#include <utility>

namespace ktr::app {
namespace {

using F = ktr::ChannelField;

QLabel* makeLabel(const char* objectName, const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(objectName));
    return label;
}

template <typename W> W* named(W* widget, const char* objectName) {
    widget->setObjectName(QString::fromLatin1(objectName));
    return widget;
}

} // namespace

SingleChannelPage::SingleChannelPage(ktr::Codeplug& codeplug, QWidget* parent)
    : MainPage(parent), table_(codeplug.channels),
      bindings_(std::make_unique<ChannelFieldBindings>(codeplug.channels, codeplug.texts, this)) {
    setObjectName(QStringLiteral("singleChannelPage"));
    buildControls();
    // The handler is connected after buildControls, so the setValue(1) made there does not run it.
    connect(channelNumber_, &QSpinBox::valueChanged, this,
            &SingleChannelPage::onChannelNumberChanged);
    showChannel();
}

SingleChannelPage::~SingleChannelPage() = default;

void SingleChannelPage::buildControls() {
    auto* group = named(new QGroupBox(QStringLiteral("单信道"), this), "singleChannelGroup");
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(group);
    outer->addStretch();
    auto* grid = new QGridLayout(group);

    channelNumber_ = named(new QSpinBox(group), "channelNumberSpin");
    // The spin box range equals the channel count, and its value is used directly as the table
    // row.
    channelNumber_->setRange(1, ktr::ChannelTable::kChannels);
    channelNumber_->setSingleStep(1);
    channelNumber_->setValue(1);
    rxEdit_ = named(new FrequencyEdit(group), "rxFrequencyEdit");
    auto* txEdit = named(new FrequencyEdit(group), "txFrequencyEdit");
    auto* aliasEdit = named(new AliasEdit(group), "aliasEdit");
    for (const auto& [edit, field] : {std::pair<ChannelFieldEdit*, F>{rxEdit_, F::rxFrequency},
                                      {txEdit, F::txFrequency},
                                      {aliasEdit, F::alias}}) {
        bindings_->bindEdit(edit, field);
        // Focusing any edit moves the table's cursor to this channel and to that field's grid
        // column.
        connect(edit, &ChannelFieldEdit::focusEntered, this,
                [this, column = ktr::gridColumnOf(field)] { enterEdit(column); });
    }
    for (FrequencyEdit* edit : {rxEdit_, txEdit}) {
        // Pressing Enter in a frequency edit, or leaving it, completes the row and reloads the
        // page; the alias edit does neither.
        connect(edit, &ChannelFieldEdit::enterPressed, this, &SingleChannelPage::completeAndLoad);
        connect(edit, &ChannelFieldEdit::focusLeft, this, &SingleChannelPage::completeAndLoad);
    }

    grid->addWidget(makeLabel("channelNumberLabel", QStringLiteral("信道"), group), 0, 0);
    grid->addWidget(channelNumber_, 0, 1);
    const struct {
        const char* label;
        F field;
        QWidget* control;
    } rows[] = {
        {"rxFrequencyLabel", F::rxFrequency, rxEdit_},
        {"txFrequencyLabel", F::txFrequency, txEdit},
        {"aliasLabel", F::alias, aliasEdit},
    };
    int line = 1;
    for (const auto& row : rows) {
        grid->addWidget(makeLabel(row.label, fieldCaption(row.field), group), line, 0);
        grid->addWidget(row.control, line++, 1);
    }

    const struct {
        const char* label;
        const char* name;
        F field;
    } lists[] = {
        {"rxToneLabel", "rxToneList", F::rxTone},
        {"txToneLabel", "txToneList", F::txTone},
        {"txPowerLabel", "txPowerList", F::txPower},
        {"bandwidthLabel", "bandwidthList", F::bandwidth},
        {"voiceModeLabel", "voiceModeList", F::voiceMode},
    };
    for (const auto& l : lists) {
        auto* list = named(new QComboBox(group), l.name);
        bindings_->bindList(list, l.field);
        grid->addWidget(makeLabel(l.label, fieldCaption(l.field), group), line, 0);
        grid->addWidget(list, line++, 1);
    }

    // Tail elimination and VOX store only while the channel has a tail elimination value.
    const struct {
        const char* name;
        F field;
        F guard;
    } boxes[] = {
        {"busyLockCheck", F::busyLock, F::rxFrequency},
        {"scanAddCheck", F::scanAdd, F::rxFrequency},
        {"tailEliminationCheck", F::tailElimination, F::tailElimination},
        {"dtmfCheck", F::dtmf, F::rxFrequency},
        {"showAliasCheck", F::showAlias, F::rxFrequency},
        {"pttIdCheck", F::pttId, F::rxFrequency},
        {"voxCheck", F::vox, F::tailElimination},
    };
    // The check boxes fill column 2 from the top, beside the fields.
    int boxLine = 0;
    for (const auto& b : boxes) {
        auto* box = named(new QCheckBox(fieldCaption(b.field), group), b.name);
        bindings_->bindSwitch(box, b.field, b.guard);
        grid->addWidget(box, boxLine++, 2);
        // The VOX box is kept so setCommMode can enable and disable it.
        if (b.field == F::vox)
            voxBox_ = box;
    }
}

void SingleChannelPage::load() {
    // An inactive page ignores load; setActive shows the channel when the page becomes active.
    if (active_)
        showChannel();
}

void SingleChannelPage::showChannel() {
    bindings_->showChannel();
}

void SingleChannelPage::setChannelNumber(int n) {
    {
        // Signals are blocked so the handler runs exactly once, below, even when the value does
        // not change (setting the same value emits nothing).
        const QSignalBlocker blocker(channelNumber_);
        channelNumber_->setValue(n);
    }
    // value() is read back after the set, so the handler gets the spin box's clamped value; for
    // example, n = 0 becomes 1.
    onChannelNumberChanged(channelNumber_->value()); // a number field's rule runs on every set
}

void SingleChannelPage::onChannelNumberChanged(int value) {
    if (active_) {
        // leaving is the row before the switch, since the current row is moved only further down.
        const int leaving = table_.currentRow();
        const auto complete = [this, leaving] {
            const auto own = bindings_->ownWrite();
            // A leaving channel with rx tone text passes each non-empty frequency cell to
            // sendcell; one without is completed as a row and shown again.
            if (!table_.field(leaving, F::rxTone).empty()) {
                for (const F frequency : {F::rxFrequency, F::txFrequency})
                    if (!table_.field(leaving, frequency).empty())
                        table_.sendcell(ktr::gridColumnOf(frequency), leaving);
            } else {
                table_.completeCurrentRow();
                showChannel();
            }
        };
        // The channel being left keeps its text and stays the one shown.
        const auto stayOnLeaving = [this, leaving] {
            const QSignalBlocker blocker(channelNumber_);
            channelNumber_->setValue(leaving);
        };
        // On an error the spin box goes back to the channel being left, and the current row does
        // not move.
        if (!runShowingError<ktr::ConversionError>(this, complete, stayOnLeaving))
            return;
    }
    // Only a different number moves the current row; the same number just completes the leaving
    // channel.
    if (value != table_.currentRow()) {
        table_.setCurrentRow(value);
        if (active_)
            showChannel();
    }
}

void SingleChannelPage::setActive(bool active) {
    active_ = active;
    bindings_->setActive(active);
    if (!active)
        return;
    // The row is read before the completion, and the spin box is then set to it.
    const int row = table_.currentRow();
    // A receive frequency typed in the grid and not yet completed: complete it now, so the
    // page shows a whole channel with its tone indexes.
    if (table_.isNewChannel(row))
        completeRow();
    {
        const QSignalBlocker blocker(channelNumber_);
        // The spin box follows the table's cursor without running its handler.
        channelNumber_->setValue(row);
    }
    showChannel();
}

void SingleChannelPage::setCommMode(ktr::CommMode mode) {
    const bool singleHead = mode == ktr::CommMode::SingleHead;
    // A single head locks VOX, so loads keep the box disabled until the mode changes.
    bindings_->setLocked(F::vox, singleHead);
    if (singleHead) {
        // setSwitch runs the rule, which stores the off text for the current channel when its tail
        // elimination field has text.
        bindings_->setSwitch(F::vox, false);
        voxBox_->setEnabled(false);
        const auto own = bindings_->ownWrite();
        // Then VOX is switched off on every channel, under the guard so no reload is triggered.
        table_.switchOffAllVox();
    } else if (!rxEdit_->text().isEmpty()) {
        voxBox_->setEnabled(true);
    }
}

void SingleChannelPage::enterEdit(int column) {
    const int row = channelNumber_->value();
    {
        // The guard covers the row change and the signal, so writes made in their wake do not
        // reload the page.
        const auto own = bindings_->ownWrite();
        table_.setCurrentRow(row);
        emit editEntered(row, column);
    }
    // Row and column are set after the signal as well, so the cursor ends on this page's cell
    // whatever the signal's handlers did.
    table_.setCurrentRow(row);
    table_.setCurrentColumn(column);
}

void SingleChannelPage::completeRow() {
    // An error is shown to the user rather than propagated, and the row is left as it was.
    runShowingError<ktr::ConversionError>(this, [this] {
        const auto own = bindings_->ownWrite();
        table_.completeCurrentRow();
    });
}

void SingleChannelPage::completeAndLoad() {
    // The error box takes the focus; that must not complete the row a second time.
    if (completing_)
        return;
    completing_ = true;
    // The scope guard clears the flag on every way out of the call.
    const auto done = qScopeGuard([this] { completing_ = false; });
    completeRow();
    showChannel();
}

} // namespace ktr::app
