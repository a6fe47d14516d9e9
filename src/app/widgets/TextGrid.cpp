/*
 * Implements a scrollable text grid widget whose shape (fixed lines, sizes, line width) lives in
 * layout_, whose texts and attached data live in sparse cell maps, and whose selected block is
 * spanned by the current cell and an anchor. Every move of the current cell passes through
 * moveCurrent, which checks the range, asks selectCell, accepts an open editor, scrolls the cell
 * into view and repaints; the public callers then emit cellActivated. Scroll bar values are cell
 * indices kept in step with layout_ both ways, with syncingScrollBars_ stopping the feedback.
 * Input events are forwarded to input_, editing goes through editing_, and palette colours through
 * style_.
 */
#include "app/widgets/TextGrid.h"

#include "app/widgets/CellEditor.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QScrollBar>
#include <algorithm>

namespace ktr {

TextGrid::TextGrid(QWidget* parent) : QAbstractScrollArea(parent) {
    options_ = GridOption::FixedVertLine | GridOption::FixedHorzLine | GridOption::VertLine |
               GridOption::HorzLine | GridOption::RangeSelect;
    style_.followPalette();

    setFocusPolicy(Qt::StrongFocus);
    viewport()->setMouseTracking(true);
    viewport()->setAutoFillBackground(false);
    // A single step of 1 makes each arrow click one whole cell; with tracking off by default, the
    // value changes only when a drag ends.
    for (QScrollBar* bar : {horizontalScrollBar(), verticalScrollBar()}) {
        bar->setSingleStep(1);
        bar->setTracking(redrawWhileScroll_);
    }
    // The grid starts on the first cell after the fixed rows and columns.
    current_ = anchor_ = {fixedCols(), fixedRows()};
    updateScrollBars();
}

TextGrid::~TextGrid() {
    // The editor outlives this part of the grid (it is a child of the viewport); it must not
    // report a focus change to a grid that is being destroyed.
    editing_.closeQuietly();
}

// --- Shape ---------------------------------------------------------------------------------

void TextGrid::setFixedCols(int n) {
    // Raising the fixed count pushes the current cell and the anchor out of the fixed area. For
    // example, with 2 fixed columns, x = 1 becomes 2.
    layout_.cols().setFixed(n);
    current_.rx() = std::max(current_.x(), fixedCols());
    anchor_.rx() = std::max(anchor_.x(), fixedCols());
    updateScrollBars();
    viewport()->update();
}

void TextGrid::setFixedRows(int n) {
    layout_.rows().setFixed(n);
    current_.ry() = std::max(current_.y(), fixedRows());
    anchor_.ry() = std::max(anchor_.y(), fixedRows());
    updateScrollBars();
    viewport()->update();
}

void TextGrid::setColWidth(int c, int width) {
    // Negative widths compare as 0, so setting the width a column already has does nothing and
    // emits no signal.
    if (c < 0 || c >= colCount() || colWidth(c) == std::max(0, width))
        return;
    layout_.cols().setSize(c, width);
    updateScrollBars();
    viewport()->update();
    emit colWidthsChanged();
}

void TextGrid::setDefaultColWidth(int width) {
    layout_.cols().setDefaultSize(width);
    updateScrollBars();
    viewport()->update();
    emit colWidthsChanged();
    // A new default changes the other columns' widths, so the stretched last column is recomputed.
    adjustLastCol();
}

void TextGrid::setDefaultRowHeight(int height) {
    layout_.rows().setDefaultSize(height);
    updateScrollBars();
    viewport()->update();
    emit rowHeightsChanged();
}

void TextGrid::setGridLineWidth(int width) {
    // The layout is told whether any vertical or horizontal lines are drawn; setOptions re-applies
    // the same width through here so toggling a line option lays the grid out again.
    layout_.setLineWidth(width, options_ & (GridOption::VertLine | GridOption::FixedVertLine),
                         options_ & (GridOption::HorzLine | GridOption::FixedHorzLine));
    updateScrollBars();
    viewport()->update();
    adjustLastCol();
}

void TextGrid::setOptions(GridOptions options) {
    options_ = options;
    // Without RangeSelect the block collapses to the current cell.
    if (!(options_ & GridOption::RangeSelect))
        anchor_ = current_;
    setGridLineWidth(gridLineWidth());
    // Turning editing off accepts any open edit.
    if (!(options_ & GridOption::Editing))
        editing_.accept();
}

void TextGrid::setOption(GridOption option, bool on) {
    // Wrapping the option in GridOptions lets ~ produce the complement of the flags.
    setOptions(on ? options_ | option : options_ & ~GridOptions(option));
}

// --- Cells ---------------------------------------------------------------------------------

QString TextGrid::cells(int c, int r) const {
    const QString* text = texts_.find(c, r);
    return text ? *text : QString();
}

void TextGrid::setCells(int c, int r, const QString& text) {
    if (c < 0 || r < 0 || c >= colCount() || r >= rowCount())
        return;
    // Empty text removes the entry so the map stays sparse; cells() gives an empty string for
    // missing entries.
    if (text.isEmpty())
        texts_.erase(c, r);
    else
        texts_.set(c, r, text);
    invalidateCell(c, r);
}

QVariant TextGrid::cellData(int c, int r) const {
    const QVariant* data = data_.find(c, r);
    return data ? *data : QVariant();
}

void TextGrid::setCellData(int c, int r, const QVariant& data) {
    // An invalid value erases even outside the grid; a valid one is stored only inside it.
    if (!data.isValid())
        data_.erase(c, r);
    else if (c >= 0 && r >= 0 && c < colCount() && r < rowCount())
        data_.set(c, r, data);
}

// --- Current cell, selection and scrolling -------------------------------------------------

bool TextGrid::setCurrentCell(int c, int r) {
    // Only a real move emits cellActivated; targeting the current cell returns false silently.
    if (!moveCurrent({c, r}, MoveCause::Program, false))
        return false;
    emit cellActivated(col(), row());
    return true;
}

bool TextGrid::moveCurrent(QPoint to, MoveCause cause, bool keepAnchor) {
    if (to.x() < fixedCols() || to.y() < fixedRows() || to.x() >= colCount() ||
        to.y() >= rowCount())
        return false;
    // Without RangeSelect a Shift-extend is treated as a plain move.
    if (!(options_ & GridOption::RangeSelect))
        keepAnchor = false;
    // Staying on the same cell still collapses the block when not extending, but reports no move.
    if (to == current_) {
        if (!keepAnchor && anchor_ != current_) {
            anchor_ = current_;
            viewport()->update();
        }
        return false;
    }
    bool allow = true;
    emit selectCell(to.x(), to.y(), allow);
    if (!allow)
        return false;
    // Leaving a cell that was being edited counts as accepting; a refused text keeps the editor.
    if (const CellEditor* editor = editing_.editor();
        editing_.isOpen() && QPoint(editor->col(), editor->row()) != to) {
        editing_.accepted(false);
        if (editing_.isOpen())
            return false;
    }
    current_ = to;
    if (!keepAnchor)
        anchor_ = to;
    ensureVisible(to);
    viewport()->update();
    // Mouse moves never open the editor here, even with AlwaysShowEditor.
    if (cause != MoveCause::Mouse && (options_ & GridOption::AlwaysShowEditor))
        editing_.open();
    return true;
}

bool TextGrid::moveByKeys(QPoint to, bool keepAnchor) {
    if (!moveCurrent(to, MoveCause::Keys, keepAnchor))
        return false;
    emit cellActivated(col(), row());
    return true;
}

QRect TextGrid::selection() const {
    // Built from the corners: QRect::normalized() leaves a one-wide inverted rect alone.
    QRect block(QPoint(std::min(anchor_.x(), current_.x()), std::min(anchor_.y(), current_.y())),
                QPoint(std::max(anchor_.x(), current_.x()), std::max(anchor_.y(), current_.y())));
    // RowSelect widens the block to every non-fixed column. For example, anchor (5,2) and current
    // (3,4) give left 3, top 2, right 5, bottom 4, then left becomes fixedCols().
    if (options_ & GridOption::RowSelect) {
        block.setLeft(fixedCols());
        block.setRight(colCount() - 1);
    }
    return block;
}

void TextGrid::setSelection(const QRect& block) {
    if (!isValidBlock(block))
        return;
    const QRect b = block.normalized();
    // Corners are clamped into the non-fixed range; the max() keeps the upper bound from falling
    // below the lower one when no non-fixed line exists. For example, with 1 fixed and 5 columns,
    // x = 9 becomes 4 and x = 0 becomes 1.
    const auto clampCell = [this](QPoint p) {
        return QPoint(std::clamp(p.x(), fixedCols(), std::max(fixedCols(), colCount() - 1)),
                      std::clamp(p.y(), fixedRows(), std::max(fixedRows(), rowCount() - 1)));
    };
    current_ = clampCell(b.topLeft());
    anchor_ = (options_ & GridOption::RangeSelect) ? clampCell(b.bottomRight()) : current_;
    ensureVisible(current_);
    viewport()->update();
}

bool TextGrid::isValidBlock(const QRect& block) const {
    // Only the shape is checked, not whether the block lies inside the grid.
    return block.left() >= 0 && block.top() >= 0 && block.right() >= block.left() &&
           block.bottom() >= block.top();
}

void TextGrid::setTopRow(int r) {
    // setFirst reports whether the first shown row changed; only then are the bars, the view and
    // listeners updated.
    if (layout_.rows().setFirst(r, viewport()->height())) {
        syncScrollBars();
        viewport()->update();
        emit topLeftChanged();
    }
}

void TextGrid::setLeftCol(int c) {
    if (layout_.cols().setFirst(c, viewport()->width())) {
        syncScrollBars();
        viewport()->update();
        emit topLeftChanged();
    }
}

int TextGrid::visibleRowCount() const {
    return layout_.rows().fullyVisible(viewport()->height());
}

QRect TextGrid::cellRect(int c, int r) const {
    return layout_.cellRect(c, r, viewport()->size());
}

QPoint TextGrid::cellAt(const QPoint& viewportPos) const {
    return layout_.cellAt(viewportPos, viewport()->size());
}

void TextGrid::invalidateCell(int c, int r) {
    // Cells scrolled out of view have an empty rectangle and need no repaint.
    const QRect rect = cellRect(c, r);
    if (!rect.isEmpty())
        viewport()->update(rect);
}

void TextGrid::ensureVisible(QPoint cell) {
    const bool rowMoved = layout_.rows().scrollToShow(cell.y(), viewport()->height());
    const bool colMoved = layout_.cols().scrollToShow(cell.x(), viewport()->width());
    // Both axes are scrolled first so topLeftChanged fires once.
    if (rowMoved || colMoved) {
        syncScrollBars();
        viewport()->update();
        emit topLeftChanged();
    }
}

void TextGrid::updateScrollBars() {
    const QSize size = viewport()->size();
    // Setting ranges can clamp a bar's value and call scrollContentsBy; the flag keeps that from
    // overwriting the layout. The range runs from the first scrollable line to the last valid
    // first line, and the page step is at least 1.
    syncingScrollBars_ = true;
    GridAxis& rows = layout_.rows();
    GridAxis& cols = layout_.cols();
    verticalScrollBar()->setRange(rows.fixed(), rows.maxFirst(size.height()));
    verticalScrollBar()->setPageStep(std::max(1, rows.fullyVisible(size.height())));
    horizontalScrollBar()->setRange(cols.fixed(), cols.maxFirst(size.width()));
    horizontalScrollBar()->setPageStep(std::max(1, cols.fullyVisible(size.width())));
    syncingScrollBars_ = false;
    // The ranges may have shrunk below the shown position.
    const bool moved =
        rows.setFirst(rows.first(), size.height()) | cols.setFirst(cols.first(), size.width());
    syncScrollBars();
    if (moved) {
        viewport()->update();
        emit topLeftChanged();
    }
}

void TextGrid::syncScrollBars() {
    syncingScrollBars_ = true;
    verticalScrollBar()->setValue(topRow());
    horizontalScrollBar()->setValue(leftCol());
    syncingScrollBars_ = false;
}

// The pixel deltas are ignored; the bar values are read directly as the new top row and left
// column.
void TextGrid::scrollContentsBy(int, int) {
    if (syncingScrollBars_)
        return;
    const bool rowMoved =
        layout_.rows().setFirst(verticalScrollBar()->value(), viewport()->height());
    const bool colMoved =
        layout_.cols().setFirst(horizontalScrollBar()->value(), viewport()->width());
    if (rowMoved || colMoved) {
        viewport()->update();
        emit topLeftChanged();
    }
}

void TextGrid::leaveGrid(bool forward) {
    // This calls the base class directly, passing over the override that keeps Tab inside the
    // grid, so focus can still leave.
    QAbstractScrollArea::focusNextPrevChild(forward);
}

void TextGrid::contextMenuAtCurrentCell(Qt::KeyboardModifiers modifiers) {
    ensureVisible(current_);
    const QRect cell = cellRect(current_.x(), current_.y());
    // If the cell is still not visible (for example, the viewport is too small), the menu opens at
    // the viewport's middle.
    const QPoint pos = cell.isEmpty() ? viewport()->rect().center() : cell.center();
    QContextMenuEvent menuEvent(QContextMenuEvent::Keyboard, pos, viewport()->mapToGlobal(pos),
                                modifiers);
    QCoreApplication::sendEvent(viewport(), &menuEvent);
}

bool TextGrid::event(QEvent* event) {
    // One the platform makes from a key (Shift+F10 on Windows) comes to the grid itself, at the
    // text cursor or the middle: it goes to the current cell instead.
    if (event->type() == QEvent::ContextMenu &&
        static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard) {
        contextMenuAtCurrentCell(static_cast<QContextMenuEvent*>(event)->modifiers());
        return true;
    }
    return QAbstractScrollArea::event(event);
}

bool TextGrid::focusNextPrevChild(bool next) {
    // With Tabs the grid keeps Tab for itself (GridInput walks the cells).
    if (options_ & GridOption::Tabs)
        return false;
    return QAbstractScrollArea::focusNextPrevChild(next);
}

void TextGrid::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    // The last column is sized before the scroll ranges are computed from the widths.
    adjustLastCol();
    updateScrollBars();
}

// --- Column widths and scrolling options ----------------------------------------------------

void TextGrid::setAutoAdjustLastCol(bool on) {
    autoAdjustLastCol_ = on;
    adjustLastCol();
}

void TextGrid::setRedrawWhileScroll(bool on) {
    redrawWhileScroll_ = on;
    // With tracking on, each drag step scrolls the grid at once.
    horizontalScrollBar()->setTracking(on);
    verticalScrollBar()->setTracking(on);
}

void TextGrid::adjustLastCol() {
    if (!autoAdjustLastCol_ || colCount() == 0)
        return;
    int others = 0;
    for (int c = 0; c < colCount() - 1; ++c)
        others += colWidth(c);
    const bool vertLines = options_ & (GridOption::VertLine | GridOption::FixedVertLine);
    // For example, three other columns of 64 (192), four columns with 1-pixel lines (4) and a
    // 300-pixel viewport give the last column 300 - 192 - 4 = 104. If the others already fill the
    // view, its width is left alone.
    const int lines = vertLines ? colCount() * gridLineWidth() : 0;
    const int client = viewport()->width();
    if (others < client)
        setColWidth(colCount() - 1, client - others - lines);
}

void TextGrid::changeEvent(QEvent* event) {
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) {
        // Grid colours are re-read from the new palette.
        style_.followPalette();
        viewport()->update();
    }
}

// --- Events handled by the parts -------------------------------------------------------------

void TextGrid::keyPressEvent(QKeyEvent* event) {
    input_.keyPress(event);
}

void TextGrid::mousePressEvent(QMouseEvent* event) {
    input_.mousePress(event);
}

void TextGrid::mouseMoveEvent(QMouseEvent* event) {
    input_.mouseMove(event);
}

void TextGrid::mouseReleaseEvent(QMouseEvent* event) {
    input_.mouseRelease(event);
}

void TextGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    input_.mouseDoubleClick(event);
}

void TextGrid::wheelEvent(QWheelEvent* event) {
    input_.wheel(event);
}

} // namespace ktr
