// The grid as a screen reader sees it: a table of its cells with headers, the current cell
// focused, every move announced.
#include "app/widgets/GridAccessible.h"

#include "GridFixture.h"

#include <QAccessible>
#include <QAccessibleTableInterface>
#include <vector>

namespace ktr::test {
namespace {

// Fixture that fills header row 0 with "Head c", fixed column 0 with the row number, and each body
// cell (c, r) with "c/r". With 10 rows, r runs 1..9, so cell (2, 3) holds "2/3".
class GridAccessibility : public GridFixture {
protected:
    void SetUp() override {
        // The accessibility support is installed before the base SetUp shows the grid.
        installGridAccessibility();
        GridFixture::SetUp();
        for (int c = 0; c < grid.colCount(); ++c)
            grid.setCells(c, 0, QStringLiteral("Head %1").arg(c));
        // Row 4 gets only its row number in column 0; its body cells stay blank and so take the
        // empty-cell name.
        for (int r = 1; r < grid.rowCount(); ++r) {
            grid.setCells(0, r, QString::number(r));
            for (int c = 1; c < grid.colCount(); ++c)
                if (r != 4) // row 4 stays an empty channel
                    grid.setCells(c, r, QStringLiteral("%1/%2").arg(c).arg(r));
        }
        // Blank cells are named by this callback, so every cell of row 4 reads "empty".
        setGridEmptyCellName(grid, [] { return QStringLiteral("empty"); });
        // Focus events the grid sends, as the names of the cells they name.
        setGridAccessibleEventSpy([this](const QAccessibleEvent& event) {
            // Only focus events that carry an interface are recorded, as that cell's name.
            if (event.type() == QAccessible::Focus && event.accessibleInterface())
                focus.push_back(event.accessibleInterface()->text(QAccessible::Name));
        });
    }
    // The spy's lambda captures this fixture, so it is cleared here and later events cannot reach
    // a destroyed fixture.
    void TearDown() override { setGridAccessibleEventSpy({}); }
    QAccessibleInterface* iface() { return QAccessible::queryAccessibleInterface(&grid); }
    QAccessibleTableInterface* table() { return iface()->tableInterface(); }

    // Names of the focused cells, in the order the events arrived.
    std::vector<QString> focus;
};

TEST_F(GridAccessibility, EveryCellHasTheTextTheGridShowsWithItsHeaders) {
    ASSERT_NE(table(), nullptr);
    EXPECT_EQ(iface()->role(), QAccessible::Table);
    // The table leaves out the fixed row and column: a 10 x 6 grid gives 9 rows and 5 columns, and
    // table (row, column) is grid cell (column + 1, row + 1).
    ASSERT_EQ(table()->rowCount(), 9);
    ASSERT_EQ(table()->columnCount(), 5);
    for (int row = 0; row < 9; ++row) {
        // The row description is the fixed column's text, which is the row number.
        EXPECT_EQ(table()->rowDescription(row), QString::number(row + 1));
        for (int column = 0; column < 5; ++column) {
            QAccessibleInterface* cell = table()->cellAt(row, column);
            ASSERT_NE(cell, nullptr);
            const QString shown = grid.cells(column + 1, row + 1);
            // Table row 3 is grid row 4, the blank row.
            EXPECT_EQ(cell->text(QAccessible::Name), row == 3 ? QString("empty") : shown);
            EXPECT_EQ(cell->role(), QAccessible::Cell);
            QAccessibleTableCellInterface* ci = cell->tableCellInterface();
            ASSERT_NE(ci, nullptr);
            EXPECT_EQ(ci->rowIndex(), row);
            EXPECT_EQ(ci->columnIndex(), column);
            EXPECT_EQ(ci->table(), iface());
            ASSERT_EQ(ci->columnHeaderCells().size(), 1);
            EXPECT_EQ(ci->columnHeaderCells()[0]->text(QAccessible::Name),
                      QStringLiteral("Head %1").arg(column + 1));
            EXPECT_EQ(ci->columnHeaderCells()[0]->role(), QAccessible::ColumnHeader);
            ASSERT_EQ(ci->rowHeaderCells().size(), 1);
            EXPECT_EQ(ci->rowHeaderCells()[0]->text(QAccessible::Name), QString::number(row + 1));
            // indexOfChild and child must map a cell back to the same interface.
            EXPECT_EQ(iface()->child(iface()->indexOfChild(cell)), cell);
        }
    }
    EXPECT_EQ(table()->columnDescription(2), "Head 3");
    // Row 9 and column 5 are one past the end, so no cell is returned.
    EXPECT_EQ(table()->cellAt(9, 0), nullptr);
    EXPECT_EQ(table()->cellAt(0, 5), nullptr);
    // The interface follows the grid's texts as they change.
    grid.setCells(2, 3, "new");
    // Table cell (2, 1) is grid cell (2, 3), so the new text shows up without rebuilding anything.
    EXPECT_EQ(table()->cellAt(2, 1)->text(QAccessible::Name), "new");
}

TEST_F(GridAccessibility, TheCurrentCellIsFocusedAndEveryMoveIsAnnounced) {
    grid.setFocus();
    grid.activateWindow();
    // The focus checks below need an active window, so the test stops here if it never becomes
    // active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&grid));
    ASSERT_TRUE(grid.setCurrentCell(2, 2));
    QAccessibleInterface* current = iface()->focusChild();
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->text(QAccessible::Name), "2/2");
    EXPECT_TRUE(current->state().focused);
    EXPECT_FALSE(table()->cellAt(0, 0)->state().focused);

    // Drops focus events from the setup and the first move, so that only the four moves below
    // count.
    focus.clear();
    key(Qt::Key_Down);
    key(Qt::Key_Right);
    click(1, 4);
    grid.setCurrentCell(5, 9);
    // Trace from (2, 2): Down gives (2, 3), Right gives (3, 3), the click lands on blank row 4,
    // and the program move goes to (5, 9). That is one event per move, whatever caused it.
    EXPECT_EQ(focus, (std::vector<QString>{"2/3", "3/3", "empty", "5/9"}));
    EXPECT_EQ(iface()->focusChild()->text(QAccessible::Name), "5/9");
    EXPECT_TRUE(iface()->focusChild()->tableCellInterface()->isSelected());
}

TEST_F(GridAccessibility, RowSelectionAndMovesThroughTheTable) {
    // In row-select mode, current cell (1, 3) selects grid row 3, which is table row 2 with all 5
    // of its cells.
    grid.setOption(GridOption::RowSelect);
    grid.setCurrentCell(1, 3);
    EXPECT_TRUE(table()->isRowSelected(2));
    EXPECT_FALSE(table()->isRowSelected(1));
    EXPECT_EQ(table()->selectedRows(), QList<int>{2});
    EXPECT_EQ(table()->selectedCellCount(), 5);
    // Table row 6 is grid row 7. The current column 1 is kept, so the focus goes to "1/7".
    EXPECT_TRUE(table()->selectRow(6));
    EXPECT_EQ(grid.row(), 7);
    ASSERT_FALSE(focus.empty());
    EXPECT_EQ(focus.back(), "1/7");
}

} // namespace
} // namespace ktr::test
