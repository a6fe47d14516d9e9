/*
 * Checks that row and column operations (insert, move, exchange, sort, delete) carry every record
 * belonging to a line: texts, cell data, hints, line and cell formats, row heights and tab stops.
 * The current cell must follow its data as well. The fixture marks rows 1..9 with "rN" text, "rNb"
 * in column 2, "rN" as data and "hint rN" as hint, and expectRow checks each of these. column1
 * reads column 1 below the fixed row, so the whole row order can be compared at once.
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
        grid.setCellHint(1, r, QStringLiteral("hint ") + name);
    }
    // Name of the row's data and whether its formatting came along.
    void expectRow(int r, const QString& name) {
        SCOPED_TRACE(r);
        EXPECT_EQ(grid.cells(1, r), name);
        EXPECT_EQ(grid.cells(2, r), name.isEmpty() ? QString() : name + QStringLiteral("b"));
        EXPECT_EQ(grid.cellData(1, r).toString(), name);
        EXPECT_EQ(grid.cellHint(1, r), name.isEmpty() ? QString() : QStringLiteral("hint ") + name);
    }
    QStringList column1() const {
        QStringList texts;
        for (int r = 1; r < grid.rowCount(); ++r)
            texts << grid.cells(1, r);
        return texts;
    }
};

// The height 33 travels with row 5 to row 6, and the new row 5 gets the default height.
TEST_F(RowOps, InsertRowMovesRowFiveAndItsFormattingToSix) {
    grid.setBrushAt(FormatTarget::line(5), Qt::red);
    grid.setAlignmentAt(FormatTarget::cell(2, 5), alRight);
    grid.setRowHeight(5, 33);
    grid.setCurrentCell(3, 7);
    grid.insertRow(5);
    EXPECT_EQ(grid.rowCount(), 11);
    expectRow(5, QString());
    expectRow(6, QStringLiteral("r5"));
    expectRow(4, QStringLiteral("r4"));
    EXPECT_EQ(grid.properties(FormatTarget::line(5)), nullptr);
    EXPECT_EQ(grid.brushAt(FormatTarget::line(6))->color, QColor(Qt::red));
    EXPECT_EQ(grid.alignmentAt(FormatTarget::cell(2, 6)), alRight);
    EXPECT_EQ(grid.rowHeight(6), 33);
    EXPECT_EQ(grid.rowHeight(5), grid.defaultRowHeight());
    EXPECT_EQ(grid.row(), 8); // the current cell stays on its data
}

TEST_F(RowOps, InsertionNeverGoesAboveTheFixedRows) {
    grid.insertRow(0);
    expectRow(1, QString());
    expectRow(2, QStringLiteral("r1"));
    EXPECT_EQ(grid.cells(1, 0), QString());
}

// Column 2 ("r1b") and its red font record move to 3. Column 3's tab-stop setting moves to 4, and
// the new column 3 has a tab stop.
TEST_F(RowOps, InsertColumnShiftsColumnRecords) {
    grid.setFontColorAt(FormatTarget::column(2), Qt::red);
    grid.setTabStop(3, false);
    grid.insertCol(2);
    EXPECT_EQ(grid.colCount(), 7);
    EXPECT_EQ(grid.cells(3, 1), QStringLiteral("r1b"));
    EXPECT_EQ(grid.fontAt(FormatTarget::column(3))->color, QColor(Qt::red));
    EXPECT_FALSE(grid.tabStop(4));
    EXPECT_TRUE(grid.tabStop(3));
}

TEST_F(RowOps, MoveRowTakesItsRecordCellRecordsAndHints) {
    grid.setAlignmentAt(FormatTarget::line(2), alCenter);
    grid.setWordwrapAt(FormatTarget::cell(1, 2), ww_wordwrap);
    grid.setCurrentCell(1, 2);
    grid.moveRow(2, 5);
    EXPECT_EQ(column1(), (QStringList{"r1", "r3", "r4", "r5", "r2", "r6", "r7", "r8", "r9"}));
    expectRow(5, QStringLiteral("r2"));
    EXPECT_EQ(grid.alignmentAt(FormatTarget::line(5)), alCenter);
    EXPECT_EQ(grid.wordwrapAt(FormatTarget::cell(1, 5)), ww_wordwrap);
    EXPECT_EQ(grid.properties(FormatTarget::line(2)), nullptr);
    EXPECT_EQ(grid.row(), 5);
    grid.moveRow(5, 2);
    EXPECT_EQ(column1(), (QStringList{"r1", "r2", "r3", "r4", "r5", "r6", "r7", "r8", "r9"}));
}

TEST_F(RowOps, ExchangeRowsAndColumnsSwapsEverythingAndCurrentFollows) {
    grid.setBrushAt(FormatTarget::line(3), Qt::green);
    grid.setAlignmentAt(FormatTarget::cell(1, 7), alRight);
    grid.setCurrentCell(2, 3);
    // Rows 3 and 7 swap with their brush and cell records, and current row 3 becomes 7. Then
    // swapping columns 1 and 2 moves the current column from 2 to 1, and the cell alignment at (1,
    // 3) moves to (2, 3).
    grid.exchangeRows(3, 7);
    expectRow(3, QStringLiteral("r7"));
    expectRow(7, QStringLiteral("r3"));
    EXPECT_EQ(grid.brushAt(FormatTarget::line(7))->color, QColor(Qt::green));
    EXPECT_EQ(grid.alignmentAt(FormatTarget::cell(1, 3)), alRight);
    EXPECT_EQ(grid.row(), 7);

    grid.setAlignmentAt(FormatTarget::column(1), alCenter);
    grid.exchangeCols(1, 2);
    EXPECT_EQ(grid.cells(1, 7), QStringLiteral("r3b"));
    EXPECT_EQ(grid.cells(2, 7), QStringLiteral("r3"));
    EXPECT_EQ(grid.alignmentAt(FormatTarget::column(2)), alCenter);
    EXPECT_EQ(grid.alignmentAt(FormatTarget::cell(2, 3)), alRight);
    EXPECT_EQ(grid.col(), 1);
}

TEST_F(RowOps, SortRowsCarriesFormattingBothDirections) {
    const QStringList names{"d", "a", "f", "b", "i", "c", "h", "e", "g"};
    for (int r = 1; r <= 9; ++r)
        mark(r, names[r - 1]);
    grid.setBrushAt(FormatTarget::line(2), Qt::blue); // row "a"
    grid.setCurrentCell(1, 1);                        // row "d"
    grid.sortRows(1, 1, 9);
    EXPECT_EQ(column1(), (QStringList{"a", "b", "c", "d", "e", "f", "g", "h", "i"}));
    for (int r = 1; r <= 9; ++r)
        expectRow(r, column1()[r - 1]);
    EXPECT_EQ(grid.brushAt(FormatTarget::line(1))->color, QColor(Qt::blue));
    EXPECT_EQ(grid.cells(1, grid.row()), QStringLiteral("d"));
    grid.sortRows(1, 1, 9, false);
    EXPECT_EQ(column1(), (QStringList{"i", "h", "g", "f", "e", "d", "c", "b", "a"}));
    EXPECT_EQ(grid.brushAt(FormatTarget::line(9))->color, QColor(Qt::blue));
}

// The default compare is byte-wise, giving 1, 10, 100, 2, 3, 55, 7, 8, 9. The numeric compare on
// rows 3..9 then orders 100, 2, 3, 55, 7, 8, 9 into 2, 3, 7, 8, 9, 55, 100, while rows 1 and 2
// keep "1" and "10".
TEST_F(RowOps, SortUsesCompareFunctionAndStaysInRange) {
    const QStringList numbers{"10", "9", "100", "1", "55", "3", "7", "2", "8"};
    for (int r = 1; r <= 9; ++r)
        grid.setCells(1, r, numbers[r - 1]);
    grid.sortRows(1, 1, 9);
    EXPECT_EQ(column1().first(), QStringLiteral("1"));
    EXPECT_EQ(column1()[1], QStringLiteral("10")); // byte-wise
    grid.setCompareRow([this](int c, int a, int b) {
        const int x = grid.cells(c, a).toInt();
        const int y = grid.cells(c, b).toInt();
        return x < y ? rel_less : (x == y ? rel_equal : rel_greater);
    });
    grid.sortRows(1, 3, 9); // rows 1 and 2 stay
    EXPECT_EQ(column1(), (QStringList{"1", "10", "2", "3", "7", "8", "9", "55", "100"}));
    // With a compare that is always less and a range running past both ends, the test expects only
    // that the row count stays 10.
    grid.setCompareRow([](int, int, int) { return rel_less; }); // not an order at all
    grid.sortRows(1, 0, 50);
    EXPECT_EQ(grid.rowCount(), 10);
}

// Row 4 gets e, d, c, b, a in columns 1..5. After sorting, column 1 ("e") and its right alignment
// end up at column 5, along with that column's "r1" in row 1.
TEST_F(RowOps, SortColumnsOnARow) {
    for (int c = 1; c <= 5; ++c)
        grid.setCells(c, 4, QString(QChar(u'e' - c + 1)));
    grid.setAlignmentAt(FormatTarget::column(1), alRight); // column "e"
    grid.sortCols(4, 1, 5);
    for (int c = 1; c <= 5; ++c)
        EXPECT_EQ(grid.cells(c, 4), QString(QChar(u'a' + c - 1)));
    EXPECT_EQ(grid.alignmentAt(FormatTarget::column(5)), alRight);
    EXPECT_EQ(grid.cells(5, 1), QStringLiteral("r1")); // whole columns moved
}

TEST_F(RowOps, ShrinkingAndDeletingDropLines) {
    grid.setBrushAt(FormatTarget::line(9), Qt::red);
    grid.setCurrentCell(1, 9);
    // Rows after 3 move up, and current row 9 becomes 8. Shrinking to 5 rows puts the current row
    // on row 4 and drops the red line format. Regrown rows are blank.
    grid.deleteRow(3);
    EXPECT_EQ(grid.rowCount(), 9);
    expectRow(3, QStringLiteral("r4"));
    EXPECT_EQ(grid.row(), 8);
    grid.setRowCount(5);
    EXPECT_EQ(grid.row(), 4);
    EXPECT_TRUE(grid.formats().rows().empty());
    grid.setRowCount(9);
    expectRow(6, QString());
}

} // namespace
} // namespace ktr::test
