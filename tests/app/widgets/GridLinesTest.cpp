/*
 * Checks that inserting and deleting rows carries each row's texts, cell data and style formats
 * with it, and keeps the current cell on its data. The fixture marks rows 1..9 with "rN" in column
 * 1, "rNb" in column 2 and "rN" as column 1 data, and expectRow checks all three. Formats are
 * reached through grid.style().
 */
#include "GridFixture.h"

namespace ktr::test {
namespace {

// Rows 1..9 hold "r1".."r9" in column 1; each row r carries markers that must travel with it.
class RowOps : public GridFixture {
protected:
    void SetUp() override {
        GridFixture::SetUp();
        for (int r = 1; r < grid.rowCount(); ++r)
            mark(r, QStringLiteral("r%1").arg(r));
    }
    void mark(int r, const QString& name) {
        grid.setCells(1, r, name);
        grid.setCells(2, r, name + QStringLiteral("b"));
        grid.setCellData(1, r, name);
    }
    // Name of the row's data and whether its formatting came along.
    void expectRow(int r, const QString& name) {
        SCOPED_TRACE(r);
        EXPECT_EQ(grid.cells(1, r), name);
        EXPECT_EQ(grid.cells(2, r), name.isEmpty() ? QString() : name + QStringLiteral("b"));
        EXPECT_EQ(grid.cellData(1, r).toString(), name);
    }
};

TEST_F(RowOps, InsertRowMovesRowFiveAndItsFormattingToSix) {
    grid.style().setBrushAt(FormatTarget::line(5), Qt::red);
    grid.style().setAlignmentAt(FormatTarget::cell(2, 5), CellAlignment::Right);
    grid.setCurrentCell(3, 7);
    // Rows 5..9 move down one; the new row 5 is blank with no line format, and current row 7
    // becomes 8.
    grid.insertRow(5);
    EXPECT_EQ(grid.rowCount(), 11);
    expectRow(5, QString());
    expectRow(6, QStringLiteral("r5"));
    expectRow(4, QStringLiteral("r4"));
    EXPECT_EQ(grid.style().format(FormatTarget::line(5)), nullptr);
    EXPECT_EQ(grid.style().brushAt(FormatTarget::line(6))->color, QColor(Qt::red));
    EXPECT_EQ(grid.style().alignmentAt(FormatTarget::cell(2, 6)), CellAlignment::Right);
    EXPECT_EQ(grid.row(), 8); // the current cell stays on its data
}

TEST_F(RowOps, InsertionNeverGoesAboveTheFixedRows) {
    // An insert at fixed row 0 lands at row 1, below the fixed row.
    grid.insertRow(0);
    expectRow(1, QString());
    expectRow(2, QStringLiteral("r1"));
    EXPECT_EQ(grid.cells(1, 0), QString());
}

TEST_F(RowOps, ShrinkingAndDeletingDropLines) {
    grid.style().setBrushAt(FormatTarget::line(9), Qt::red);
    grid.setCurrentCell(1, 9);
    grid.deleteRow(3);
    EXPECT_EQ(grid.rowCount(), 9);
    expectRow(3, QStringLiteral("r4"));
    EXPECT_EQ(grid.row(), 8);
    grid.setRowCount(5);
    EXPECT_EQ(grid.row(), 4);
    EXPECT_TRUE(grid.style().formats().rows().empty());
    grid.setRowCount(9);
    expectRow(6, QString());
}

} // namespace
} // namespace ktr::test
