/*
 * A sparse text grid widget: its shape, its per-cell texts, data and hints, the current cell and
 * selection, scrolling, and grid-wide formatting. Line sizes, fixed counts, the first shown line
 * and cell geometry all live in layout_. Shape and scroll methods change layout_ first, then
 * refresh the scroll bars and schedule a viewport repaint. Every change of the current cell goes
 * through moveCurrent, which lets selectCell veto it, accepts an open editor and scrolls the cell
 * into view. Scroll bars and layout_ are kept in step both ways, with syncingScrollBars_ guarding
 * the updates the grid makes itself.
 */
#include "widgets/TStringAlignGrid.h"

#include "widgets/InplaceEdit.h"

#include <QEvent>
#include <QScrollBar>
#include <algorithm>

namespace ktr {

namespace {

// Maps each old index to itself while it still fits, and to -1 (dropped) otherwise. Shrinking from
// 5 to 3 keeps 0, 1 and 2 and drops 3 and 4.
IndexMap resizeMap(int newCount) {
    return [newCount](int i) { return i < newCount ? i : -1; };
}

} // namespace

TStringAlignGrid::TStringAlignGrid(QWidget* parent) : QAbstractScrollArea(parent) {
    options_ = GridOption::FixedVertLine | GridOption::FixedHorzLine | GridOption::VertLine |
               GridOption::HorzLine | GridOption::RangeSelect;
    defaults_.selectedFontColor = QColor(255, 255, 255);
    // Runs before any explicit setter, so every unset colour starts from the palette.
    refreshPaletteColors();

    setFocusPolicy(Qt::StrongFocus);
    viewport()->setMouseTracking(true);
    viewport()->setAutoFillBackground(false);
    for (QScrollBar* bar : {horizontalScrollBar(), verticalScrollBar()}) {
        bar->setSingleStep(1);
        // Tracking follows redrawWhileScroll_. With it off, the grid moves only when the slider is
        // released.
        bar->setTracking(redrawWhileScroll_);
    }
    // The current cell starts at the first non-fixed cell.
    current_ = anchor_ = {fixedCols(), fixedRows()};
    updateScrollBars();
}

TStringAlignGrid::~TStringAlignGrid() {
    // The editor outlives this part of the grid (it is a child of the viewport); it must not
    // report a focus change to a grid that is being destroyed.
    if (editor_)
        editor_->close();
}

// --- Shape ---------------------------------------------------------------------------------

void TStringAlignGrid::setColCount(int n) {
    // Negative counts become 0. The stores are remapped only when the count really changes.
    n = std::max(0, n);
    if (n != colCount())
        applyColMap(resizeMap(n), n);
}

void TStringAlignGrid::setRowCount(int n) {
    n = std::max(0, n);
    if (n != rowCount())
        applyRowMap(resizeMap(n), n);
}

void TStringAlignGrid::setFixedCols(int n) {
    layout_.cols().setFixed(n);
    // A fixed cell can never be current, so current and anchor are pushed past the fixed lines.
    // With 2 fixed columns, column 1 becomes 2.
    current_.rx() = std::max(current_.x(), fixedCols());
    anchor_.rx() = std::max(anchor_.x(), fixedCols());
    updateScrollBars();
    viewport()->update();
}

void TStringAlignGrid::setFixedRows(int n) {
    layout_.rows().setFixed(n);
    current_.ry() = std::max(current_.y(), fixedRows());
    anchor_.ry() = std::max(anchor_.y(), fixedRows());
    updateScrollBars();
    viewport()->update();
}

void TStringAlignGrid::setColWidth(int c, int width) {
    // The width is compared after negatives become 0, so an unchanged width emits no
    // colWidthsChanged and leaves the editor where it is.
    if (c < 0 || c >= colCount() || colWidth(c) == std::max(0, width))
        return;
    layout_.cols().setSize(c, width);
    updateScrollBars();
    viewport()->update();
    emit colWidthsChanged();
}

void TStringAlignGrid::setRowHeight(int r, int height) {
    if (r < 0 || r >= rowCount() || rowHeight(r) == std::max(0, height))
        return;
    layout_.rows().setSize(r, height);
    updateScrollBars();
    viewport()->update();
    emit rowHeightsChanged();
}

void TStringAlignGrid::setDefaultColWidth(int width) {
    layout_.cols().setDefaultSize(width);
    updateScrollBars();
    viewport()->update();
    emit colWidthsChanged();
    // The new default may change the other widths, so the last column is stretched again.
    adjustLastCol();
}

void TStringAlignGrid::setDefaultRowHeight(int height) {
    layout_.rows().setDefaultSize(height);
    updateScrollBars();
    viewport()->update();
    emit rowHeightsChanged();
}

void TStringAlignGrid::setGridLineWidth(int width) {
    // Passes whether any vertical and any horizontal lines are drawn at all, so layout_ can tell
    // whether to count line widths.
    layout_.setLineWidth(width, options_ & (GridOption::VertLine | GridOption::FixedVertLine),
                         options_ & (GridOption::HorzLine | GridOption::FixedHorzLine));
    updateScrollBars();
    viewport()->update();
    adjustLastCol();
}

void TStringAlignGrid::setOptions(GridOptions options) {
    options_ = options;
    // Without RangeSelect the anchor collapses onto the current cell, leaving a one-cell
    // selection.
    if (!(options_ & GridOption::RangeSelect))
        anchor_ = current_;
    // Line options may have changed, so the line width is applied again with the new flags.
    setGridLineWidth(gridLineWidth());
    if (!(options_ & GridOption::Editing) && editorMode())
        hideEditor();
}

void TStringAlignGrid::setOption(GridOption option, bool on) {
    setOptions(on ? options_ | option : options_ & ~GridOptions(option));
}

bool TStringAlignGrid::tabStop(int c) const {
    const auto it = tabStops_.find(c);
    // Every column is a tab stop unless marked otherwise. Only cleared stops are stored, because
    // setTabStop(true) erases the entry.
    return it == tabStops_.end() || it->second;
}

void TStringAlignGrid::setTabStop(int c, bool stop) {
    if (stop)
        tabStops_.erase(c);
    else
        tabStops_[c] = false;
}

// --- Cells ---------------------------------------------------------------------------------

QString TStringAlignGrid::cells(int c, int r) const {
    const QString* text = texts_.find(c, r);
    return text ? *text : QString();
}

void TStringAlignGrid::setCells(int c, int r, const QString& text) {
    // Out-of-range cells are ignored. Empty text removes the entry, so the store holds only
    // non-empty texts, and just that cell is repainted.
    if (c < 0 || r < 0 || c >= colCount() || r >= rowCount())
        return;
    if (text.isEmpty())
        texts_.erase(c, r);
    else
        texts_.set(c, r, text);
    invalidateCell(c, r);
}

QVariant TStringAlignGrid::cellData(int c, int r) const {
    const QVariant* data = data_.find(c, r);
    return data ? *data : QVariant();
}

void TStringAlignGrid::setCellData(int c, int r, const QVariant& data) {
    // An invalid QVariant clears the entry even outside the grid; a valid one outside is ignored.
    // No repaint follows, since data is not drawn.
    if (!data.isValid())
        data_.erase(c, r);
    else if (c >= 0 && r >= 0 && c < colCount() && r < rowCount())
        data_.set(c, r, data);
}

QString TStringAlignGrid::cellHint(int c, int r) const {
    const QString* hint = hints_.find(c, r);
    return hint ? *hint : QString();
}

void TStringAlignGrid::setCellHint(int c, int r, const QString& hint) {
    if (hint.isEmpty())
        hints_.erase(c, r);
    else if (c >= 0 && r >= 0 && c < colCount() && r < rowCount())
        hints_.set(c, r, hint);
}

// --- Current cell, selection and scrolling -------------------------------------------------

bool TStringAlignGrid::setCurrentCell(int c, int r) {
    // A refused or empty move emits no cellActivated.
    if (!moveCurrent({c, r}, MoveCause::Program, false))
        return false;
    emit cellActivated(col(), row());
    return true;
}

bool TStringAlignGrid::moveCurrent(QPoint to, MoveCause cause, bool keepAnchor) {
    // Fixed and out-of-range targets are refused before selectCell is asked.
    if (to.x() < fixedCols() || to.y() < fixedRows() || to.x() >= colCount() ||
        to.y() >= rowCount())
        return false;
    if (!(options_ & GridOption::RangeSelect))
        keepAnchor = false;
    // Staying on the same cell reports no move, but without keepAnchor it still collapses a range
    // selection to that cell.
    if (to == current_) {
        if (!keepAnchor && anchor_ != current_) {
            anchor_ = current_;
            viewport()->update();
        }
        return false;
    }
    bool allow = true;
    // A handler vetoes the move by setting allow to false.
    emit selectCell(to.x(), to.y(), allow);
    if (!allow)
        return false;
    // Leaving a cell that was being edited counts as accepting; a refused text keeps the editor.
    if (editorMode() && !(editor_->col() == to.x() && editor_->row() == to.y())) {
        editorAccepted(false);
        if (editorMode())
            return false;
    }
    current_ = to;
    if (!keepAnchor)
        anchor_ = to;
    ensureVisible(to);
    viewport()->update();
    // Moves made with the mouse never open the editor, even with AlwaysShowEditor.
    if (cause != MoveCause::Mouse && (options_ & GridOption::AlwaysShowEditor))
        showEditor();
    return true;
}

QRect TStringAlignGrid::selection() const {
    // Built from the corners: QRect::normalized() leaves a one-wide inverted rect alone.
    QRect block(QPoint(std::min(anchor_.x(), current_.x()), std::min(anchor_.y(), current_.y())),
                QPoint(std::max(anchor_.x(), current_.x()), std::max(anchor_.y(), current_.y())));
    if (options_ & GridOption::RowSelect) {
        // With RowSelect the block spans every non-fixed column. In a 6-column grid with 1 fixed
        // column, that is columns 1 to 5.
        block.setLeft(fixedCols());
        block.setRight(colCount() - 1);
    }
    return block;
}

void TStringAlignGrid::setSelection(const QRect& block) {
    if (!isValidBlock(block))
        return;
    const QRect b = block.normalized();
    // The std::max keeps the clamp's upper end at or above its lower end when no non-fixed line
    // exists.
    const auto clampCell = [this](QPoint p) {
        return QPoint(std::clamp(p.x(), fixedCols(), std::max(fixedCols(), colCount() - 1)),
                      std::clamp(p.y(), fixedRows(), std::max(fixedRows(), rowCount() - 1)));
    };
    // Sets current and anchor directly, bypassing selectCell and the editor. With 1 fixed row and
    // column, the block (0,0)-(2,3) gives current (1,1) and anchor (2,3).
    current_ = clampCell(b.topLeft());
    anchor_ = (options_ & GridOption::RangeSelect) ? clampCell(b.bottomRight()) : current_;
    ensureVisible(current_);
    viewport()->update();
}

bool TStringAlignGrid::isValidBlock(const QRect& block) const {
    return block.left() >= 0 && block.top() >= 0 && block.right() >= block.left() &&
           block.bottom() >= block.top();
}

void TStringAlignGrid::setTopRow(int r) {
    // setFirst returns true only when the top row really changed; only then are the bars, the hint
    // and the signal touched.
    if (layout_.rows().setFirst(r, viewport()->height())) {
        syncScrollBars();
        hideHint();
        viewport()->update();
        emit topLeftChanged();
    }
}

void TStringAlignGrid::setLeftCol(int c) {
    if (layout_.cols().setFirst(c, viewport()->width())) {
        syncScrollBars();
        hideHint();
        viewport()->update();
        emit topLeftChanged();
    }
}

int TStringAlignGrid::visibleRowCount() const {
    return layout_.rows().fullyVisible(viewport()->height());
}

int TStringAlignGrid::visibleColCount() const {
    return layout_.cols().fullyVisible(viewport()->width());
}

QRect TStringAlignGrid::cellRect(int c, int r) const {
    return layout_.cellRect(c, r, viewport()->size());
}

QPoint TStringAlignGrid::cellAt(const QPoint& viewportPos) const {
    return layout_.cellAt(viewportPos, viewport()->size());
}

void TStringAlignGrid::invalidateCell(int c, int r) {
    const QRect rect = cellRect(c, r);
    if (!rect.isEmpty())
        viewport()->update(rect);
}

void TStringAlignGrid::ensureVisible(QPoint cell) {
    // Both axes are scrolled first, so a move on both gives one repaint and one topLeftChanged.
    const bool rowMoved = layout_.rows().scrollToShow(cell.y(), viewport()->height());
    const bool colMoved = layout_.cols().scrollToShow(cell.x(), viewport()->width());
    if (rowMoved || colMoved) {
        syncScrollBars();
        hideHint();
        viewport()->update();
        emit topLeftChanged();
    }
}

void TStringAlignGrid::updateScrollBars() {
    const QSize size = viewport()->size();
    // setRange may clamp a bar's value, which calls scrollContentsBy. The flag makes that call
    // ignore the grid's own change.
    syncingScrollBars_ = true;
    GridAxis& rows = layout_.rows();
    GridAxis& cols = layout_.cols();
    verticalScrollBar()->setRange(rows.fixed(), rows.maxFirst(size.height()));
    // At least 1, so paging still moves in a viewport too small to show a whole line.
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

void TStringAlignGrid::syncScrollBars() {
    syncingScrollBars_ = true;
    verticalScrollBar()->setValue(topRow());
    horizontalScrollBar()->setValue(leftCol());
    syncingScrollBars_ = false;
}

void TStringAlignGrid::scrollContentsBy(int, int) {
    // Only bar moves made by the user reach layout_; moves made by the grid are skipped here.
    if (syncingScrollBars_)
        return;
    const bool rowMoved =
        layout_.rows().setFirst(verticalScrollBar()->value(), viewport()->height());
    const bool colMoved =
        layout_.cols().setFirst(horizontalScrollBar()->value(), viewport()->width());
    if (rowMoved || colMoved) {
        hideHint();
        viewport()->update();
        emit topLeftChanged();
    }
}

void TStringAlignGrid::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    // The last column is stretched before the ranges are computed, so the ranges use its new
    // width.
    adjustLastCol();
    updateScrollBars();
}

// --- Grid-wide properties ------------------------------------------------------------------

void TStringAlignGrid::setAlignment(TMyAlign a) {
    defaults_.alignment = a;
    repaintFormats();
}

void TStringAlignGrid::setWordwrap(T_Wordwrap w) {
    defaults_.wordwrap = w;
    repaintFormats();
}

void TStringAlignGrid::setEditable(bool on) {
    // No repaint follows, because this default only decides whether later edits may open.
    defaults_.editable = on;
}

void TStringAlignGrid::setColor(const QColor& c) {
    defaults_.brushColor = c;
    explicitColors_ |= ColorSet;
    repaintFormats();
}

void TStringAlignGrid::setFontColor(const QColor& c) {
    defaults_.font.color = c;
    explicitColors_ |= FontColorSet;
    repaintFormats();
}

void TStringAlignGrid::setFixedColor(const QColor& c) {
    defaults_.fixedBrushColor = c;
    explicitColors_ |= FixedColorSet;
    repaintFormats();
}

void TStringAlignGrid::setFixedFont(const QFont& font, const QColor& color) {
    defaults_.fixedFont = TMyFont{font, color, true};
    explicitColors_ |= FixedFontColorSet;
    repaintFormats();
}

void TStringAlignGrid::setSelectedCellColor(const QColor& c) {
    defaults_.selectedCellColor = c;
    explicitColors_ |= SelectedCellColorSet;
    repaintFormats();
}

void TStringAlignGrid::setSelectedFontColor(const QColor& c) {
    defaults_.selectedFontColor = c;
    repaintFormats();
}

void TStringAlignGrid::setDrawSelection(bool on) {
    drawSelection_ = on;
    repaintFormats();
}

void TStringAlignGrid::setShowCellHints(bool on) {
    showCellHints_ = on;
    // Turning hints off also closes a hint already shown.
    if (!on)
        hideHint();
}

void TStringAlignGrid::setAutoAdjustLastCol(bool on) {
    autoAdjustLastCol_ = on;
    adjustLastCol();
}

void TStringAlignGrid::setRedrawWhileScroll(bool on) {
    redrawWhileScroll_ = on;
    horizontalScrollBar()->setTracking(on);
    verticalScrollBar()->setTracking(on);
}

// With 3 columns where the first two are 80 wide, a 300-wide viewport and lines of width 1, lines
// is 3 and the last column becomes 300 - 160 - 3 = 137. When the other columns already fill the
// viewport, the last column keeps its width.
void TStringAlignGrid::adjustLastCol() {
    if (!autoAdjustLastCol_ || colCount() == 0)
        return;
    int others = 0;
    for (int c = 0; c < colCount() - 1; ++c)
        others += colWidth(c);
    const bool vertLines = options_ & (GridOption::VertLine | GridOption::FixedVertLine);
    const int lines = vertLines ? colCount() * gridLineWidth() : 0;
    const int client = viewport()->width();
    if (others < client)
        setColWidth(colCount() - 1, client - others - lines);
}

void TStringAlignGrid::repaintFormats() {
    viewport()->update();
}

// Colours not set by the program follow the palette (a skin may change it at any time).
void TStringAlignGrid::refreshPaletteColors() {
    const QPalette& pal = palette();
    if (!(explicitColors_ & ColorSet))
        defaults_.brushColor = pal.color(QPalette::Base);
    if (!(explicitColors_ & FontColorSet))
        defaults_.font.color = pal.color(QPalette::Text);
    if (!(explicitColors_ & FixedColorSet))
        defaults_.fixedBrushColor = pal.color(QPalette::Button);
    if (!(explicitColors_ & FixedFontColorSet))
        defaults_.fixedFont.color = pal.color(QPalette::ButtonText);
    if (!(explicitColors_ & SelectedCellColorSet))
        defaults_.selectedCellColor = pal.color(QPalette::Active, QPalette::Highlight);
}

void TStringAlignGrid::changeEvent(QEvent* event) {
    QAbstractScrollArea::changeEvent(event);
    // A palette change, for example from a skin, refreshes only the colours the program has not
    // set, then repaints.
    if (event->type() == QEvent::PaletteChange) {
        refreshPaletteColors();
        repaintFormats();
    }
}

} // namespace ktr
