#pragma once

#include <QPoint>
#include <optional>

namespace ktr {

// Direction of the walk from cell to cell: the first word is the primary move, the second the
// move taken when the primary one leaves the non-fixed area. Opposite directions are four apart.
enum class WalkDirection : int {
    RightDown,
    DownRight,
    LeftDown,
    DownLeft,
    LeftUp,
    UpLeft,
    RightUp,
    UpRight
};

// What happens when the walk runs past its last cell: a new row or column is added there, the
// walk stops, starts over at its first cell, or focus leaves the grid.
enum class AfterLastCell : int { AddLine, Stop, StartOver, LeaveGrid };

// The shape the walk runs over (cells are QPoint(column, row)).
struct WalkArea {
    int colCount = 0;
    int rowCount = 0;
    int fixedCols = 0;
    int fixedRows = 0;

    int firstCol() const { return fixedCols; }
    int lastCol() const { return colCount - 1; }
    int firstRow() const { return fixedRows; }
    int lastRow() const { return rowCount - 1; }
    bool isEmpty() const { return colCount <= fixedCols || rowCount <= fixedRows; }
};

// RightDown and LeftUp, DownRight and UpLeft, LeftDown and RightUp, DownLeft and UpRight.
WalkDirection oppositeDirection(WalkDirection d);

// The cell after `from` in direction `d`, or nothing when the walk has run out.
std::optional<QPoint> nextCell(const WalkArea& area, QPoint from, WalkDirection d);

// Where StartOver restarts: the corner the walk's two moves start from (top left for RightDown
// and DownRight, bottom right for LeftUp and UpLeft, and so on).
QPoint firstCellOfWalk(const WalkArea& area, WalkDirection d);

// AddLine: the row or column to insert where the walk ran out, and the cell to continue in
// (in the grid after the insertion).
struct WalkGrowth {
    bool insertRow = true; // false: insert a column
    int index = 0;
    QPoint next;
};
WalkGrowth growthForWalk(const WalkArea& area, WalkDirection d);

} // namespace ktr
