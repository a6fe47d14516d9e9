/*
 * Tests the grid's input events by logging every signal, with its coordinates and the current cell
 * at the moment it fires. Each log line therefore shows whether a signal came before or after the
 * current cell moved. The allow, consumeKeys and consumeWheel flags are written back through the
 * signals' bool references, so a test can veto a move or swallow a key or wheel turn. take() hands
 * over the log and empties it between steps.
 */
#include "GridFixture.h"

#include <QKeyEvent>
#include <QScrollBar>
#include <QWheelEvent>
#include <string>
#include <vector>

namespace ktr::test {
namespace {

// Records the grid's events in order, each with the current cell at that moment.
class Events : public GridFixture {
protected:
    void SetUp() override {
        GridFixture::SetUp();
        // Builds e.g. "select 1,2 cur 1,1" for a request to move to (1, 2) while (1, 1) is
        // current.
        const auto at = [this](const char* what, int c, int r) {
            return std::string(what) + " " + std::to_string(c) + "," + std::to_string(r) + " cur " +
                   std::to_string(grid.col()) + "," + std::to_string(grid.row());
        };
        // The handler's answer goes back through a; false vetoes the move.
        QObject::connect(&grid, &TextGrid::selectCell, [=, this](int c, int r, bool& a) {
            log.push_back(at("select", c, r));
            a = allow;
        });
        QObject::connect(&grid, &TextGrid::cellPressed, [=, this](int c, int r, Qt::MouseButton) {
            log.push_back(at("press", c, r));
        });
        QObject::connect(&grid, &TextGrid::cellActivated,
                         [=, this](int c, int r) { log.push_back(at("activate", c, r)); });
        QObject::connect(&grid, &TextGrid::doubleClicked,
                         [=, this](int c, int r) { log.push_back(at("double", c, r)); });
        QObject::connect(&grid, &TextGrid::fixedColClick,
                         [this](int c) { log.push_back("fixedCol " + std::to_string(c)); });
        QObject::connect(&grid, &TextGrid::fixedRowClick,
                         [this](int r) { log.push_back("fixedRow " + std::to_string(r)); });
        QObject::connect(&grid, &TextGrid::keyDown, [=, this](QKeyEvent* e, bool& h) {
            // Logs 1 for Key_Down and 0 for any other key, always with row 0, so the entry shows
            // only which key arrived.
            log.push_back(at("keyDown", e->key() == Qt::Key_Down ? 1 : 0, 0));
            // A true h tells the grid the key is handled, which stops navigation and the keyPress
            // signal.
            h = consumeKeys;
        });
        QObject::connect(&grid, &TextGrid::keyPress, [this](QString& text) {
            log.push_back("keyPress " + text.toStdString());
        });
        QObject::connect(&grid, &TextGrid::mouseWheel, [=, this](QWheelEvent*, bool& h) {
            log.push_back(at("wheel", 0, 0));
            h = consumeWheel;
        });
    }

    // Sends a vertical wheel turn of delta units, at the centre of cell (2, 2), straight to the
    // viewport; 120 units is one notch.
    void wheel(int delta) {
        const QPointF pos = grid.cellRect(2, 2).center();
        QWheelEvent event(pos, grid.viewport()->mapToGlobal(pos), QPoint(), QPoint(0, delta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(grid.viewport(), &event);
    }
    using Log = std::vector<std::string>;
    // Returns the log so far and leaves it empty for the next step.
    Log take() { return std::exchange(log, {}); }

    Log log;
    // Answer returned to selectCell; false refuses the move.
    bool allow = true;
    bool consumeKeys = false;
    bool consumeWheel = false;
};

// Down from (1, 1) raises select while (1, 1) is still current, then activate once the move is
// done. When select is refused, Right gets no activate and the column stays 1.
TEST_F(Events, KeyMoveRaisesSelectCellBeforeMovingThenActivates) {
    key(Qt::Key_Down);
    EXPECT_EQ(take(), (Log{"keyDown 1,0 cur 1,1", "select 1,2 cur 1,1", "activate 1,2 cur 1,2"}));
    allow = false;
    key(Qt::Key_Right);
    EXPECT_EQ(take(), (Log{"keyDown 0,0 cur 1,2", "select 2,2 cur 1,2"}));
    EXPECT_EQ(grid.col(), 1);
}

// A consumed key raises neither select nor keyPress. Once keys pass again, clicking A without
// Shift gives keyPress with the text "a".
TEST_F(Events, KeyDownCanConsumeTheKeyBeforeNavigation) {
    consumeKeys = true;
    key(Qt::Key_Down);
    key(Qt::Key_A);
    EXPECT_EQ(take(), (Log{"keyDown 1,0 cur 1,1", "keyDown 0,0 cur 1,1"}));
    EXPECT_EQ(grid.row(), 1);
    consumeKeys = false;
    key(Qt::Key_A);
    EXPECT_EQ(take(), (Log{"keyDown 0,0 cur 1,1", "keyPress a"}));
}

// A move into fixed column 0 fails, and so does a move to the cell that is already current.
// Neither logs anything.
TEST_F(Events, ProgramMoveTakesTheSamePathAndIgnoresFixedCells) {
    EXPECT_TRUE(grid.setCurrentCell(3, 4));
    EXPECT_EQ(take(), (Log{"select 3,4 cur 1,1", "activate 3,4 cur 3,4"}));
    EXPECT_FALSE(grid.setCurrentCell(0, 4));
    EXPECT_FALSE(grid.setCurrentCell(3, 4)); // already there
    EXPECT_TRUE(take().empty());
}

// A second click on the current cell skips select but still activates. A refused click activates
// the cell that stayed current, (2, 3).
TEST_F(Events, EveryClickOnACellActivatesItAtRelease) {
    click(2, 3);
    EXPECT_EQ(take(), (Log{"press 2,3 cur 1,1", "select 2,3 cur 1,1", "activate 2,3 cur 2,3"}));
    click(2, 3);
    EXPECT_EQ(take(), (Log{"press 2,3 cur 2,3", "activate 2,3 cur 2,3"}));
    allow = false;
    click(4, 4);
    EXPECT_EQ(take(), (Log{"press 4,4 cur 2,3", "select 4,4 cur 2,3", "activate 2,3 cur 2,3"}));
}

// Fixed cells raise press and then their fixed events, never select or activate. The corner cell
// (0, 0) raises both fixed events.
TEST_F(Events, ClickOnFixedCellRaisesFixedEventsOnly) {
    click(0, 3);
    click(2, 0);
    click(0, 0);
    EXPECT_EQ(take(), (Log{"press 0,3 cur 1,1", "fixedCol 0", "press 2,0 cur 1,1", "fixedRow 0",
                           "press 0,0 cur 1,1", "fixedCol 0", "fixedRow 0"}));
}

TEST_F(Events, DoubleClickIsOneClickAndOneDoubleClick) {
    // The window system's order: press, release, press, double click, release.
    const QPoint at = grid.cellRect(5, 2).center();
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, at);
    QTest::mousePress(grid.viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(grid.viewport(), Qt::LeftButton, {}, at);
    const Log events = take();
    // Two presses, yet the cell is activated only once, and the double click comes last.
    EXPECT_EQ(std::count(events.begin(), events.end(), "activate 5,2 cur 5,2"), 1);
    EXPECT_EQ(events.back(), "double 5,2 cur 5,2");
}

// A negative delta moves down a row: (3, 2) to (3, 3). Half notches add up: after 120 the row is
// 2, one 60 leaves it there, and a second 60 moves it to 1. Row 1 and row 9 are the ends, and a
// consumed turn moves nothing.
TEST_F(Events, WheelMovesCurrentRowByOneNotch) {
    grid.setCurrentCell(3, 2);
    take();
    wheel(-120);
    EXPECT_EQ(take(), (Log{"wheel 0,0 cur 3,2", "select 3,3 cur 3,2", "activate 3,3 cur 3,3"}));
    wheel(120);
    wheel(60); // half a notch: nothing yet
    EXPECT_EQ(grid.row(), 2);
    wheel(60);
    EXPECT_EQ(grid.row(), 1);
    wheel(120); // first row: no move
    EXPECT_EQ(grid.row(), 1);
    grid.setCurrentCell(3, 9);
    take();
    wheel(-120); // last row: no move
    EXPECT_EQ(take(), (Log{"wheel 0,0 cur 3,9"}));
    consumeWheel = true;
    wheel(120);
    EXPECT_EQ(grid.row(), 9);
}

// Each case starts where the one before ended. End goes to column 5, PageDown moves down by the
// visible row count, Ctrl+End goes to (5, 39), Left goes to column 4, Ctrl+Home goes to (1, 1),
// and Up on row 1 stays put.
TEST_F(Events, NavigationKeys) {
    grid.setRowCount(40);
    struct Case {
        int key;
        Qt::KeyboardModifiers mods;
        QPoint expected;
    };
    const int page = grid.visibleRowCount();
    // A page of 1 would make PageDown look the same as Down.
    ASSERT_GT(page, 1);
    for (const Case& c :
         {Case{Qt::Key_End, {}, {5, 1}}, Case{Qt::Key_Home, {}, {1, 1}},
          Case{Qt::Key_PageDown, {}, {1, 1 + page}}, Case{Qt::Key_PageUp, {}, {1, 1}},
          Case{Qt::Key_End, Qt::ControlModifier, {5, 39}}, Case{Qt::Key_Left, {}, {4, 39}},
          Case{Qt::Key_Home, Qt::ControlModifier, {1, 1}}, Case{Qt::Key_Up, {}, {1, 1}}}) {
        key(c.key, c.mods);
        EXPECT_EQ(QPoint(grid.col(), grid.row()), c.expected) << c.key;
    }
}

// Shift moves extend from the anchor (1, 1) to (2, 2). A plain Down collapses the selection to (2,
// 3). Without RangeSelect, Shift only moves.
TEST_F(Events, ShiftExtendsSelectionFromAnchor) {
    key(Qt::Key_Right, Qt::ShiftModifier);
    key(Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(grid.selection(), QRect(QPoint(1, 1), QPoint(2, 2)));
    key(Qt::Key_Down);
    EXPECT_EQ(grid.selection(), QRect(QPoint(2, 3), QPoint(2, 3)));
    grid.setOption(GridOption::RangeSelect, false);
    key(Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(grid.selection(), QRect(QPoint(2, 4), QPoint(2, 4)));
}

// With 100 rows, row 50 starts out of view, so its rect is empty. After the move the rect lies
// inside the viewport, and the fixed row still sits at the top while row 1 has scrolled out. The
// scroll bar value equals topRow, and a point left of every cell gives (-1, -1).
TEST_F(Events, MovingOutOfViewScrollsAndCellRectsFollow) {
    grid.setRowCount(100);
    int scrolled = 0;
    QObject::connect(&grid, &TextGrid::topLeftChanged, [&] { ++scrolled; });
    EXPECT_TRUE(grid.cellRect(1, 50).isEmpty());
    grid.setCurrentCell(1, 50);
    EXPECT_GT(scrolled, 0);
    const QRect rect = grid.cellRect(1, 50);
    ASSERT_FALSE(rect.isEmpty());
    EXPECT_LE(rect.bottom(), grid.viewport()->height());
    EXPECT_EQ(grid.cellAt(rect.center()), QPoint(1, 50));
    EXPECT_EQ(grid.cellRect(1, 0).top(), 0); // the fixed row stays
    EXPECT_TRUE(grid.cellRect(1, 1).isEmpty());
    EXPECT_EQ(grid.verticalScrollBar()->value(), grid.topRow());
    grid.verticalScrollBar()->setValue(1);
    EXPECT_EQ(grid.topRow(), 1);
    EXPECT_EQ(grid.cellAt(QPoint(-5, 5)), QPoint(-1, -1));
}

// Columns 0 to 4 are 60 pixels each, making 300. One grid line per column adds 6 lines, and the
// last column takes the rest; with 3-pixel lines that is width - 300 - 18.
TEST_F(Events, AutoAdjustLastColFillsClientWidth) {
    grid.setAutoAdjustLastCol(true);
    const int others = 5 * 60;
    EXPECT_EQ(grid.colWidth(5), grid.viewport()->width() - others - 6 * grid.gridLineWidth());
    grid.setGridLineWidth(3);
    EXPECT_EQ(grid.colWidth(5), grid.viewport()->width() - others - 6 * 3);
}

// Dragging the right edge of column 2's header 25 pixels to the right gives 60 + 25 = 85. The
// press on the edge does not move the current cell.
TEST_F(Events, ColumnSizingByDraggingTheFixedRowEdge) {
    grid.setOption(GridOption::ColSizing);
    int changes = 0;
    QObject::connect(&grid, &TextGrid::colWidthsChanged, [&] { ++changes; });
    const QRect header = grid.cellRect(2, 0);
    const QPoint edge(header.right() + 1, header.center().y());
    QTest::mousePress(grid.viewport(), Qt::LeftButton, {}, edge);
    QTest::mouseMove(grid.viewport(), edge + QPoint(25, 0));
    QTest::mouseRelease(grid.viewport(), Qt::LeftButton, {}, edge + QPoint(25, 0));
    EXPECT_EQ(grid.colWidth(2), 85);
    EXPECT_GT(changes, 0);
    EXPECT_EQ(grid.col(), 1); // no cell was selected
}

// Thumb tracking is off by default and turns on with redraw-while-scroll.
TEST_F(Events, RedrawWhileScrollTracksTheThumb) {
    EXPECT_FALSE(grid.verticalScrollBar()->hasTracking());
    grid.setRedrawWhileScroll(true);
    EXPECT_TRUE(grid.verticalScrollBar()->hasTracking());
}

} // namespace
} // namespace ktr::test
