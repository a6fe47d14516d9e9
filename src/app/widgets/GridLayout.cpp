/*
 * Positions the lines of one axis and maps between line indices and pixels. A GridAxis keeps a
 * size per line, a count of fixed lines that never scroll, the first scrolling line shown, and the
 * grid-line width. On screen the fixed lines come first, followed by the lines from first_ on.
 * GridLayout pairs a column axis with a row axis to give a cell's rectangle and the cell under a
 * point.
 */
#include "app/widgets/GridLayout.h"

#include <algorithm>

namespace ktr {

void GridAxis::setCount(int n) {
    // New lines take the default size, and fixed_ and first_ are clamped to the new count.
    sizes_.resize(static_cast<std::size_t>(std::max(0, n)), defaultSize_);
    fixed_ = std::min(fixed_, count());
    first_ = std::clamp(first_, fixed_, std::max(fixed_, count() - 1));
}

void GridAxis::setFixed(int n) {
    fixed_ = std::clamp(n, 0, count());
    first_ = std::clamp(first_, fixed_, std::max(fixed_, count() - 1));
}

int GridAxis::size(int i) const {
    return i >= 0 && i < count() ? sizes_[static_cast<std::size_t>(i)] : 0;
}

void GridAxis::setSize(int i, int size) {
    if (i >= 0 && i < count())
        sizes_[static_cast<std::size_t>(i)] = std::max(0, size);
}

void GridAxis::setDefaultSize(int size) {
    defaultSize_ = std::max(0, size);
    // Resets every line to the new size, discarding any sizes set one by one.
    std::fill(sizes_.begin(), sizes_.end(), defaultSize_);
}

bool GridAxis::setFirst(int i, int extent) {
    // first_ is capped at maxFirst, so the view never scrolls past the point where the last line
    // ends at the far edge. The result says whether first_ moved.
    const int clamped = std::clamp(i, fixed_, std::max(fixed_, maxFirst(extent)));
    if (clamped == first_)
        return false;
    first_ = clamped;
    return true;
}

bool GridAxis::scrollToShow(int i, int extent) {
    if (i < fixed_ || i >= count())
        return false;
    if (i < first_)
        return setFirst(i, extent);
    const int available = extent - fixedExtent();
    int used = size(i);
    int first = i;
    // Walks back from i to the smallest first that still shows i in full. For example, extent 200
    // with one fixed 64 px line and 1 px lines leaves 135, and i plus the line before it use 64 +
    // 1 + 64 = 129, so first becomes i - 1.
    while (first > fixed_ && used + lineWidth_ + size(first - 1) <= available) {
        used += lineWidth_ + size(first - 1);
        --first;
    }
    return first > first_ ? setFirst(first, extent) : false;
}

void GridAxis::remap(const IndexMap& map, int newCount) {
    // New positions that no old line maps onto keep the default size, and old lines mapped out of
    // range are dropped.
    std::vector<int> sizes(static_cast<std::size_t>(std::max(0, newCount)), defaultSize_);
    for (int i = 0; i < count(); ++i) {
        const int to = map(i);
        if (to >= 0 && to < newCount)
            sizes[static_cast<std::size_t>(to)] = sizes_[static_cast<std::size_t>(i)];
    }
    sizes_ = std::move(sizes);
    setFixed(fixed_);
}

int GridAxis::fixedExtent() const {
    int extent = 0;
    for (int i = 0; i < fixed_; ++i)
        extent += size(i) + lineWidth_;
    return extent;
}

int GridAxis::start(int i) const {
    // The result is -1 for lines scrolled out before first_. Positions beyond the viewport are not
    // checked here.
    if (i < 0 || i >= count() || (i >= fixed_ && i < first_))
        return -1;
    int pos = 0;
    const int from = i < fixed_ ? 0 : first_;
    if (i >= fixed_)
        pos = fixedExtent();
    for (int j = from; j < i; ++j)
        pos += size(j) + lineWidth_;
    return pos;
}

int GridAxis::indexAt(int pos, int extent) const {
    if (pos < 0 || pos >= extent)
        return -1;
    int edge = 0;
    // For example, with 64 px lines and 1 px grid lines, x = 64 is still column 0 (its edge is
    // 65), and x = 65 is column 1.
    const auto hit = [&](int i) {
        edge += size(i) + lineWidth_; // a grid line belongs to the line before it
        return pos < edge;
    };
    for (int i = 0; i < fixed_; ++i)
        if (hit(i))
            return i;
    for (int i = first_; i < count() && edge < extent; ++i)
        if (hit(i))
            return i;
    return -1;
}

int GridAxis::fullyVisible(int extent) const {
    int pos = fixedExtent();
    int n = 0;
    for (int i = first_; i < count(); ++i) {
        pos += size(i);
        // Only lines whose whole size fits are counted; the grid line after the last one need not
        // fit.
        if (pos > extent)
            break;
        pos += lineWidth_;
        ++n;
    }
    return n;
}

int GridAxis::maxFirst(int extent) const {
    const int available = extent - fixedExtent();
    int used = 0;
    int first = count();
    for (int i = count() - 1; i >= fixed_; --i) {
        used += size(i);
        if (used > available)
            break;
        used += lineWidth_;
        first = i;
    }
    if (first == count()) // not even the last line fits
        first = count() - 1;
    return std::max(fixed_, first);
}

int GridAxis::totalSize() const {
    int total = 0;
    for (const int s : sizes_)
        total += s;
    return total;
}

GridLayout::GridLayout() {
    cols_.setDefaultSize(64);
    rows_.setDefaultSize(24);
    cols_.setCount(5);
    rows_.setCount(5);
    cols_.setFixed(1);
    rows_.setFixed(1);
}

void GridLayout::setLineWidth(int w, bool vertLines, bool horzLines) {
    lineWidth_ = std::max(0, w);
    // An axis gets the width only when its lines are drawn: vertical lines separate columns,
    // horizontal ones separate rows.
    cols_.setLineWidth(vertLines ? lineWidth_ : 0);
    rows_.setLineWidth(horzLines ? lineWidth_ : 0);
}

QRect GridLayout::cellRect(int c, int r, QSize viewport) const {
    const int x = cols_.start(c);
    const int y = rows_.start(r);
    // Cells scrolled out or starting beyond the viewport give an empty rectangle. A cell cut off
    // at the far edge keeps its full size.
    if (x < 0 || y < 0 || x >= viewport.width() || y >= viewport.height())
        return {};
    return {x, y, cols_.size(c), rows_.size(r)};
}

QPoint GridLayout::cellAt(QPoint pos, QSize viewport) const {
    const int c = cols_.indexAt(pos.x(), viewport.width());
    const int r = rows_.indexAt(pos.y(), viewport.height());
    if (c < 0 || r < 0)
        return {-1, -1};
    return {c, r};
}

} // namespace ktr
