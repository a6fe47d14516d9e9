// Drawing of TextGrid: only the cells inside the repainted region are drawn.
#include "app/widgets/TextGrid.h"

#include <QPaintEvent>
#include <QPainter>

namespace ktr {

namespace {

// Pixels kept free between each edge of a cell and its text.
constexpr int kTextMargin = 2;

// Visible line indexes of one axis: the fixed lines, then the scrolled ones from first().
template <typename Visit> void forVisibleLines(const GridAxis& axis, int extent, Visit visit) {
    // pos is the viewport offset of the next line. Each step adds that line's size and the grid
    // line after it, so sizes of 64 with width 1 start lines at 0, 65 and 130.
    int pos = 0;
    const auto step = [&](int i) {
        visit(i, pos);
        pos += axis.size(i) + axis.lineWidth();
    };
    // Fixed lines always come first, from index 0. The second loop resumes at first(), so scrolled
    // lines before it are skipped. Both loops stop once a line would start at or past extent, and
    // a line that is only partly visible is still visited.
    for (int i = 0; i < axis.fixed() && pos < extent; ++i)
        step(i);
    for (int i = axis.first(); i < axis.count() && pos < extent; ++i)
        step(i);
}

// Only the horizontal part of the alignment is mapped; any other value is drawn left-aligned.
int horizontalFlag(CellAlignment a) {
    switch (a) {
    case CellAlignment::Right:
        return Qt::AlignRight;
    case CellAlignment::Center:
        return Qt::AlignHCenter;
    default:
        return Qt::AlignLeft;
    }
}

} // namespace

void TextGrid::paintEvent(QPaintEvent* event) {
    QPainter p(viewport());
    const QRect dirty = event->rect();
    // The whole dirty area is filled with the grid colour first, so space past the last line shows
    // that colour.
    p.fillRect(dirty, style_.color());
    const QSize size = viewport()->size();
    const FormatDefaults defaults = style_.effectiveDefaults();
    const QRect selected = selection();
    forVisibleLines(layout_.rows(), size.height(), [&](int r, int y) {
        forVisibleLines(layout_.cols(), size.width(), [&](int c, int x) {
            const QRect rect(x, y, colWidth(c), rowHeight(r));
            // The test includes the grid lines to the right of and below the cell, so a repaint
            // that covers only a grid line still redraws the cell that owns it.
            const QRect withLines =
                rect.adjusted(0, 0, layout_.cols().lineWidth(), layout_.rows().lineWidth());
            if (!withLines.intersects(dirty))
                return;
            drawOneCell(p, c, r, rect, defaults, selected);
            drawGridLines(p, c, r, rect);
        });
    });
}

void TextGrid::drawOneCell(QPainter& p, int c, int r, const QRect& rect,
                           const FormatDefaults& defaults, const QRect& selected) {
    const bool fixed = isFixed(c, r);
    const bool focused = QPoint(c, r) == current_ && hasFocus();
    CellStates state;
    if (fixed)
        state |= CellState::Fixed;
    if (!fixed && selected.contains(c, r))
        state |= CellState::Selected;
    if (focused)
        state |= CellState::Focused;

    const CellFormats& formats = style_.formats();
    CellFont font = formats.font(c, r, fixed, defaults);
    CellBrush brush = formats.brush(c, r, fixed, defaults);
    // Selection colours are used only when selection drawing is on, or when row blocks are drawn
    // and the selection is taller than one row. The focused cell keeps its normal colours unless
    // DrawFocusSelected or RowSelect is set.
    const bool drawn = style_.drawSelection() || (style_.drawRowBlocks() && selected.height() > 1);
    const bool showSelected =
        drawn && (state & CellState::Selected) &&
        (!focused || (options_ & (GridOption::DrawFocusSelected | GridOption::RowSelect)));
    if (showSelected) {
        brush.color = formats.selectedCellColor(c, r, defaults);
        brush.style = Qt::SolidPattern;
        font.color = formats.selectedFontColor(c, r, defaults);
    }

    p.save();
    // The clip keeps long text and the fill inside the cell.
    p.setClipRect(rect);
    p.fillRect(rect, QBrush(brush.color, brush.style));
    const QString text = cells(c, r);
    if (!text.isEmpty()) {
        const QRect textRect = rect.adjusted(kTextMargin, kTextMargin, -kTextMargin, -kTextMargin);
        p.setFont(font.font);
        p.setPen(font.color);
        p.drawText(textRect,
                   Qt::AlignTop | horizontalFlag(formats.alignment(c, r, fixed, defaults)), text);
    }
    if (focused && style_.drawSelection() && !fixed) {
        p.setPen(QPen(font.color, 1, Qt::DotLine));
        // The frame is inset by one pixel so that it stays inside the clip rectangle.
        p.drawRect(rect.adjusted(0, 0, -1, -1));
    }
    p.restore();

    // Handlers of drawCell get a saved painter, so any changes they make are undone before the
    // grid lines are drawn.
    p.save();
    emit drawCell(c, r, &p, rect, state);
    p.restore();
}

void TextGrid::drawGridLines(QPainter& p, int c, int r, const QRect& rect) {
    const bool fixed = isFixed(c, r);
    const bool vert = options_ & (fixed ? GridOption::FixedVertLine : GridOption::VertLine);
    const bool horz = options_ & (fixed ? GridOption::FixedHorzLine : GridOption::HorzLine);
    const QColor color = palette().color(fixed ? QPalette::Dark : QPalette::Mid);
    const int vw = layout_.cols().lineWidth();
    const int hw = layout_.rows().lineWidth();
    // QRect::right() is left + width - 1, so the line starts just past the cell. Its length adds
    // hw so that the square where the lines cross, below the cell's corner, is filled as well.
    if (vert && vw > 0)
        p.fillRect(QRect(rect.right() + 1, rect.top(), vw, rect.height() + hw), color);
    if (horz && hw > 0)
        p.fillRect(QRect(rect.left(), rect.bottom() + 1, rect.width() + vw, hw), color);
}

} // namespace ktr
