#pragma once

#include "app/widgets/CellMap.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <vector>

namespace ktr {

// One axis of the grid (the columns or the rows): line sizes, the fixed leading lines and the
// first scrolled line shown after them. Positions are viewport pixels; a line is followed by a
// grid line of `lineWidth` pixels.
class GridAxis {
public:
    int count() const { return static_cast<int>(sizes_.size()); }
    void setCount(int n);
    int fixed() const { return fixed_; }
    void setFixed(int n);
    int size(int i) const;
    void setSize(int i, int size);
    int defaultSize() const { return defaultSize_; }
    void setDefaultSize(int size); // resets every line
    int lineWidth() const { return lineWidth_; }
    void setLineWidth(int w) { lineWidth_ = w < 0 ? 0 : w; }
    int first() const { return first_; }  // first scrolled line shown
    bool setFirst(int i, int extent);     // clamps; true when it changed
    bool scrollToShow(int i, int extent); // least scroll that shows line i fully
    void remap(const IndexMap& map, int newCount);

    // Start of line i in the viewport, or -1 when it is scrolled out of view (to the left/top).
    int start(int i) const;
    // Pixels taken by the fixed lines, grid lines included.
    int fixedExtent() const;
    // Line at viewport position pos, -1 when none.
    int indexAt(int pos, int extent) const;
    // Scrolled lines fully visible from first() in a viewport of `extent` pixels.
    int fullyVisible(int extent) const;
    // Largest first() that still shows the last line completely (at least the fixed count).
    int maxFirst(int extent) const;
    // Sum of all line sizes (grid lines not included).
    int totalSize() const;

private:
    std::vector<int> sizes_;
    int fixed_ = 0;
    int first_ = 0;
    int defaultSize_ = 64;
    int lineWidth_ = 1;
};

// Geometry of the whole grid: the two axes and their mapping to viewport rectangles.
class GridLayout {
public:
    GridLayout();

    GridAxis& cols() { return cols_; }
    GridAxis& rows() { return rows_; }
    const GridAxis& cols() const { return cols_; }
    const GridAxis& rows() const { return rows_; }

    int colCount() const { return cols_.count(); }
    int rowCount() const { return rows_.count(); }
    int fixedCols() const { return cols_.fixed(); }
    int fixedRows() const { return rows_.fixed(); }
    int colWidth(int c) const { return cols_.size(c); }
    int rowHeight(int r) const { return rows_.size(r); }
    int defaultColWidth() const { return cols_.defaultSize(); }
    int defaultRowHeight() const { return rows_.defaultSize(); }
    int lineWidth() const { return lineWidth_; }
    int leftCol() const { return cols_.first(); }
    int topRow() const { return rows_.first(); }

    // The nominal grid line width, and which directions actually draw lines (a direction
    // without lines takes no space).
    void setLineWidth(int w, bool vertLines, bool horzLines);

    QRect cellRect(int c, int r, QSize viewport) const;
    QPoint cellAt(QPoint pos, QSize viewport) const;

private:
    GridAxis cols_;
    GridAxis rows_;
    int lineWidth_ = 1;
};

} // namespace ktr
