/*
 * Exposes a TextGrid to assistive technology as a table, through a factory that is installed once.
 * The table creates one cell interface per grid coordinate on first request, registers it with Qt
 * and keeps its id in a hash until the table is destroyed, which deletes them all. Children cover
 * every cell in row order, while the table interface counts only non-fixed cells and maps them
 * back by adding the fixed counts. Current-cell moves become Focus events sent through
 * sendEvent(), which shows each event to an optional spy first. The empty-cell name lives in a
 * child object of the grid and is found by scanning the grid's children.
 */
#include "app/widgets/GridAccessible.h"

#include "app/widgets/TextGrid.h"

#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QAccessibleWidget>
#include <QHash>
#include <QPoint>
#include <QPointer>

namespace ktr {
namespace {

// Holds the empty-cell name as a child of its grid, so it lives exactly as long.
class EmptyCellName : public QObject {
public:
    // Parenting the holder to the grid makes Qt delete it together with the grid.
    EmptyCellName(TextGrid& grid, std::function<QString()> name)
        : QObject(&grid), name_(std::move(name)) {
        setObjectName(QStringLiteral("gridEmptyCellName"));
    }
    // An empty function yields an empty name.
    QString operator()() const { return name_ ? name_() : QString(); }

private:
    std::function<QString()> name_;
};

// Returns the first holder among the grid's direct children; setGridEmptyCellName replaces any
// previous holder, so there is at most one.
EmptyCellName* emptyCellName(const TextGrid& grid) {
    for (QObject* child : grid.children())
        if (auto* holder = dynamic_cast<EmptyCellName*>(child))
            return holder;
    return nullptr;
}

// A function-local static, created on first use and shared by every grid.
std::function<void(const QAccessibleEvent&)>& eventSpy() {
    static std::function<void(const QAccessibleEvent&)> spy;
    return spy;
}

void sendEvent(QAccessibleEvent& event) {
    // Called before updateAccessibility, so the spy sees the event whether or not Qt passes it on.
    if (eventSpy())
        eventSpy()(event);
    QAccessible::updateAccessibility(&event);
}

// One cell of the grid, header cells included, by its grid coordinates.
class GridCellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    // The QPointer turns into null when the grid is deleted, which makes the cell invalid.
    GridCellAccessible(TextGrid* grid, QPoint cell) : grid_(grid), cell_(cell) {}

    bool isValid() const override {
        // Only upper bounds are checked, because cells are made by GridTableAccessible::cell(),
        // which rejects negative coordinates; a grid that shrinks makes existing cells invalid.
        return grid_ && cell_.x() < grid_->colCount() && cell_.y() < grid_->rowCount();
    }
    QObject* object() const override { return nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(grid_.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override {
        if (!isValid() || t != QAccessible::Name)
            return {};
        const QString text = grid_->cells(cell_.x(), cell_.y());
        // Fixed cells return their text even when blank; a non-fixed cell whose text is only
        // whitespace is named by the grid's empty-cell name.
        if (!text.trimmed().isEmpty() || grid_->isFixed(cell_.x(), cell_.y()))
            return text;
        return gridEmptyCellName(*grid_);
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override {
        if (!isValid())
            return {};
        // cellRect is in viewport coordinates and is mapped to screen coordinates below; an empty
        // rectangle gives an empty result.
        const QRect r = grid_->cellRect(cell_.x(), cell_.y());
        if (r.isEmpty())
            return {};
        return QRect(grid_->viewport()->mapToGlobal(r.topLeft()), r.size());
    }

    QAccessible::Role role() const override {
        if (!isValid())
            return QAccessible::Cell;
        // Fixed rows are tested first, so corner cells in both a fixed row and a fixed column
        // report ColumnHeader.
        if (cell_.y() < grid_->fixedRows())
            return QAccessible::ColumnHeader;
        if (cell_.x() < grid_->fixedCols())
            return QAccessible::RowHeader;
        return QAccessible::Cell;
    }

    QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        if (rect().isEmpty())
            s.invisible = s.offscreen = true;
        // Fixed cells stop here: they are never focusable, selectable or editable.
        if (grid_->isFixed(cell_.x(), cell_.y()))
            return s;
        s.focusable = s.selectable = true;
        s.readOnly = !(grid_->options() & GridOption::Editing);
        // The current cell is always active; it is focused only while the grid also has keyboard
        // focus.
        const bool current = cell_ == QPoint(grid_->col(), grid_->row());
        s.focused = current && grid_->hasFocus();
        s.active = current;
        s.selected = isSelected();
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::TableCellInterface
                   ? static_cast<QAccessibleTableCellInterface*>(this)
                   : nullptr;
    }

    // Table coordinates count the non-fixed cells only; headers sit at -1.
    bool isSelected() const override {
        return isValid() && !grid_->isFixed(cell_.x(), cell_.y()) &&
               grid_->selection().contains(cell_);
    }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    // With one fixed column and one fixed row, grid cell (3, 2) is table column 2, row 1.
    int columnIndex() const override { return isValid() ? cell_.x() - grid_->fixedCols() : -1; }
    int rowIndex() const override { return isValid() ? cell_.y() - grid_->fixedRows() : -1; }
    QList<QAccessibleInterface*> columnHeaderCells() const override;
    QList<QAccessibleInterface*> rowHeaderCells() const override;
    // The table is the grid's own interface, which is this cell's parent.
    QAccessibleInterface* table() const override { return parent(); }

private:
    QPointer<TextGrid> grid_;
    QPoint cell_;
};

// The grid as a table; its children are all its cells in row order, fixed ones included.
class GridTableAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit GridTableAccessible(TextGrid* grid) : QAccessibleWidget(grid, QAccessible::Table) {
        // The lambda captures this and is disconnected in the destructor, so a signal never
        // reaches a destroyed interface.
        moved_ = QObject::connect(grid, &TextGrid::cellActivated, grid, [this](int c, int r) {
            QAccessibleEvent event(cell(c, r), QAccessible::Focus);
            sendEvent(event);
        });
    }
    ~GridTableAccessible() override {
        QObject::disconnect(moved_);
        // Each cell interface was registered with Qt, so it is released through its id.
        for (const QAccessible::Id id : std::as_const(cells_))
            QAccessible::deleteAccessibleInterface(id);
    }

    TextGrid* grid() const { return static_cast<TextGrid*>(widget()); }

    // The interface of a grid cell, made once and kept while the grid lives.
    QAccessibleInterface* cell(int c, int r) const {
        // Out-of-range coordinates give nullptr and create nothing.
        if (c < 0 || r < 0 || c >= grid()->colCount() || r >= grid()->rowCount())
            return nullptr;
        const QPoint key(c, r);
        // A cached id is resolved back to its interface, so repeated calls return the same object.
        if (const auto it = cells_.constFind(key); it != cells_.constEnd())
            return QAccessible::accessibleInterface(*it);
        auto* iface = new GridCellAccessible(grid(), key);
        // The hash is mutable because interfaces are created inside const lookups.
        cells_.insert(key, QAccessible::registerAccessibleInterface(iface));
        return iface;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // Fixed cells included: a grid of 5 columns and 4 rows has 20 children.
    int childCount() const override { return grid()->colCount() * grid()->rowCount(); }
    QAccessibleInterface* child(int index) const override {
        const int cols = grid()->colCount();
        // The index runs row by row: with 5 columns, index 12 is cell (2, 2). A grid without
        // columns has no children.
        return index < 0 || cols == 0 ? nullptr : cell(index % cols, index / cols);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const auto* c = dynamic_cast<const GridCellAccessible*>(child);
        // Only cells whose table is this interface are counted; any other child gives -1.
        if (!c || c->table() != this)
            return -1;
        // Adds the fixed counts back to the table indices, undoing child(): table cell (1, 1) in a
        // 5-column grid with one fixed row and column gives (1 + 1) * 5 + 1 + 1 = 12.
        return (c->rowIndex() + grid()->fixedRows()) * grid()->colCount() + c->columnIndex() +
               grid()->fixedCols();
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        // The screen point is mapped into viewport coordinates; a negative column from cellAt
        // means there is no cell at that point.
        const QPoint at = grid()->cellAt(grid()->viewport()->mapFromGlobal(QPoint(x, y)));
        return at.x() < 0 ? nullptr : cell(at.x(), at.y());
    }
    QAccessibleInterface* focusChild() const override {
        // Reports only the current cell, and only while the grid has focus.
        return grid()->hasFocus() ? cell(grid()->col(), grid()->row()) : nullptr;
    }

    // --- QAccessibleTableInterface (non-fixed cells) ---------------------------------------
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    // Table coordinates arrive as (row, column) and are shifted past the fixed lines.
    QAccessibleInterface* cellAt(int row, int column) const override {
        if (row < 0 || column < 0 || row >= rowCount() || column >= columnCount())
            return nullptr;
        return cell(column + grid()->fixedCols(), row + grid()->fixedRows());
    }
    int columnCount() const override {
        // Clamped to zero when the fixed columns cover the whole grid.
        return std::max(0, grid()->colCount() - grid()->fixedCols());
    }
    int rowCount() const override { return std::max(0, grid()->rowCount() - grid()->fixedRows()); }
    QString columnDescription(int column) const override {
        // Joins the texts of the column's fixed-row cells with single spaces, top row first.
        QStringList texts;
        for (int r = 0; r < grid()->fixedRows(); ++r)
            texts << grid()->cells(column + grid()->fixedCols(), r);
        return texts.join(QLatin1Char(' '));
    }
    QString rowDescription(int row) const override {
        // Same as columnDescription, using the row's fixed-column cells from left to right.
        QStringList texts;
        for (int c = 0; c < grid()->fixedCols(); ++c)
            texts << grid()->cells(c, row + grid()->fixedRows());
        return texts.join(QLatin1Char(' '));
    }

    // Counts by building the full list of selected cells.
    int selectedCellCount() const override { return int(selectedCells().size()); }
    QList<QAccessibleInterface*> selectedCells() const override {
        QList<QAccessibleInterface*> list;
        // The selection is a single block, so its cells are listed row by row.
        const QRect s = selected();
        for (int r = s.top(); r <= s.bottom(); ++r)
            for (int c = s.left(); c <= s.right(); ++c)
                list << cell(c, r);
        return list;
    }
    int selectedColumnCount() const override { return int(selectedColumns().size()); }
    int selectedRowCount() const override { return int(selectedRows().size()); }
    QList<int> selectedColumns() const override {
        QList<int> list;
        for (int c = 0; c < columnCount(); ++c)
            if (isColumnSelected(c))
                list << c;
        return list;
    }
    QList<int> selectedRows() const override {
        QList<int> list;
        for (int r = 0; r < rowCount(); ++r)
            if (isRowSelected(r))
                list << r;
        return list;
    }
    bool isColumnSelected(int column) const override {
        const QRect s = selected();
        // A column counts as selected only when the block spans every non-fixed row: with 1 fixed
        // row and 10 rows, the block must run from row 1 to row 9 and include the column.
        return !s.isEmpty() && s.top() == grid()->fixedRows() &&
               s.bottom() == grid()->rowCount() - 1 && s.left() <= column + grid()->fixedCols() &&
               column + grid()->fixedCols() <= s.right();
    }
    bool isRowSelected(int row) const override {
        const QRect s = selected();
        // A row counts as selected only when the block spans every non-fixed column and includes
        // that row.
        return !s.isEmpty() && s.left() == grid()->fixedCols() &&
               s.right() == grid()->colCount() - 1 && s.top() <= row + grid()->fixedRows() &&
               row + grid()->fixedRows() <= s.bottom();
    }
    // Selecting goes through the grid's own moves, so its page sees them as a user's.
    bool selectRow(int row) override {
        // Moves the current cell into the row, keeping its column unless that column is fixed; the
        // result is what setCurrentCell returns.
        return row >= 0 && row < rowCount() &&
               grid()->setCurrentCell(std::max(grid()->col(), grid()->fixedCols()),
                                      row + grid()->fixedRows());
    }
    bool selectColumn(int column) override {
        return column >= 0 && column < columnCount() &&
               grid()->setCurrentCell(column + grid()->fixedCols(),
                                      std::max(grid()->row(), grid()->fixedRows()));
    }
    // Deselecting is not supported: both calls report failure.
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    // The selected block clipped to the non-fixed cells; empty when none.
    QRect selected() const {
        // The rectangle of all non-fixed cells, in grid coordinates.
        const QRect all(grid()->fixedCols(), grid()->fixedRows(), columnCount(), rowCount());
        return grid()->selection().intersected(all);
    }

    mutable QHash<QPoint, QAccessible::Id> cells_;
    QMetaObject::Connection moved_;
};

QList<QAccessibleInterface*> GridCellAccessible::columnHeaderCells() const {
    QList<QAccessibleInterface*> list;
    if (!isValid())
        return list;
    // The static_cast relies on the grid's interface being a GridTableAccessible, which
    // gridFactory makes for every TextGrid.
    const auto* table = static_cast<GridTableAccessible*>(parent());
    // One header per fixed row, top first, all in this cell's column.
    for (int r = 0; r < grid_->fixedRows(); ++r)
        list << table->cell(cell_.x(), r);
    return list;
}

QList<QAccessibleInterface*> GridCellAccessible::rowHeaderCells() const {
    QList<QAccessibleInterface*> list;
    if (!isValid())
        return list;
    const auto* table = static_cast<GridTableAccessible*>(parent());
    // One header per fixed column, left first, all in this cell's row.
    for (int c = 0; c < grid_->fixedCols(); ++c)
        list << table->cell(c, cell_.y());
    return list;
}

QAccessibleInterface* gridFactory(const QString&, QObject* object) {
    // Objects that are not a TextGrid get nullptr from this factory.
    if (auto* grid = qobject_cast<TextGrid*>(object))
        return new GridTableAccessible(grid);
    return nullptr;
}

} // namespace

void installGridAccessibility() {
    // The static's initialiser runs once, so later calls install nothing more.
    static const bool installed = [] {
        QAccessible::installFactory(&gridFactory);
        return true;
    }();
    (void)installed;
}

void setGridAccessibleEventSpy(std::function<void(const QAccessibleEvent&)> spy) {
    eventSpy() = std::move(spy);
}

void announceGridCell(TextGrid& grid, int column, int row, QAccessible::Event type) {
    // The dynamic_cast gives null when the grid's interface is not a GridTableAccessible; then
    // nothing is sent, just as for coordinates outside the grid.
    auto* table = dynamic_cast<GridTableAccessible*>(QAccessible::queryAccessibleInterface(&grid));
    QAccessibleInterface* cell = table ? table->cell(column, row) : nullptr;
    if (!cell)
        return;
    QAccessibleEvent event(cell, type);
    sendEvent(event);
}

void setGridEmptyCellName(TextGrid& grid, std::function<QString()> name) {
    // Deletes the previous holder first, so a grid keeps at most one name source; deleting null
    // does nothing.
    delete emptyCellName(grid);
    new EmptyCellName(grid, std::move(name));
}

QString gridEmptyCellName(const TextGrid& grid) {
    const EmptyCellName* holder = emptyCellName(grid);
    // Without a holder the name is empty.
    return holder ? (*holder)() : QString();
}

} // namespace ktr
