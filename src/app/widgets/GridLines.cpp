// Resizing, inserting and deleting rows, and the column the cell walk may add. Every operation
// is an index map applied to all per-cell and per-line stores, so formatting travels with its
// data.
#include "app/widgets/TextGrid.h"

#include <algorithm>

namespace ktr {

namespace {

IndexMap resizeMap(int newCount) {
    return [newCount](int i) { return i < newCount ? i : -1; };
}

IndexMap insertMap(int at) {
    return [at](int i) { return i >= at ? i + 1 : i; };
}

IndexMap deleteMap(int at) {
    return [at](int i) { return i == at ? -1 : (i > at ? i - 1 : i); };
}

// Where a current-cell coordinate goes: with its data, or to the nearest line that remains.
int follow(const IndexMap& map, int i, int oldCount, int newCount, int fixed) {
    const int to = i < oldCount ? map(i) : -1;
    if (to >= 0 && to < newCount)
        return to;
    return std::clamp(i, fixed, std::max(fixed, newCount - 1));
}

} // namespace

void TextGrid::applyRowMap(const IndexMap& map, int newCount) {
    const int oldCount = rowCount();
    texts_.remapRows(map);
    data_.remapRows(map);
    style_.formats_.remapRows(map);
    layout_.rows().remap(map, newCount);
    current_.ry() = follow(map, current_.y(), oldCount, newCount, fixedRows());
    anchor_.ry() = follow(map, anchor_.y(), oldCount, newCount, fixedRows());
    editing_.followRows(map, newCount);
    updateScrollBars();
    editing_.place();
    viewport()->update();
}

void TextGrid::applyColMap(const IndexMap& map, int newCount) {
    const int oldCount = colCount();
    texts_.remapCols(map);
    data_.remapCols(map);
    style_.formats_.remapCols(map);
    layout_.cols().remap(map, newCount);
    current_.rx() = follow(map, current_.x(), oldCount, newCount, fixedCols());
    anchor_.rx() = follow(map, anchor_.x(), oldCount, newCount, fixedCols());
    editing_.followCols(map, newCount);
    updateScrollBars();
    editing_.place();
    adjustLastCol();
    viewport()->update();
}

void TextGrid::setColCount(int n) {
    n = std::max(0, n);
    if (n != colCount())
        applyColMap(resizeMap(n), n);
}

void TextGrid::setRowCount(int n) {
    n = std::max(0, n);
    if (n != rowCount())
        applyRowMap(resizeMap(n), n);
}

void TextGrid::insertRow(int r) {
    r = std::clamp(r, fixedRows(), rowCount());
    applyRowMap(insertMap(r), rowCount() + 1);
}

void TextGrid::insertLine(bool row, int index) {
    if (row)
        insertRow(index);
    else
        applyColMap(insertMap(std::clamp(index, fixedCols(), colCount())), colCount() + 1);
}

void TextGrid::deleteRow(int r) {
    if (r >= fixedRows() && r < rowCount())
        applyRowMap(deleteMap(r), rowCount() - 1);
}

} // namespace ktr
