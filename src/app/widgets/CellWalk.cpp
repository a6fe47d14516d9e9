#include "app/widgets/CellWalk.h"

#include <array>

namespace ktr {

namespace {

// Every direction as data: which axis moves first, and the step on each axis.
struct Direction {
    bool primaryIsCol;
    int colStep;
    int rowStep;
};

constexpr std::array<Direction, 8> kDirections{{
    {true, +1, +1},  // RightDown
    {false, +1, +1}, // DownRight
    {true, -1, +1},  // LeftDown
    {false, -1, +1}, // DownLeft
    {true, -1, -1},  // LeftUp
    {false, -1, -1}, // UpLeft
    {true, +1, -1},  // RightUp
    {false, +1, -1}, // UpRight
}};

const Direction& direction(WalkDirection d) {
    return kDirections[static_cast<std::size_t>(d) % kDirections.size()];
}

// Where a walk along one axis starts: the first line for a forward step, the last otherwise.
int startOf(int step, int first, int last) {
    return step > 0 ? first : last;
}

} // namespace

WalkDirection oppositeDirection(WalkDirection d) {
    return static_cast<WalkDirection>((static_cast<int>(d) + 4) % 8);
}

std::optional<QPoint> nextCell(const WalkArea& area, QPoint from, WalkDirection d) {
    if (area.isEmpty())
        return std::nullopt;
    const Direction& dir = direction(d);
    int c = from.x();
    int r = from.y();
    const auto inCols = [&](int x) { return x >= area.firstCol() && x <= area.lastCol(); };
    const auto inRows = [&](int y) { return y >= area.firstRow() && y <= area.lastRow(); };
    if (dir.primaryIsCol) {
        c += dir.colStep;
        if (!inCols(c)) {
            c = startOf(dir.colStep, area.firstCol(), area.lastCol());
            r += dir.rowStep;
        }
    } else {
        r += dir.rowStep;
        if (!inRows(r)) {
            r = startOf(dir.rowStep, area.firstRow(), area.lastRow());
            c += dir.colStep;
        }
    }
    if (!inCols(c) || !inRows(r))
        return std::nullopt;
    return QPoint(c, r);
}

QPoint firstCellOfWalk(const WalkArea& area, WalkDirection d) {
    const Direction& dir = direction(d);
    return {startOf(dir.colStep, area.firstCol(), area.lastCol()),
            startOf(dir.rowStep, area.firstRow(), area.lastRow())};
}

WalkGrowth growthForWalk(const WalkArea& area, WalkDirection d) {
    const Direction& dir = direction(d);
    WalkGrowth g;
    // The walk runs out on its secondary axis; the new line grows that axis where it ran out.
    g.insertRow = dir.primaryIsCol;
    if (g.insertRow) {
        g.index = dir.rowStep > 0 ? area.rowCount : area.fixedRows;
        g.next = {startOf(dir.colStep, area.firstCol(), area.lastCol()), g.index};
    } else {
        g.index = dir.colStep > 0 ? area.colCount : area.fixedCols;
        g.next = {g.index, startOf(dir.rowStep, area.firstRow(), area.lastRow())};
    }
    return g;
}

} // namespace ktr
