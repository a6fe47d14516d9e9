#include "app/editor/ChannelEditPage.h"

#include "app/common/ErrorDisplay.h"
#include "app/common/QtText.h"
#include "app/editor/ChannelEditors.h"
#include "app/editor/ChannelGridSetup.h"
#include "app/editor/ChannelListBar.h"
#include "app/widgets/GridAccessible.h"
#include "app/widgets/TextGrid.h"
#include "core/model/ChannelInput.h"
#include "core/model/ChannelPaste.h"
#include "core/model/Codeplug.h"
#include "core/model/ConversionError.h"
#include "core/util/TextFormat.h"

#include <QKeyEvent>
#include <QPainter> // the grid's drawCell signal carries one
#include <QResizeEvent>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

namespace ktr::app {
namespace {

using F = ktr::ChannelField;
using ktr::ChannelStore;
namespace input = ktr::channel_input;

constexpr int kRxColumn = ktr::gridColumnOf(F::rxFrequency);
constexpr int kAliasColumn = ktr::gridColumnOf(F::alias);
constexpr int kLinkColumn = ktr::ChannelTable::kLinkColumn;

// The field a grid column shows, if any.
const ktr::ChannelFieldInfo* fieldInfoAt(int column) {
    const auto field = ktr::fieldAtGridColumn(column);
    return field ? &ktr::channelFieldInfo(*field) : nullptr;
}

bool columnHolds(int column, ktr::ChannelFieldKind kind) {
    const ktr::ChannelFieldInfo* info = fieldInfoAt(column);
    return info && info->kind == kind;
}

// From the first toggle column on, the wheel never flips a cell; the alias and ">>" columns
// beyond the toggles count too.
constexpr int firstToggleColumn() {
    int first = kLinkColumn;
    for (const ktr::ChannelFieldInfo& info : ktr::allChannelFields())
        if (info.toggle && info.place.store == ChannelStore::Visible)
            first = std::min(first, info.place.column);
    return first;
}
constexpr int kFirstWheelSuppressColumn = firstToggleColumn();

bool isFrequencyColumn(int column) {
    return columnHolds(column, ktr::ChannelFieldKind::Frequency);
}

bool isToneColumn(int column) {
    return columnHolds(column, ktr::ChannelFieldKind::Tone);
}

bool isToggleColumn(int column) {
    const ktr::ChannelFieldInfo* info = fieldInfoAt(column);
    return info && info->toggle;
}

// Keys that move the selection; a move by keys never flips a toggle cell.
bool isNavigationKey(int key) {
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        return true;
    default:
        return false;
    }
}

// Shift+Insert pastes and Shift+Delete cuts in the grid.
bool changesCellsThroughClipboard(const QKeyEvent* event) {
    return event->modifiers() == Qt::ShiftModifier &&
           (event->key() == Qt::Key_Insert || event->key() == Qt::Key_Delete);
}

} // namespace

ChannelEditPage::ChannelEditPage(ktr::Codeplug& codeplug, QWidget* parent)
    : MainPage(parent), codeplug_(codeplug), table_(codeplug.channels),
      settings_(codeplug.settings), texts_(codeplug.texts) {
    setObjectName(QStringLiteral("channelEditPage"));
    buildGrid();
    buildButtons();
    connectGrid();
    connectOverlays();

    cellsChanged_ =
        ktr::ScopedConnection(table_.cellChanged, [this](ChannelStore store, int column, int row) {
            if (store == ChannelStore::Visible)
                showGridCell(column, row);
        });
    textsChanged_ = ktr::ScopedConnection(
        texts_.changed, [this] { overlays_->retranslateToneList(texts_.offText()); });
    load();
}

ChannelEditPage::~ChannelEditPage() = default;

void ChannelEditPage::buildGrid() {
    grid_ = new ktr::TextGrid(this);
    configureChannelGrid(*grid_);
    grid_->viewport()->installEventFilter(this);
    ktr::installGridAccessibility();
    ktr::setGridEmptyCellName(
        *grid_, [this] { return QString::fromStdString(texts_.text(ktr::TextId::gridEmptyCell)); });
    nameGrid();
    overlays_ = std::make_unique<ChannelGridOverlays>(*grid_, texts_.offText());
    bulkEditMenu_ = std::make_unique<BulkEditMenu>(codeplug_, *this);
}

void ChannelEditPage::nameGrid() {
    grid_->setAccessibleName(toQString(texts_.text(ktr::TextId::channelGridName)));
}

void ChannelEditPage::buildButtons() {
    auto* bar = new ChannelListBar(table_, settings_, this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grid_, 1);
    layout->addWidget(bar);

    connect(bar, &ChannelListBar::autoAddStepping, this, [this] { suppressToggle_ = true; });
    connect(bar, &ChannelListBar::selectRequested, this, &ChannelEditPage::selectCell);
    connect(bar, &ChannelListBar::cursorMoved, this, &ChannelEditPage::followCursor);
    connect(bar, &ChannelListBar::channelDeleted, this, &ChannelEditPage::onChannelDeleted);
    connect(bar, &ChannelListBar::clearChannelsRequested, this,
            &ChannelEditPage::clearChannelsRequested);
}

void ChannelEditPage::connectGrid() {
    connect(grid_, &ktr::TextGrid::cellPressed, this, &ChannelEditPage::onCellPressed);
    connect(grid_, &ktr::TextGrid::selectCell, this,
            [this](int, int, bool& allow) { onSelectCell(allow); });
    connect(grid_, &ktr::TextGrid::cellActivated, this, &ChannelEditPage::activateCell);
    connect(grid_, &ktr::TextGrid::keyDown, this,
            [this](QKeyEvent* event, bool&) { onKeyDown(event); });
    connect(grid_, &ktr::TextGrid::keyPress, this, &ChannelEditPage::onKeyPress);
    connect(grid_, &ktr::TextGrid::mouseWheel, this, &ChannelEditPage::onMouseWheel);
    connect(grid_, &ktr::TextGrid::doubleClicked, this, &ChannelEditPage::onDoubleClick);
    grid_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(grid_, &QWidget::customContextMenuRequested, this, &ChannelEditPage::onContextMenu);
    // An overlay that no longer sits on the cursor's cell goes; the cell already holds what
    // was typed.
    connect(grid_, &ktr::TextGrid::drawCell, this,
            [this](int, int, QPainter* painter, const QRect& rect, ktr::CellStates state) {
                if (state & ktr::CellState::Focused)
                    drawFocusFrame(*painter, rect);
                overlays_->keepOnCell(table_.currentColumn(), table_.currentRow());
            });
}

void ChannelEditPage::drawFocusFrame(QPainter& painter, const QRect& cell) const {
    // The grid draws no selection: a dotted frame shows where the keys act, in every skin.
    painter.setPen(QPen(grid_->palette().color(QPalette::Text), 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(cell.adjusted(2, 2, -3, -3)); // inside the cell's own colour
}

bool ChannelEditPage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == grid_->viewport() && event->type() == QEvent::Resize)
        fitChannelColumns(*grid_, static_cast<QResizeEvent*>(event)->size().width());
    return MainPage::eventFilter(watched, event);
}

void ChannelEditPage::connectOverlays() {
    connect(&overlays_->frequencyEditor(), &ChannelFieldEdit::enterPressed, this,
            &ChannelEditPage::onFrequencyEnter);
    connect(&overlays_->frequencyEditor(), &ChannelFieldEdit::keyReleased, this,
            &ChannelEditPage::storeFrequencyText);
    connect(&overlays_->toneList(), &QComboBox::currentIndexChanged, this,
            [this] { storeToneEntry(true); });
    connect(&overlays_->toneList(), &ToneListBox::focusLost, this,
            &ChannelEditPage::onToneListFocusLost);
    // Enter in the list has yet to store the entry when the list closes: the grid takes the
    // focus back after it.
    connect(
        &overlays_->toneList(), &ToneListBox::keyboardChoiceDone, this,
        [this] {
            if (!overlays_->toneList().isHidden())
                grid_->setFocus(Qt::OtherFocusReason);
        },
        Qt::QueuedConnection);
    connect(&overlays_->aliasEditor(), &ChannelFieldEdit::enterPressed, this,
            &ChannelEditPage::onAliasEnter);
    connect(&overlays_->aliasEditor(), &ChannelFieldEdit::keyReleased, this,
            &ChannelEditPage::storeAliasText);
}

void ChannelEditPage::load() {
    nameGrid(); // a language change ends here, its texts in place
    for (int row = 0; row < ktr::ChannelTable::kVisibleRows; ++row)
        for (int column = 0; column < ktr::ChannelTable::kVisibleColumns; ++column)
            showGridCell(column, row);
}

void ChannelEditPage::showGridCell(int column, int row) {
    grid_->setCells(column, row, toQString(table_.cell(ChannelStore::Visible, column, row)));
}

// --- Public commands ---------------------------------------------------------------------

bool ChannelEditPage::frequencyEditorShown() const {
    return !overlays_->frequencyEditor().isHidden();
}

void ChannelEditPage::completeRowIfEditing() {
    if (frequencyEditorShown())
        table_.completeCurrentRow();
}

void ChannelEditPage::finishEditing(ChannelGridOverlays::Closing closing) {
    completeRowIfEditing();
    overlays_->hide(closing);
}

void ChannelEditPage::hideFrequencyEditor() {
    overlays_->frequencyEditor().hide();
}

void ChannelEditPage::hideToneList() {
    overlays_->toneList().hide();
}

void ChannelEditPage::hideAliasEditor() {
    overlays_->aliasEditor().hide();
}

void ChannelEditPage::clearFrequencyEditorText() {
    overlays_->frequencyEditor().clear();
}

void ChannelEditPage::selectCell(int column, int row) {
    // A move made by the program, not by a click, leaves every toggle cell as it is.
    const bool suppressedBefore = std::exchange(suppressToggle_, true);
    if (column == grid_->col() && row == grid_->row()) {
        if (leaveCell())
            activateCell();
        else
            suppressToggle_ = suppressedBefore;
        return;
    }
    if (!grid_->setCurrentCell(column, row))
        suppressToggle_ = suppressedBefore; // no activation followed
}

void ChannelEditPage::setActive(bool active) {
    if (!active)
        return;
    // A frequency typed before another page was shown is finished as leaving its cell would,
    // so read, write, open and save never meet a half-typed row.
    if (frequencyEditorShown())
        leaveCell();
    overlays_->frequencyEditor().show();
    overlays_->frequencyEditor().setFocus();
    overlays_->frequencyEditor().hide();
    grid_->setFocus();
}

// --- Grid events -------------------------------------------------------------------------

bool ChannelEditPage::leaveCell() {
    // A refused entry gives the cell back its old text; an editor still open shows it too.
    return runShowingError<ktr::ConversionError>(
        this, [this] { table_.completeCurrentRow(); }, [this] { followCursor(); });
}

void ChannelEditPage::onCellPressed() {
    pressLeaveFailed_ = !leaveCell();
}

void ChannelEditPage::onSelectCell(bool& allow) {
    // A failed completion keeps the selection on the cell so the text can be corrected; the
    // press that led here has already said why.
    if (pressLeaveFailed_) {
        allow = false;
        return;
    }
    allow = leaveCell();
}

void ChannelEditPage::activateCell() {
    pressLeaveFailed_ = false;
    hideToneList();
    hideFrequencyEditor();
    hideAliasEditor();
    const int column = grid_->col();
    const int row = grid_->row();
    table_.setCurrentColumn(column);
    table_.setCurrentRow(row);
    emit channelActivated(row);

    // Column 1 opens on an empty channel too: that is how a channel is created.
    const bool empty = table_.isEmpty(row);
    if (isFrequencyColumn(column) && (column == kRxColumn || !empty)) {
        overlays_->frequencyEditor().setText(
            toQString(table_.cell(ChannelStore::Visible, column, row)));
        openEditor(overlays_->frequencyEditor(), column, row);
    } else if (isToneColumn(column) && !empty) {
        showToneList(column, row);
    } else if (isToggleColumn(column) && !empty && !suppressToggle_) {
        toggleCell(column, row);
    } else if (column == kAliasColumn && !empty) {
        overlays_->aliasEditor().setText(toQString(table_.field(row, F::alias)));
        openEditor(overlays_->aliasEditor(), column, row);
    }
    suppressToggle_ = false;
}

void ChannelEditPage::showToneList(int column, int row) {
    toneEditorRow_ = row;
    // Opening the list changes nothing in the channel: position it without its change rule.
    const int index =
        overlays_->toneList().findText(toQString(table_.cell(ChannelStore::Visible, column, row)),
                                       Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0) {
        const QSignalBlocker blocker(&overlays_->toneList());
        overlays_->toneList().setCurrentIndex(index);
    }
    openEditor(overlays_->toneList(), column, row);
}

void ChannelEditPage::openEditor(QWidget& editor, int column, int row) {
    // A screen reader names the editor, when the focus reaches it, by its field and channel;
    // the description says it too, as Qt names a list on Linux by its current entry.
    const QString name = toQString(ktr::formatText(
        texts_.text(ktr::TextId::gridEditorName),
        {grid_->cells(column, 0).toStdString(), grid_->cells(0, row).toStdString()}));
    editor.setAccessibleName(name);
    editor.setAccessibleDescription(name);
    overlays_->place(editor, column, row);
}

void ChannelEditPage::announceStored(int column, int row, bool focusBack) {
    ktr::announceGridCell(*grid_, column, row, QAccessible::NameChanged);
    if (focusBack)
        ktr::announceGridCell(*grid_, column, row, QAccessible::Focus);
}

void ChannelEditPage::toggleCell(int column, int row) {
    const ktr::GridToggle& toggle = *fieldInfoAt(column)->toggle;
    const std::string& first = texts_.value(toggle.first);
    const bool isFirst = table_.cell(ChannelStore::Visible, column, row) == first;
    table_.setCell(ChannelStore::Visible, column, row,
                   isFirst ? texts_.value(toggle.second) : first);
}

void ChannelEditPage::onKeyDown(QKeyEvent* event) {
    if (changesCellsThroughClipboard(event))
        takeClipboardEdits();
    const int row = table_.currentRow();
    const int column = table_.currentColumn();
    if (isNavigationKey(event->key())) {
        suppressToggle_ = true;
    } else if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
               isToneColumn(column) && !table_.isEmpty(row)) {
        // The tone list from the keyboard: arrows choose, Enter stores, Escape keeps the tone.
        if (overlays_->toneList().isHidden())
            showToneList(column, row);
        overlays_->toneList().openByKeys();
    } else if (event->key() == Qt::Key_Space && isToggleColumn(column) && !table_.isEmpty(row)) {
        toggleCell(column, row); // as a click on the cell does
    } else if (event->key() == Qt::Key_Delete) {
        // The hidden fields go when the row is next completed, as its rxFrequency is empty.
        for (const ktr::ChannelFieldInfo& info : ktr::allChannelFields())
            if (info.place.store == ChannelStore::Visible)
                table_.setField(row, info.id, {});
    } else if (event->key() == Qt::Key_Backspace && isFrequencyColumn(column)) {
        // Only a whole normalised frequency is erased at once.
        if (table_.cell(ChannelStore::Visible, column, row).size() ==
            static_cast<std::size_t>(input::kGridFrequencyLength))
            table_.setCell(ChannelStore::Visible, column, row, {});
    }
}

void ChannelEditPage::onKeyPress(QString& text) {
    const char32_t ch = firstCodePoint(text);
    text.clear();
    if (ch == 0)
        return;
    const int column = table_.currentColumn();
    const int row = table_.currentRow();
    if (column == kAliasColumn) {
        if (ch == input::kEnter)
            hideAliasEditor();
        if (overlays_->aliasEditor().isHidden())
            return;
        // The typed character starts a new alias; its key release reaches the alias editor.
        const bool keeps = ch != input::kBackspace && input::isAliasChar(ch);
        overlays_->aliasEditor().setText(keeps ? QString::fromUcs4(&ch, 1) : QString());
        overlays_->aliasEditor().setFocus();
        overlays_->aliasEditor().setCursorPosition(keeps ? 1 : 0);
    } else if (isFrequencyColumn(column) && (column == kRxColumn || !table_.isEmpty(row))) {
        if (overlays_->frequencyEditor().isHidden())
            return;
        if (ch == input::kEnter) {
            overlays_->frequencyEditor().setFocus();
        } else if (ch >= U'0' && ch <= U'9') {
            overlays_->frequencyEditor().setText(QString::fromUcs4(&ch, 1));
            overlays_->frequencyEditor().setFocus();
            overlays_->frequencyEditor().setCursorPosition(1);
        }
    }
}

void ChannelEditPage::onMouseWheel() {
    if (table_.currentColumn() >= kFirstWheelSuppressColumn)
        suppressToggle_ = true;
}

void ChannelEditPage::onDoubleClick() {
    if (grid_->col() == kLinkColumn)
        emit openChannelPage(grid_->row());
}

void ChannelEditPage::takeClipboardEdits() {
    // The grid pasted or cut into its own cells: keep what the channel rules accept, show the
    // table's text again everywhere else.
    grid_->setColCount(ktr::ChannelTable::kVisibleColumns);
    grid_->setRowCount(ktr::ChannelTable::kVisibleRows);
    for (int row = 1; row <= ktr::ChannelTable::kChannels; ++row) {
        const bool wasEmpty = table_.isEmpty(row);
        bool touched = false;
        for (int column = kRxColumn; column <= kLinkColumn; ++column) {
            const std::string shown = grid_->cells(column, row).toStdString();
            if (shown == table_.cell(ChannelStore::Visible, column, row))
                continue;
            touched = true;
            if (!ktr::channel_paste::pasteCell(table_, texts_, column, row, shown))
                showGridCell(column, row);
        }
        if (touched && wasEmpty)
            ktr::channel_paste::completeCreatedChannel(table_, row);
    }
}

void ChannelEditPage::onContextMenu(const QPoint& pos) {
    // Only a selection of several channels has a menu: edits of all of them at once.
    const QRect block = grid_->selection();
    std::vector<int> rows;
    for (int row = std::max(block.top(), 1);
         row <= std::min(block.bottom(), ktr::ChannelTable::kChannels); ++row)
        rows.push_back(row);
    if (rows.size() < 2)
        return;
    // The editors would show the texts from before the edit.
    overlays_->hideAll();
    bulkEditMenu_->exec(grid_->viewport()->mapToGlobal(pos), rows, grid_->col());
}

// --- Overlay editors ---------------------------------------------------------------------

void ChannelEditPage::onFrequencyEnter() {
    hideFrequencyEditor();
    grid_->setFocus();
    leaveCell();
    activateCell();
    announceStored(grid_->col(), grid_->row(), true);
}

void ChannelEditPage::storeFrequencyText() {
    const int column = table_.currentColumn();
    if (isFrequencyColumn(column))
        table_.typeFrequency(column, table_.currentRow(),
                             overlays_->frequencyEditor().text().toStdString());
}

void ChannelEditPage::storeToneEntry(bool withIndex) {
    const int column = table_.currentColumn();
    const int index = overlays_->toneList().currentIndex();
    if (!isToneColumn(column) || index < 0)
        return;
    table_.setCell(ChannelStore::Visible, column, toneEditorRow_,
                   overlays_->toneList().currentText().toStdString());
    if (withIndex)
        table_.setField(toneEditorRow_, *fieldInfoAt(column)->partner, std::to_string(index));
}

void ChannelEditPage::onToneListFocusLost() {
    storeToneEntry(false);
    hideToneList();
    announceStored(table_.currentColumn(), toneEditorRow_, grid_->hasFocus());
}

void ChannelEditPage::onAliasEnter() {
    hideAliasEditor();
    grid_->setFocus();
    announceStored(kAliasColumn, table_.currentRow(), true);
}

void ChannelEditPage::storeAliasText() {
    if (table_.currentColumn() == kAliasColumn)
        table_.setField(table_.currentRow(), F::alias,
                        overlays_->aliasEditor().text().toStdString());
}

// --- Button bar --------------------------------------------------------------------------

void ChannelEditPage::followCursor() {
    // currentRow may name another channel now; an editor still open on the old row goes at the
    // next painting of the grid.
    const int column = table_.currentColumn();
    const int row = table_.currentRow();
    if (isFrequencyColumn(column))
        overlays_->frequencyEditor().setText(
            toQString(table_.cell(ChannelStore::Visible, column, row)));
    if (!overlays_->aliasEditor().isHidden())
        overlays_->aliasEditor().setText(toQString(table_.field(row, F::alias)));
}

void ChannelEditPage::onChannelDeleted() {
    clearFrequencyEditorText();
    hideFrequencyEditor();
    hideToneList();
}

} // namespace ktr::app
