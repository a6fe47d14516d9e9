/*
 * Implements a call-list grid that is never edited directly; a single QLineEdit is laid over the
 * current entry cell instead. Each edit is written straight into RadioSettings, and the cell is
 * then redrawn from the model. editorRow_ is the shared state: grid rows 1..kEntries map to
 * entries 0..kEntries-1 through editedEntry, and placeEditor, storeEditorText and showEntry all
 * read it. Grid key presses reach the editor through an event filter. Model changes come back
 * through the settings changed signal, which redraws only the row affected.
 */
#include "app/settings/CallListGroup.h"

#include "app/common/Captions.h"
#include "app/settings/DtmfInput.h"
#include "core/model/RadioSettings.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace ktr::app {
namespace {

constexpr int kRows = CallListGroup::kEntries + 1; // the header row, then one row per entry
constexpr int kEntryColumn = 1;
constexpr int kRowHeight = 20;
// The row-number column comes first, then the entry column; together, 40 + 153 = 193 pixels, they
// set the grid's fixed width.
constexpr std::array kColumnWidths = {40, 153};

// Row 0 is the header and column 0 holds the row numbers. For example, cell (3,1) is entry 2,
// while (0,1) and (3,0) are not entries.
bool isEntryCell(int row, int column) {
    return column == kEntryColumn && row >= 1 && row < kRows;
}

// Entries are numbered from 0, so row 1 reads "   0"; the leading spaces pad the number inside the
// narrow first column.
QString rowLabel(int entry) {
    return QStringLiteral("   %1").arg(entry);
}

} // namespace

CallListGroup::CallListGroup(RadioSettings& settings, QWidget* parent)
    : QGroupBox(parent), settings_(settings), settingsChanged_(settings.changed, [this](Setting s) {
          // The setting's offset from callList0 is the entry number. Any setting whose offset
          // falls outside 0..kEntries-1 is ignored.
          const int entry = static_cast<int>(s) - static_cast<int>(Setting::callList0);
          if (entry >= 0 && entry < kEntries)
              showEntry(entry);
      }) {
    setObjectName(QStringLiteral("callListGroup"));
    setTitle(settingCaption(Setting::callList0)); // every entry's label, without its number
    createGrid();
    createEditor();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grid_, 0, Qt::AlignLeft | Qt::AlignTop);
    // createGrid must already have made every item, because showFixedTexts and showEntry
    // dereference grid_->item without checks.
    showFixedTexts();
    load();
}

void CallListGroup::createGrid() {
    grid_ = new QTableWidget(kRows, static_cast<int>(kColumnWidths.size()), this);
    grid_->setObjectName(QStringLiteral("callListGrid"));
    grid_->horizontalHeader()->hide();
    grid_->verticalHeader()->hide();
    grid_->verticalHeader()->setMinimumSectionSize(kRowHeight);
    grid_->verticalHeader()->setDefaultSectionSize(kRowHeight);
    grid_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    int width = 0;
    for (int column = 0; column < static_cast<int>(kColumnWidths.size()); ++column) {
        grid_->setColumnWidth(column, kColumnWidths[static_cast<std::size_t>(column)]);
        width += kColumnWidths[static_cast<std::size_t>(column)];
    }
    grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers); // the grid edits through the editor
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setTabKeyNavigation(false); // arrows walk the entries, Tab leaves the list
    grid_->setShowGrid(true);
    const int frame = 2 * grid_->frameWidth();
    // 193 + frame wide and 11 × 20 = 220 + frame high, so every row fits and no scroll bar is
    // needed.
    grid_->setFixedSize(width + frame, kRows * kRowHeight + frame);

    // The header row and the row-number column look fixed and can never become current.
    const QBrush fixedBackground = palette().button();
    const QBrush fixedText = palette().buttonText();
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < grid_->columnCount(); ++column) {
            auto* item = new QTableWidgetItem;
            // Only entry cells get enabled and selectable flags; NoItemFlags stops clicks and
            // arrow keys from making a header or number cell current.
            if (isEntryCell(row, column)) {
                item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            } else {
                item->setFlags(Qt::NoItemFlags);
                item->setBackground(fixedBackground);
                item->setForeground(fixedText);
            }
            grid_->setItem(row, column, item);
        }
    }
    // editorRow_ starts at 1, so entry 0 is current from the start, while the editor stays hidden
    // until selectEntry or startEditing shows it.
    grid_->setCurrentCell(editorRow_, kEntryColumn);

    // The filter sends grid key presses to handleGridKey and moves the editor whenever the grid
    // moves or resizes.
    grid_->installEventFilter(this);
    connect(grid_, &QTableWidget::currentCellChanged, this, [this](int row, int column) {
        if (isEntryCell(row, column))
            selectEntry(row);
    });
    // Clicking the entry that is already current brings the editor back after Enter hid it.
    connect(grid_, &QTableWidget::cellPressed, this, [this](int row, int column) {
        // Pressing the cell that is already current does not raise currentCellChanged, so this
        // handler is the only way to show the editor again there.
        if (isEntryCell(row, column) && row == editorRow_ && !editor_->isVisible())
            selectEntry(row);
    });
}

void CallListGroup::createEditor() {
    editor_ = new QLineEdit(this);
    editor_->setObjectName(QStringLiteral("callListEditor"));
    // Every one of the ten entries uses callList0's max as its length limit.
    makeDtmfCodeEdit(editor_, settingInfo(Setting::callList0).max);
    editor_->hide();
    // textEdited fires only for user edits, not for setText, so loading an entry into the editor
    // never writes it back to the model.
    connect(editor_, &QLineEdit::textEdited, this, [this] { storeEditorText(); });
    connect(editor_, &QLineEdit::returnPressed, this, [this] {
        // The text is already stored; hiding the editor and focusing the grid lets the arrow keys
        // walk the entries again.
        editor_->hide();
        grid_->setFocus();
    });
}

void CallListGroup::showFixedTexts() {
    grid_->item(0, 0)->setText(QStringLiteral("序号"));
    grid_->item(0, kEntryColumn)->setText(QStringLiteral("自动拨号号码"));
    for (int entry = 0; entry < kEntries; ++entry)
        grid_->item(entry + 1, 0)->setText(rowLabel(entry));
}

void CallListGroup::load() {
    for (int entry = 0; entry < kEntries; ++entry)
        showEntry(entry);
}

void CallListGroup::hideEditor() {
    editor_->hide();
}

bool CallListGroup::eventFilter(QObject* watched, QEvent* event) {
    if (watched == grid_) {
        // A handled key is consumed and never reaches the grid's own key handling.
        if (event->type() == QEvent::KeyPress && handleGridKey(*static_cast<QKeyEvent*>(event)))
            return true;
        if (event->type() == QEvent::Move || event->type() == QEvent::Resize)
            placeEditor();
    }
    return QGroupBox::eventFilter(watched, event);
}

bool CallListGroup::handleGridKey(const QKeyEvent& key) {
    // Navigation, Enter, Escape, Tab and shortcuts stay with the grid; a typed character or
    // Backspace starts editing. A character the DTMF filter drops leaves the entry empty.
    if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    if (key.key() == Qt::Key_Backspace) {
        // Backspace starts editing with empty text, and because startEditing stores at once, the
        // entry is cleared immediately.
        startEditing({});
        return true;
    }
    const QString text = key.text();
    // Keys with no printable text, such as arrows, Enter, Tab and Escape, return false and keep
    // their grid behaviour.
    if (text.isEmpty() ||
        !std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.isPrint(); }))
        return false;
    // The filtered key becomes the entry's whole text; a key the filter drops gives an empty
    // string, which clears the entry.
    startEditing(filteredDtmfKey(text));
    return true;
}

void CallListGroup::selectEntry(int row) {
    // Focus is read before hide, because hiding a focused editor moves focus elsewhere.
    const bool editorHadFocus = editor_->hasFocus();
    editor_->hide();
    editor_->clear();
    editorRow_ = row;
    placeEditor();
    editor_->show();
    // setText raises no textEdited, so showing the row's stored text does not store it again.
    editor_->setText(grid_->item(row, kEntryColumn)->text());
    if (editorHadFocus)
        grid_->setFocus();
}

void CallListGroup::startEditing(const QString& text) {
    placeEditor();
    editor_->setText(text);
    editor_->show();
    editor_->setFocus();
    // Placing the cursor after the text, without selecting it, lets the next keystroke in the
    // editor append.
    editor_->end(false);
    // The entry is stored at once, so the first typed key already changes the model.
    storeEditorText();
}

void CallListGroup::placeEditor() {
    // visualItemRect is in viewport coordinates; mapping the rect to this group box puts the
    // editor, a child of the group, exactly over the cell.
    const QRect cell = grid_->visualItemRect(grid_->item(editorRow_, kEntryColumn));
    editor_->setGeometry(QRect(grid_->viewport()->mapTo(this, cell.topLeft()), cell.size()));
    // The editor and grid are siblings and the grid is created first, so raise keeps the editor
    // drawn above the grid.
    editor_->raise();
}

void CallListGroup::showEntry(int entry) {
    const QString text = QString::fromStdString(settings_.text(callListEntry(entry)));
    grid_->item(entry + 1, kEntryColumn)->setText(text);
    // The entry never differs from what the editor over it shows.
    if (entry == editedEntry() && editor_->isVisible() && editor_->text() != text)
        editor_->setText(text);
}

void CallListGroup::storeEditorText() {
    const Setting s = callListEntry(editedEntry());
    settings_.setText(s, editor_->text().toStdString());
    showEntry(editedEntry()); // shows the model's text should it have refused the edit
}

} // namespace ktr::app
