/*
 * Drives TextGrid's in-place cell editor with real key presses and checks how it opens, validates,
 * accepts, cancels and walks on to the next cell after Enter or Tab. The CellEditing fixture puts
 * a 4x4 grid and a line edit in one shown, active window, so focus has somewhere to go when it
 * leaves the grid. It fills each normal cell and records every edit signal in log as a "kind
 * c,r=text" string. Tests read and clear that log with take(), which checks the order of the
 * signals as well as the text each one saw. The accept flag decides what validateEdit answers, so
 * a test can refuse an edit, and EnterOnLastCell reruns one scenario for each AfterLastCell value.
 */
#include "app/widgets/CellEditor.h"

#include "app/widgets/TextGrid.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace ktr::test {
namespace {

// An editing grid with normal cells (1..3, 1..3), followed in the window by a line edit.
class CellEditing : public ::testing::Test {
protected:
    // Editing must be switched on before a test can open an editor, and select-edit-text is off so
    // the editor opens with the cursor in the text rather than with all of it selected. The window
    // is shown and activated before setFocus, because Qt gives keyboard focus only to widgets in
    // the active window, and keyClick and hasFocus rely on it.
    void SetUp() override {
        auto* layout = new QVBoxLayout(&window);
        grid = new TextGrid(&window);
        after = new QLineEdit(&window);
        layout->addWidget(grid);
        layout->addWidget(after);
        grid->setColCount(4);
        grid->setRowCount(4);
        grid->setDefaultColWidth(60);
        grid->setDefaultRowHeight(22);
        grid->setOption(GridOption::Editing);
        grid->editing().setSelectEditText(false);
        window.resize(400, 300);
        window.show();
        QApplication::setActiveWindow(&window);
        grid->setFocus();
        // Each cell gets its column digit followed by its row digit, so cell (2,1) holds "21" and
        // cell (3,2) holds "32".
        for (int r = 1; r < 4; ++r)
            for (int c = 1; c < 4; ++c)
                grid->setCells(c, r, QString::number(c * 10 + r));
        // Each handler reads the cell at the moment the signal fires, so "before" and "cancel"
        // show the stored text and "validate" and "after" show what was typed.
        QObject::connect(grid, &TextGrid::beforeEdit,
                         [this](int c, int r) { log.push_back("before " + cell(c, r)); });
        QObject::connect(grid, &TextGrid::afterEdit,
                         [this](int c, int r) { log.push_back("after " + cell(c, r)); });
        QObject::connect(grid, &TextGrid::cancelEdit,
                         [this](int c, int r) { log.push_back("cancel " + cell(c, r)); });
        // ok is passed by reference, so the value of accept at the moment Enter is pressed decides
        // whether the grid takes the edit.
        QObject::connect(grid, &TextGrid::validateEdit, [this](int c, int r, bool& ok) {
            log.push_back("validate " + cell(c, r));
            ok = accept;
        });
    }
    // Builds the log format: column, row and current text, for example "1,1=11".
    std::string cell(int c, int r) const {
        return std::to_string(c) + "," + std::to_string(r) + "=" + grid->cells(c, r).toStdString();
    }
    CellEditor* editor() const { return grid->editing().editor(); }
    // Keys go to the editor widget, not the grid, so these tests exercise the editor's own key
    // handling. The int parameter lets callers pass Qt::Key_* values directly.
    void editorKey(int k, Qt::KeyboardModifiers mods = {}) {
        QTest::keyClick(editor(), static_cast<Qt::Key>(k), mods);
    }
    // x is the column and y is the row, which matches the (col, row) order of setCurrentCell.
    QPoint current() const { return {grid->col(), grid->row()}; }
    using Log = std::vector<std::string>;
    // Returns what has been logged so far and leaves the log empty, so later checks see only the
    // new entries.
    Log take() { return std::exchange(log, {}); }

    Log log; // outlives the window, whose destruction may still report
    // Starts out true, so edits are accepted unless a test clears it.
    bool accept = true;
    QWidget window;
    TextGrid* grid = nullptr;
    QLineEdit* after = nullptr;
};

// The column-2 alignment and the row-1 brush both reach cell (2,1), so the editor takes the cell's
// effective format, and it covers exactly the cell's rectangle.
TEST_F(CellEditing, OpensOverTheCellWithItsEffectiveLook) {
    grid->style().setAlignmentAt(FormatTarget::column(2), CellAlignment::Right);
    grid->style().setBrushAt(FormatTarget::line(1), Qt::yellow);
    grid->setCurrentCell(2, 1);
    QTest::keyClick(grid, Qt::Key_F2);
    ASSERT_TRUE(grid->editing().isOpen());
    EXPECT_EQ(take(), (Log{"before 2,1=21"}));
    EXPECT_EQ(editor()->geometry(), grid->cellRect(2, 1));
    EXPECT_EQ(editor()->text(), QStringLiteral("21"));
    EXPECT_FALSE(editor()->textCursor().hasSelection());
    EXPECT_EQ(editor()->palette().color(QPalette::Base), QColor(Qt::yellow));
    EXPECT_EQ(editor()->document()->defaultTextOption().alignment(), Qt::AlignRight);
}

// The current cell starts at (1,1), so the first open is refused because of the cell's own record.
// The second is refused only because the Editing option is off.
TEST_F(CellEditing, OpensOnlyWithEditingOnEditableCells) {
    grid->style().setEditableAt(FormatTarget::cell(1, 1), CellEditable::No);
    EXPECT_FALSE(grid->editing().open());
    grid->setCurrentCell(2, 1);
    grid->setOption(GridOption::Editing, false);
    EXPECT_FALSE(grid->editing().open());
    grid->setOption(GridOption::Editing);
    EXPECT_TRUE(grid->editing().open());
}

// Each Enter runs validation again, so the refused attempt and the accepted one each log a
// "validate" line, and only the accepted one goes on to "after".
TEST_F(CellEditing, EnterValidatesThenAccepts) {
    grid->editing().open();
    QTest::keyClicks(editor(), QStringLiteral("x"));
    accept = false;
    editorKey(Qt::Key_Return);
    EXPECT_TRUE(grid->editing().isOpen()); // refused: stays for a correction
    accept = true;
    editorKey(Qt::Key_Return);
    EXPECT_FALSE(grid->editing().isOpen());
    EXPECT_EQ(take(),
              (Log{"before 1,1=11", "validate 1,1=11x", "validate 1,1=11x", "after 1,1=11x"}));
}

// The "cancel" entry already shows "11" rather than "11zz", so the typed text is gone by the time
// the signal fires.
TEST_F(CellEditing, EscapePutsRememberedTextBack) {
    grid->editing().open();
    QTest::keyClicks(editor(), QStringLiteral("zz"));
    editorKey(Qt::Key_Escape);
    EXPECT_FALSE(grid->editing().isOpen());
    EXPECT_EQ(take(), (Log{"before 1,1=11", "cancel 1,1=11"}));
}

// A printable key pressed in the grid opens the editor with that character in place of the cell's
// "11". Without Shift it arrives as lowercase "q".
TEST_F(CellEditing, TypingInTheGridStartsEditingWithTheCharacter) {
    QTest::keyClick(grid, Qt::Key_Q);
    ASSERT_TRUE(grid->editing().isOpen());
    EXPECT_EQ(editor()->text(), QStringLiteral("q"));
}

// Moving the current cell goes through the same validate-then-after path as Enter. Nothing is
// cancelled.
TEST_F(CellEditing, LeavingTheCellAccepts) {
    grid->editing().open();
    QTest::keyClicks(editor(), QStringLiteral("5"));
    grid->setCurrentCell(3, 3);
    EXPECT_FALSE(grid->editing().isOpen());
    EXPECT_EQ(take(), (Log{"before 1,1=11", "validate 1,1=115", "after 1,1=115"}));
}

// In multiline mode Return inserts a line break at the end of "11", Up only moves the cursor, and
// Escape leaves the editor open. The current cell never changes.
TEST_F(CellEditing, MultilineKeepsEnterAndArrowsInTheEditor) {
    grid->editing().setEditMultiline(true);
    grid->editing().open();
    editorKey(Qt::Key_Return);
    editorKey(Qt::Key_Up);
    editorKey(Qt::Key_Escape);
    EXPECT_TRUE(grid->editing().isOpen());
    EXPECT_EQ(editor()->text(), QStringLiteral("11\n"));
    EXPECT_EQ(current(), QPoint(1, 1));
}

// Indexed by the integer value of AfterLastCell, so the test names are right only while the enum
// values run 0..3 in this order.
constexpr const char* kLastCellNames[] = {"addLine", "stop", "startOver", "leaveGrid"};

// rowCount is the grid's row count expected after Enter, which starts at 4.
struct LastCellCase {
    AfterLastCell last;
    QPoint expected; // current cell afterwards
    bool editing;    // editor open afterwards
    int rowCount;
};

class EnterOnLastCell : public CellEditing, public ::testing::WithParamInterface<LastCellCase> {};

// (3,3) is the last normal cell of the default walk, so with auto-edit-next-cell on, Enter runs
// out of cells and AfterLastCell alone decides what happens.
TEST_P(EnterOnLastCell, FollowsAfterLastCellEdit) {
    const LastCellCase& c = GetParam();
    grid->editing().setAutoEditNextCell(true);
    grid->editing().setAfterLastCellEdit(c.last);
    grid->setCurrentCell(3, 3);
    grid->editing().open();
    editorKey(Qt::Key_Return);
    EXPECT_EQ(current(), c.expected);
    EXPECT_EQ(grid->editing().isOpen(), c.editing);
    EXPECT_EQ(grid->rowCount(), c.rowCount);
    // Leaving the grid passes focus to the next widget in the window, the line edit.
    if (c.last == AfterLastCell::LeaveGrid) {
        EXPECT_TRUE(after->hasFocus());
    }
    // The added row is row 4 and arrives empty.
    if (c.last == AfterLastCell::AddLine) {
        EXPECT_EQ(grid->cells(1, 4), QString());
    }
}

// AddLine grows 4 rows to 5 and keeps editing at (1,4). StartOver reopens at (1,1). Stop and
// LeaveGrid both stay on (3,3) with the editor closed.
INSTANTIATE_TEST_SUITE_P(AllCases, EnterOnLastCell,
                         ::testing::Values(LastCellCase{AfterLastCell::AddLine, {1, 4}, true, 5},
                                           LastCellCase{AfterLastCell::Stop, {3, 3}, false, 4},
                                           LastCellCase{AfterLastCell::StartOver, {1, 1}, true, 4},
                                           LastCellCase{
                                               AfterLastCell::LeaveGrid, {3, 3}, false, 4}),
                         [](const ::testing::TestParamInfo<LastCellCase>& info) {
                             return std::string(kLastCellNames[static_cast<int>(info.param.last)]);
                         });

// DownRight from (1,1) would go to (1,2). That cell is not editable, so the walk passes it and
// opens the editor at (1,3).
TEST_F(CellEditing, AutoEditNextCellSkipsCellsThatAreNotEditable) {
    grid->editing().setAutoEditNextCell(true);
    grid->editing().setNextCellEdit(WalkDirection::DownRight);
    grid->style().setEditableAt(FormatTarget::cell(1, 2), CellEditable::No);
    grid->editing().open();
    editorKey(Qt::Key_Return);
    EXPECT_EQ(current(), QPoint(1, 3));
    EXPECT_TRUE(grid->editing().isOpen());
}

// With the Tabs option on, Tab walks like the next-cell walk but skips columns that are not tab
// stops. Backtab walks the opposite way, so from (1,2) it goes back to (3,1) and again skips
// column 2.
TEST_F(CellEditing, TabWalksNextCellTabAndShiftTabTheOpposite) {
    grid->setOption(GridOption::Tabs);
    grid->editing().setTabStop(2, false);
    QTest::keyClick(grid, Qt::Key_Tab);
    EXPECT_EQ(current(), QPoint(3, 1)); // column 2 is no tab stop
    QTest::keyClick(grid, Qt::Key_Tab);
    EXPECT_EQ(current(), QPoint(1, 2));
    QTest::keyClick(grid, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(current(), QPoint(3, 1));

    // Tab inside an open editor moves to the next cell and keeps editing, and the cell keeps "31".
    grid->editing().open();
    editorKey(Qt::Key_Tab); // never typed into the text
    EXPECT_EQ(grid->cells(3, 1), QStringLiteral("31"));
    EXPECT_EQ(current(), QPoint(1, 2));
    EXPECT_TRUE(grid->editing().isOpen());

    grid->setCurrentCell(3, 3);
    QTest::keyClick(grid, Qt::Key_Tab); // AfterLastCell::StartOver by default
    EXPECT_EQ(current(), QPoint(1, 1));
}

} // namespace
} // namespace ktr::test
