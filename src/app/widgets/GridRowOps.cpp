// Inserting, deleting, moving, exchanging and sorting rows and columns. Every operation is an
// index map applied to all per-cell and per-line stores, so formatting travels with its data.
#include "widgets/InplaceEdit.h"
#include "widgets/TStringAlignGrid.h"

#include <algorithm>

namespace ktr {

namespace {

// Old-to-new index after an insertion at `at`: lines at or after it move down one. With at = 3, 3
// becomes 4 and 2 stays 2.
IndexMap insertMap(int at) {
    return [at](int i) { return i >= at ? i + 1 : i; };
}

// The deleted line maps to -1 so the stores drop its entries, and later lines move up by one.
IndexMap deleteMap(int at) {
    return [at](int i) { return i == at ? -1 : (i > at ? i - 1 : i); };
}

// The moved line takes index to, and the lines between shift by one toward its old place. With
// from = 2 and to = 5: 2→5, 3→2, 4→3, 5→4, and all others stay.
IndexMap moveMap(int from, int to) {
    return [from, to](int i) {
        if (i == from)
            return to;
        if (from < to && i > from && i <= to)
            return i - 1;
        if (from > to && i >= to && i < from)
            return i + 1;
        return i;
    };
}

// Swaps the two indexes; every other line keeps its index.
IndexMap exchangeMap(int a, int b) {
    return [a, b](int i) { return i == a ? b : (i == b ? a : i); };
}

// Where a current-cell coordinate goes: with its data, or to the nearest line that remains.
int follow(const IndexMap& map, int i, int oldCount, int newCount, int fixed) {
    // Example: deleting row 4 of 5 while the current cell is on it gives -1, so 4 is clamped to
    // [fixed, 3] and lands on row 3. An index already past oldCount is only clamped, and with
    // newCount 0 it stays at fixed.
    const int to = i < oldCount ? map(i) : -1;
    if (to >= 0 && to < newCount)
        return to;
    return std::clamp(i, fixed, std::max(fixed, newCount - 1));
}

// Any value other than rel_less and rel_equal counts as greater.
int toInt(t_relation r) {
    return r == rel_less ? -1 : (r == rel_equal ? 0 : 1);
}

} // namespace

void TStringAlignGrid::applyRowMap(const IndexMap& map, int newCount) {
    // The hint is hidden first, because its cell may move or be removed.
    hideHint();
    const int oldCount = rowCount();
    texts_.remapRows(map);
    data_.remapRows(map);
    hints_.remapRows(map);
    formats_.remapRows(map);
    layout_.rows().remap(map, newCount);
    current_.ry() = follow(map, current_.y(), oldCount, newCount, fixedRows());
    anchor_.ry() = follow(map, anchor_.y(), oldCount, newCount, fixedRows());
    // An open editor follows its row, or is closed when that row is gone; placeEditor then
    // repositions it after the scroll bars are updated.
    if (editorMode()) {
        const int to = map(editor_->row());
        if (to < 0 || to >= newCount)
            editor_->close();
        else
            editor_->relocate(editor_->col(), to);
    }
    updateScrollBars();
    placeEditor();
    viewport()->update();
}

void TStringAlignGrid::applyColMap(const IndexMap& map, int newCount) {
    hideHint();
    const int oldCount = colCount();
    texts_.remapCols(map);
    data_.remapCols(map);
    hints_.remapCols(map);
    formats_.remapCols(map);
    layout_.cols().remap(map, newCount);
    // Tab stops are keyed by column, so they are rebuilt through the map, and stops of removed
    // columns are dropped.
    std::map<int, bool> stops;
    for (const auto& [c, stop] : tabStops_)
        if (const int to = map(c); to >= 0 && to < newCount)
            stops[to] = stop;
    tabStops_ = std::move(stops);
    current_.rx() = follow(map, current_.x(), oldCount, newCount, fixedCols());
    anchor_.rx() = follow(map, anchor_.x(), oldCount, newCount, fixedCols());
    if (editorMode()) {
        const int to = map(editor_->col());
        if (to < 0 || to >= newCount)
            editor_->close();
        else
            editor_->relocate(to, editor_->row());
    }
    updateScrollBars();
    placeEditor();
    adjustLastCol();
    viewport()->update();
}

void TStringAlignGrid::insertRow(int r) {
    // The insert position is clamped to lie between the fixed rows and one past the end, so fixed
    // rows never shift; rowCount() appends a row.
    r = std::clamp(r, fixedRows(), rowCount());
    applyRowMap(insertMap(r), rowCount() + 1);
}

void TStringAlignGrid::insertCol(int c) {
    c = std::clamp(c, fixedCols(), colCount());
    applyColMap(insertMap(c), colCount() + 1);
}

// Fixed rows and out-of-range rows are ignored.
void TStringAlignGrid::deleteRow(int r) {
    if (r >= fixedRows() && r < rowCount())
        applyRowMap(deleteMap(r), rowCount() - 1);
}

void TStringAlignGrid::deleteCol(int c) {
    if (c >= fixedCols() && c < colCount())
        applyColMap(deleteMap(c), colCount() - 1);
}

void TStringAlignGrid::moveRow(int from, int to) {
    const auto valid = [this](int r) { return r >= fixedRows() && r < rowCount(); };
    // The count stays the same. Moving a line onto itself, or a fixed or out-of-range line, does
    // nothing.
    if (valid(from) && valid(to) && from != to)
        applyRowMap(moveMap(from, to), rowCount());
}

void TStringAlignGrid::moveCol(int from, int to) {
    const auto valid = [this](int c) { return c >= fixedCols() && c < colCount(); };
    if (valid(from) && valid(to) && from != to)
        applyColMap(moveMap(from, to), colCount());
}

void TStringAlignGrid::exchangeRows(int a, int b) {
    exchangeLines(true, a, b);
}

void TStringAlignGrid::exchangeCols(int a, int b) {
    exchangeLines(false, a, b);
}

void TStringAlignGrid::exchangeLines(bool rows, int a, int b) {
    const int fixed = rows ? fixedRows() : fixedCols();
    const int count = rows ? rowCount() : colCount();
    const auto valid = [&](int i) { return i >= fixed && i < count; };
    if (!valid(a) || !valid(b) || a == b)
        return;
    if (rows)
        applyRowMap(exchangeMap(a, b), count);
    else
        applyColMap(exchangeMap(a, b), count);
}

void TStringAlignGrid::sortRows(int c, int first, int last, bool ascending) {
    // The range is clamped to the scrolled rows. An invalid key column, or a range of fewer than
    // two rows, does nothing.
    first = std::max(first, fixedRows());
    last = std::min(last, rowCount() - 1);
    if (c >= 0 && c < colCount() && first < last)
        quickSort(true, c, first, last, ascending);
}

void TStringAlignGrid::sortCols(int r, int first, int last, bool ascending) {
    first = std::max(first, fixedCols());
    last = std::min(last, colCount() - 1);
    if (r >= 0 && r < rowCount() && first < last)
        quickSort(false, r, first, last, ascending);
}

t_relation TStringAlignGrid::compareLines(bool rows, int line, int a, int b) const {
    const CompareFunction& custom = rows ? compareRow_ : compareCol_;
    if (custom)
        return custom(line, a, b);
    // For rows, `line` is the key column and a and b are rows; cells() takes the column first.
    const QString ta = rows ? cells(line, a) : cells(a, line);
    const QString tb = rows ? cells(line, b) : cells(b, line);
    // Without a custom function, texts are compared case-sensitively in QString order. A custom
    // function replaces this comparison entirely.
    const int order = QString::compare(ta, tb, Qt::CaseSensitive);
    return order < 0 ? rel_less : (order == 0 ? rel_equal : rel_greater);
}

// Hoare's partition on whole lines; the pivot index follows its line through exchanges.
void TStringAlignGrid::quickSort(bool rows, int line, int lo, int hi, bool ascending) {
    // The sign flips every comparison for a descending sort.
    const int sign = ascending ? 1 : -1;
    const auto order = [&](int a, int b) { return sign * toInt(compareLines(rows, line, a, b)); };
    while (lo < hi) {
        int i = lo;
        int j = hi;
        // The pivot is a line index, not a copied value, so it must be updated whenever its line
        // is swapped to another index.
        int pivot = lo + (hi - lo) / 2;
        do {
            // The bounds only matter for a comparison that is not a consistent order.
            while (i < hi && order(i, pivot) < 0)
                ++i;
            while (j > lo && order(j, pivot) > 0)
                --j;
            if (i <= j) {
                // Each exchange goes through applyRowMap or applyColMap, so every store, the
                // current cell and the editor follow the swap. When i == j it returns early, but
                // both cursors still advance.
                exchangeLines(rows, i, j);
                if (pivot == i)
                    pivot = j;
                else if (pivot == j)
                    pivot = i;
                ++i;
                --j;
            }
        } while (i <= j);
        // Recurse into the smaller part, loop on the larger one: bounded stack depth.
        if (j - lo < hi - i) {
            // A part of at most one line needs no recursion.
            if (lo < j)
                quickSort(rows, line, lo, j, ascending);
            lo = i;
        } else {
            if (i < hi)
                quickSort(rows, line, i, hi, ascending);
            hi = j;
        }
    }
}

} // namespace ktr
