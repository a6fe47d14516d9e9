#pragma once

#include <QPoint>
#include <optional>

namespace ktr {

// Direction of the walk from cell to cell: the first word is the primary move, the second the
// move taken when the primary one leaves the non-fixed area. Values are stored form values.
enum T_nextcell : int {
    nc_rightdown = 0,
    nc_downright = 1,
    nc_leftdown = 2,
    nc_downleft = 3,
    nc_leftup = 4,
    nc_upleft = 5,
    nc_rightup = 6,
    nc_upright = 7
};

// What happens when the walk runs past its last cell.
enum T_lastcell : int { lc_newcolrow = 0, lc_stop = 1, lc_first = 2, lc_exit = 3 };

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

// 0 and 4, 1 and 5, 2 and 6, 3 and 7 are opposites.
T_nextcell oppositeDirection(T_nextcell d);

// The cell after `from` in direction `d`, or nothing when the walk has run out.
std::optional<QPoint> nextCell(const WalkArea& area, QPoint from, T_nextcell d);

// Where lc_first restarts: top left for 0 and 1, top right for 2 and 3, bottom right for 4 and 5,
// bottom left for 6 and 7.
QPoint firstCellOfWalk(const WalkArea& area, T_nextcell d);

// lc_newcolrow: the row or column to insert where the walk ran out, and the cell to continue in
// (in the grid after the insertion).
struct WalkGrowth {
    bool insertRow = true; // false: insert a column
    int index = 0;
    QPoint next;
};
WalkGrowth growthForWalk(const WalkArea& area, T_nextcell d);

} // namespace ktr
