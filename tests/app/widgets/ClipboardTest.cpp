/*
 * Tests the grid's clipboard part: copying a block as text, pasting text into a block or from the
 * current cell, and the editable-only limit. It also checks the Ctrl+Insert, Shift+Insert and
 * Shift+Delete keys. In the copied text every field ends in a tab and every row ends in CR LF.
 * Pasting splits the text into fields at tabs and into lines at line breaks, and writes them into
 * cells left to right and top to bottom. The Clipboard fixture fills the normal cells with a
 * marker, so any expectation can tell untouched cells from written or emptied ones.
 */
#include "GridFixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <vector>

namespace ktr::test {
namespace {

const QString kKeep = QStringLiteral("k");

class Clipboard : public GridFixture {
protected:
    // Both loops start at 1, so the fixed row and column 0 keep no marker.
    void SetUp() override {
        GridFixture::SetUp();
        for (int r = 1; r < grid.rowCount(); ++r)
            for (int c = 1; c < grid.colCount(); ++c)
                grid.setCells(c, r, kKeep);
    }
    // Built from two corner points, so both corners are inside: block(1,1,2,2) covers 2x2 cells,
    // with x as the column and y as the row.
    static QRect block(int left, int top, int right, int bottom) {
        return QRect(QPoint(left, top), QPoint(right, bottom));
    }
};

// The empty cell (2,2) still adds its tab, so every row has the same number of separators.
TEST_F(Clipboard, CopyGivesEachRowAsTabTerminatedFieldsAndCrLf) {
    grid.setCells(1, 1, QStringLiteral("a"));
    grid.setCells(2, 1, QStringLiteral("b"));
    grid.setCells(1, 2, QStringLiteral("c"));
    grid.setCells(2, 2, QString());
    grid.setSelection(block(1, 1, 2, 2));
    key(Qt::Key_Insert, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("a\tb\t\r\nc\t\t\r\n"));
}

// An invalid QRect copies every cell, fixed ones included. In this 2x2 grid only (0,0)="h" and
// (1,1)="k" hold text, and each empty cell still adds a tab.
TEST_F(Clipboard, CopyWithoutValidBlockTakesWholeGrid) {
    grid.setRowCount(2);
    grid.setColCount(2);
    grid.setCells(0, 0, QStringLiteral("h"));
    EXPECT_EQ(grid.clipboard().blockText(QRect()), QStringLiteral("h\t\t\r\n\tk\t\r\n"));
}

// rowCount and colCount are the sizes expected after the paste. They keep the defaults unless a
// case makes the grid grow.
struct PasteCase {
    const char* name;
    QRect block;
    QString text;
    std::vector<std::pair<QPoint, QString>> expected;
    int rowCount = 10;
    int colCount = 6;
};

// A block caps how many fields and lines are used, and anything beyond it is dropped. An empty
// field empties its cell, and the tab that ends a copied row does not add a field. A block
// reaching past the last row adds rows up to its bottom (rows 9..11 need 12 rows, and "d" is
// dropped). An invalid block starts at the current cell and uses every field.
TEST_F(Clipboard, PasteFillsBlockFieldByFieldAndLineByLine) {
    const auto cell = [](int c, int r, const char* text) {
        return std::pair{QPoint(c, r), QString::fromUtf8(text)};
    };
    const std::vector<PasteCase> cases{
        {"three fields into two columns",
         block(1, 1, 2, 3),
         "x\ty\tz",
         {cell(1, 1, "x"), cell(2, 1, "y"), cell(3, 1, "k")}},
        {"more lines than rows",
         block(1, 1, 2, 2),
         "a\r\nb\r\nc\r\n",
         {cell(1, 1, "a"), cell(1, 2, "b"), cell(1, 3, "k"), cell(2, 1, "k")}},
        {"one-cell block",
         block(2, 2, 2, 2),
         "p\tq\r\nr\ts",
         {cell(2, 2, "p"), cell(3, 2, "k"), cell(2, 3, "k")}},
        {"empty field empties its cell",
         block(1, 1, 3, 1),
         "\tz",
         {cell(1, 1, ""), cell(2, 1, "z"), cell(3, 1, "k")}},
        {"copied form: trailing tab adds no field",
         block(1, 1, 3, 2),
         "a\tb\t\r\n",
         {cell(1, 1, "a"), cell(2, 1, "b"), cell(3, 1, "k"), cell(1, 2, "k")}},
        {"rows added inside the block",
         block(1, 9, 1, 11),
         "a\nb\nc\nd",
         {cell(1, 9, "a"), cell(1, 10, "b"), cell(1, 11, "c")},
         12},
        {"open-ended from the current cell",
         QRect(),
         "a\tb\tc",
         {cell(1, 1, "a"), cell(2, 1, "b"), cell(3, 1, "c")}},
    };
    // SetUp runs again and the row count and current cell are reset, so each case starts from the
    // same grid, even when the one before it grew the grid.
    for (const PasteCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        grid.setRowCount(10);
        grid.setCurrentCell(1, 1);
        grid.clipboard().pasteText(c.block, c.text);
        for (const auto& [at, text] : c.expected)
            EXPECT_EQ(grid.cells(at.x(), at.y()), text) << at.x() << "," << at.y();
        EXPECT_EQ(grid.rowCount(), c.rowCount);
        EXPECT_EQ(grid.colCount(), c.colCount);
    }
}

// From (5,9) the two fields need columns 5 and 6 and the two lines need rows 9 and 10, so the grid
// grows to 7 columns and 11 rows.
TEST_F(Clipboard, OpenEndedPasteAddsColumns) {
    grid.setCurrentCell(5, 9);
    grid.clipboard().pasteText(QRect(), QStringLiteral("a\tb\r\nc"));
    EXPECT_EQ(grid.colCount(), 7);
    EXPECT_EQ(grid.rowCount(), 11);
    EXPECT_EQ(grid.cells(6, 9), QStringLiteral("b"));
    EXPECT_EQ(grid.cells(5, 10), QStringLiteral("c"));
}

// The clipboard holds 3x3 fields but the selection is 2x2, so only "1 2 / 4 5" land. Copying the
// wider block 1..4 shows that every cell around it kept its marker.
TEST_F(Clipboard, ShiftInsertPastesIntoSelection) {
    QGuiApplication::clipboard()->setText(QStringLiteral("1\t2\t3\r\n4\t5\t6\r\n7\t8\t9\r\n"));
    grid.setSelection(block(2, 2, 3, 3));
    key(Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(grid.clipboard().blockText(block(1, 1, 4, 4)),
              QStringLiteral("k\tk\tk\tk\t\r\nk\t1\t2\tk\t\r\nk\t4\t5\tk\t\r\nk\tk\tk\tk\t\r\n"));
}

// The handler runs during Shift+Delete and already finds the block copied and (1,1) emptied, so
// the cut happens before keyDown fires. It also fires for the Shift press alone, which the key
// check skips.
TEST_F(Clipboard, ShiftDeleteCutsFirstThenReachesKeyDown) {
    grid.setSelection(block(1, 1, 1, 2));
    bool sawKey = false;
    QObject::connect(&grid, &TextGrid::keyDown, [&](QKeyEvent* e, bool&) {
        if (e->key() != Qt::Key_Delete)
            return; // the Shift key itself
        sawKey = true;
        EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("k\t\r\nk\t\r\n"));
        EXPECT_EQ(grid.cells(1, 1), QString());
    });
    key(Qt::Key_Delete, Qt::ShiftModifier);
    EXPECT_TRUE(sawKey);
    EXPECT_EQ(grid.cells(1, 2), QString());
    EXPECT_EQ(grid.cells(2, 1), kKeep);
}

// With the limit on, both the paste and the cut pass over (1,1), so it keeps "a". (2,1) first gets
// "y" from the paste, and the cut then empties it.
TEST_F(Clipboard, EditableOnlyLimitSparesReadOnlyCells) {
    grid.style().setEditableAt(FormatTarget::cell(1, 1), CellEditable::No);
    grid.clipboard().pasteText(block(1, 1, 2, 1), QStringLiteral("a\tb"));
    EXPECT_EQ(grid.cells(1, 1), QStringLiteral("a")); // the limit is off by default
    grid.clipboard().setEditableOnly(true);
    grid.clipboard().pasteText(block(1, 1, 2, 1), QStringLiteral("x\ty"));
    grid.clipboard().cut(block(1, 1, 2, 1));
    EXPECT_EQ(grid.cells(1, 1), QStringLiteral("a"));
    EXPECT_EQ(grid.cells(2, 1), QString());
}

} // namespace
} // namespace ktr::test
