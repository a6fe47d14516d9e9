// Opening, accepting and cancelling the in-place editor, and the walk from cell to cell after
// Enter or Tab.
#include "app/widgets/GridEditing.h"

#include "app/widgets/CellEditor.h"
#include "app/widgets/TextGrid.h"

namespace ktr {

GridEditing::GridEditing(TextGrid& grid) : grid_(grid) {}

bool GridEditing::isOpen() const {
    return editor_ && editor_->isOpen();
}

bool GridEditing::open() {
    const int c = grid_.col();
    const int r = grid_.row();
    // All of these must hold: the Editing option is on, the cell is not fixed, it lies inside the
    // grid and its effective editability is true. Otherwise nothing opens and the result is false.
    if (!(grid_.options() & GridOption::Editing) || grid_.isFixed(c, r) || c >= grid_.colCount() ||
        r >= grid_.rowCount() || !grid_.style().effectiveEditable(c, r))
        return false;
    // An editor open on another cell must give that cell up first. Its text is accepted without
    // walking on, and if validateEdit refuses it the editor stays where it was and this open
    // fails.
    if (isOpen()) {
        if (editor_->col() == c && editor_->row() == r)
            return true;
        accepted(false);
        if (isOpen())
            return false;
    }
    // The editor is made once and then reused. These connections re-place it whenever the grid
    // scrolls or a column or row changes size.
    if (!editor_) {
        editor_ = new CellEditor(grid_, *this);
        const auto place = [this] { this->place(); };
        QObject::connect(&grid_, &TextGrid::topLeftChanged, editor_, place);
        QObject::connect(&grid_, &TextGrid::colWidthsChanged, editor_, place);
        QObject::connect(&grid_, &TextGrid::rowHeightsChanged, editor_, place);
    }
    // beforeEdit is emitted before the editor reads the cell's colours, font, alignment and text,
    // so any change a handler makes to them here is picked up.
    emit grid_.beforeEdit(c, r);
    const GridStyle& style = grid_.style();
    const CellFont font = style.effectiveFont(c, r);
    QPalette pal = editor_->palette();
    pal.setColor(QPalette::Base, style.effectiveBrushColor(c, r));
    pal.setColor(QPalette::Text, font.color);
    editor_->setPalette(pal);
    editor_->setFont(font.font);
    const CellAlignment align = style.effectiveAlignment(c, r);
    QTextOption option = editor_->document()->defaultTextOption();
    option.setAlignment(align == CellAlignment::Right    ? Qt::AlignRight
                        : align == CellAlignment::Center ? Qt::AlignHCenter
                                                         : Qt::AlignLeft);
    option.setWrapMode(editMultiline_ ? QTextOption::WordWrap : QTextOption::NoWrap);
    editor_->document()->setDefaultTextOption(option);
    // The cell is scrolled into view before the editor opens, so place() can read a real rectangle
    // for it.
    grid_.ensureVisible({c, r});
    editor_->openOn(c, r, grid_.cells(c, r), selectEditText_);
    place();
    return true;
}

void GridEditing::place() {
    if (!isOpen())
        return;
    const QRect rect = grid_.cellRect(editor_->col(), editor_->row());
    // An empty rectangle means the cell is out of the viewport. The editor is hidden rather than
    // closed, and the next place() shows it again once the cell is back.
    editor_->setVisible(!rect.isEmpty());
    if (!rect.isEmpty())
        editor_->setGeometry(rect);
}

void GridEditing::accept() {
    if (isOpen())
        accepted(false);
}

void GridEditing::cancel() {
    if (isOpen())
        cancelled();
}

void GridEditing::closeQuietly() {
    if (editor_)
        editor_->close();
}

void GridEditing::accepted(bool moveOn) {
    const int c = editor_->col();
    const int r = editor_->row();
    // The cell takes the new text before validateEdit is emitted, so handlers see it in the grid.
    // On refusal the text stays in the cell while the editor remains open.
    grid_.setCells(c, r, editor_->text());
    bool accept = true;
    emit grid_.validateEdit(c, r, accept);
    if (!accept) {
        // Refused: the editor stays on the cell for a correction.
        editor_->show();
        editor_->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Focus is read before close(), and the grid takes focus back only if the editor held it.
    const bool hadFocus = editor_->hasFocus();
    editor_->close();
    if (hadFocus)
        grid_.setFocus(Qt::OtherFocusReason);
    emit grid_.afterEdit(c, r);
    if (!moveOn || !autoEditNextCell_)
        return;
    const auto next = walkFrom({c, r}, nextCellEdit_, afterLastCellEdit_, [this](QPoint p) {
        return grid_.style().effectiveEditable(p.x(), p.y());
    });
    if (!next)
        return;
    // moveByKeys can decline the move, so the editor reopens only if the current cell really
    // became the walked-to one.
    grid_.moveByKeys(*next);
    if (grid_.current_ == *next)
        open();
}

void GridEditing::cancelled() {
    const int c = editor_->col();
    const int r = editor_->row();
    // The text the editor opened with is written back, so cancelEdit handlers see the cell as it
    // was before the edit.
    grid_.setCells(c, r, editor_->originalText());
    const bool hadFocus = editor_->hasFocus();
    editor_->close();
    if (hadFocus)
        grid_.setFocus(Qt::OtherFocusReason);
    emit grid_.cancelEdit(c, r);
}

void GridEditing::editorTab(bool backwards) {
    accepted(false);
    if (isOpen())
        return; // refused
    // With Tabs on, Tab walks to the next tab-stop cell and the editor reopens there. Without
    // Tabs, focus leaves the grid: forward for Tab, backward for Shift+Tab.
    if (grid_.options() & GridOption::Tabs) {
        tabWalk(backwards);
        if (grid_.options() & GridOption::Editing)
            open();
    } else {
        grid_.leaveGrid(!backwards);
    }
}

// --- Tab stops and the walk ------------------------------------------------------------------

bool GridEditing::tabStop(int c) const {
    // Only switched-off columns are stored. A missing entry means a tab stop, and setTabStop(c,
    // true) erases the entry instead of storing true.
    const auto it = tabStops_.find(c);
    return it == tabStops_.end() || it->second;
}

void GridEditing::setTabStop(int c, bool stop) {
    if (stop)
        tabStops_.erase(c);
    else
        tabStops_[c] = false;
}

bool GridEditing::tabWalk(bool backwards) {
    // A backward Tab walks the same path reversed by taking the opposite direction.
    const WalkDirection d = backwards ? oppositeDirection(nextCellTab_) : nextCellTab_;
    const auto next =
        walkFrom(grid_.current_, d, afterLastCellTab_, [this](QPoint p) { return tabStop(p.x()); });
    if (!next)
        return false;
    grid_.moveByKeys(*next);
    return true;
}

std::optional<QPoint> GridEditing::walkFrom(QPoint from, WalkDirection d, AfterLastCell last,
                                            const std::function<bool(QPoint)>& accept) {
    const WalkArea area{grid_.colCount(), grid_.rowCount(), grid_.fixedCols(), grid_.fixedRows()};
    if (area.isEmpty())
        return std::nullopt;
    // Every cell once, and once more after a restart at the first cell.
    const int limit = 2 * (area.colCount * area.rowCount + 1);
    // restarted allows a single wrap to the first cell, so a walk that accepts no cell ends
    // instead of circling.
    bool restarted = false;
    QPoint at = from;
    // The step limit bounds the walk even if accept never returns true; for example, 4 columns by
    // 3 rows gives 2 * (12 + 1) = 26 steps.
    for (int step = 0; step < limit; ++step) {
        std::optional<QPoint> next = nextCell(area, at, d);
        if (!next) {
            switch (last) {
            case AfterLastCell::Stop:
                return std::nullopt;
            case AfterLastCell::LeaveGrid:
                // LeaveGrid moves focus forward out of the grid, and the walk yields no cell.
                grid_.leaveGrid(true);
                return std::nullopt;
            case AfterLastCell::StartOver:
                if (restarted)
                    return std::nullopt;
                restarted = true;
                next = firstCellOfWalk(area, d);
                break;
            case AfterLastCell::AddLine: {
                // AddLine inserts the row or column that growthForWalk chooses. It returns that
                // line's next cell without testing it against accept.
                const WalkGrowth growth = growthForWalk(area, d);
                grid_.insertLine(growth.insertRow, growth.index);
                return growth.next;
            }
            }
        }
        at = *next;
        if (accept(at))
            return at;
    }
    return std::nullopt;
}

// --- Lines of the grid moved -----------------------------------------------------------------

void GridEditing::followRows(const IndexMap& map, int newCount) {
    if (!isOpen())
        return;
    // map gives the row's new index; a negative or out-of-range result means the row is gone. In
    // that case the editor closes without emitting afterEdit or cancelEdit.
    const int to = map(editor_->row());
    if (to < 0 || to >= newCount)
        editor_->close();
    else
        editor_->relocate(editor_->col(), to);
}

void GridEditing::followCols(const IndexMap& map, int newCount) {
    // Tab-stop entries move with their columns, and entries of removed columns are dropped.
    std::map<int, bool> stops;
    for (const auto& [c, stop] : tabStops_)
        if (const int to = map(c); to >= 0 && to < newCount)
            stops[to] = stop;
    tabStops_ = std::move(stops);
    if (!isOpen())
        return;
    const int to = map(editor_->col());
    if (to < 0 || to >= newCount)
        editor_->close();
    else
        editor_->relocate(to, editor_->row());
}

} // namespace ktr
