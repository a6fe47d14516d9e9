/*
 * Turns a TextGrid's key, mouse and wheel events into moves, selections, column resizing,
 * clipboard actions and edits. A key passes through a fixed chain: clipboard shortcuts, then the
 * keyDown signal, context-menu keys, navigation, Tab, the keys that open the editor, and finally
 * typed text. A mouse gesture runs from press to release: the press records the cell and may start
 * a drag that later moves carry on. The release ends the drag, reports fixed-cell clicks or opens
 * the editor, and is skipped after a double click. Wheel angle deltas are gathered into whole
 * notches, and each notch moves one row.
 */
#include "app/widgets/GridInput.h"

#include "app/widgets/CellEditor.h"
#include "app/widgets/TextGrid.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <algorithm>

namespace ktr {

namespace {

constexpr int kWheelNotch = 120; // angle delta of one wheel notch
constexpr int kSizingGrip = 3;   // pixels either side of a column edge that start a resize

} // namespace

// --- Keys ----------------------------------------------------------------------------------

void GridInput::keyPress(QKeyEvent* event) {
    clipboardKey(event); // acts first, then the key goes on like any other
    bool handled = false;
    // A keyDown handler that sets handled to true stops every later step, including navigation and
    // editing.
    emit grid_.keyDown(event, handled);
    if (handled)
        return;
    if (contextMenuKey(event))
        return;
    if (navigationKey(event))
        return;
    const GridOptions options = grid_.options();
    const bool tab = event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab;
    // Without the Tabs option, Tab is not consumed here; it falls through and is ignored further
    // down.
    if (tab && (options & GridOption::Tabs)) {
        grid_.editing().tabWalk(event->key() == Qt::Key_Backtab ||
                                (event->modifiers() & Qt::ShiftModifier));
        return;
    }
    const bool editing = options & GridOption::Editing;
    // F2 or Enter opens the editor, but Shift+Enter does not.
    if (editing && (event->key() == Qt::Key_F2 ||
                    ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
                     !(event->modifiers() & Qt::ShiftModifier)))) {
        grid_.editing().open();
        return;
    }
    QString text = event->text();
    // Keys without text, Tab and Delete are ignored, so Qt passes the event on to the parent
    // widget.
    if (text.isEmpty() || tab || event->key() == Qt::Key_Delete) {
        event->ignore();
        return;
    }
    emit grid_.keyPress(text);
    // A printable character starts editing with that character as the new text.
    if (editing && !text.isEmpty() && text.at(0).isPrint() && grid_.editing().open()) {
        // Reached only when open() succeeded. The typed character replaces the cell's text, and
        // the cursor goes after it.
        CellEditor* editor = grid_.editing().editor();
        editor->setPlainText(text);
        editor->moveCursor(QTextCursor::End);
    }
}

bool GridInput::clipboardKey(QKeyEvent* event) {
    // Meta is masked out of the comparison. So Ctrl+Insert copies, Shift+Delete cuts and
    // Shift+Insert pastes whether or not Meta is held.
    const Qt::KeyboardModifiers mods =
        event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    const QRect block = grid_.selection();
    GridClipboard& clipboard = grid_.clipboard();
    if (event->key() == Qt::Key_Insert && mods == Qt::ControlModifier)
        clipboard.copy(block);
    else if (event->key() == Qt::Key_Delete && mods == Qt::ShiftModifier)
        clipboard.cut(block);
    else if (event->key() == Qt::Key_Insert && mods == Qt::ShiftModifier)
        clipboard.paste(block);
    else
        return false;
    return true;
}

bool GridInput::contextMenuKey(QKeyEvent* event) {
    const bool menuKey = event->key() == Qt::Key_Menu;
    const Qt::KeyboardModifiers mods =
        event->modifiers() &
        (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const bool shiftF10 = event->key() == Qt::Key_F10 && mods == Qt::ShiftModifier;
    if (!menuKey && !shiftF10)
        return false;
    grid_.contextMenuAtCurrentCell(event->modifiers());
    return true;
}

bool GridInput::navigationKey(QKeyEvent* event) {
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    const int fixedCols = grid_.fixedCols();
    const int fixedRows = grid_.fixedRows();
    const int lastCol = grid_.colCount() - 1;
    const int lastRow = grid_.rowCount() - 1;
    // The page is at least one row, so PageUp and PageDown still move when no scrolling row fits
    // in full.
    const int page = std::max(1, grid_.visibleRowCount());
    QPoint to(grid_.col(), grid_.row());
    switch (event->key()) {
    case Qt::Key_Up:
        // Ctrl with an arrow scrolls the view by one line and leaves the current cell where it is.
        if (ctrl) {
            grid_.setTopRow(grid_.topRow() - 1);
            return true;
        }
        to.ry() -= 1;
        break;
    case Qt::Key_Down:
        if (ctrl) {
            grid_.setTopRow(grid_.topRow() + 1);
            return true;
        }
        to.ry() += 1;
        break;
    case Qt::Key_Left:
        if (ctrl) {
            grid_.setLeftCol(grid_.leftCol() - 1);
            return true;
        }
        to.rx() -= 1;
        break;
    case Qt::Key_Right:
        if (ctrl) {
            grid_.setLeftCol(grid_.leftCol() + 1);
            return true;
        }
        to.rx() += 1;
        break;
    case Qt::Key_PageUp:
        to.ry() -= page;
        break;
    case Qt::Key_PageDown:
        to.ry() += page;
        break;
    case Qt::Key_Home:
        to = ctrl ? QPoint(fixedCols, fixedRows) : QPoint(fixedCols, to.y());
        break;
    case Qt::Key_End:
        to = ctrl ? QPoint(lastCol, lastRow) : QPoint(lastCol, to.y());
        break;
    default:
        return false;
    }
    // The target is clamped to the scrolling cells. For example, with 5 columns and 1 fixed, Home
    // gives column 1, and Right from column 4 stays at 4.
    to.rx() = std::clamp(to.x(), fixedCols, std::max(fixedCols, lastCol));
    to.ry() = std::clamp(to.y(), fixedRows, std::max(fixedRows, lastRow));
    // Shift is passed on so that the move extends the selection.
    grid_.moveByKeys(to, shift);
    return true;
}

// --- Mouse ---------------------------------------------------------------------------------

// With ColSizing: the start of the column whose trailing edge is under a point of the fixed
// rows, -1 when none; `col` is that column.
int GridInput::sizingEdgeAt(const QPoint& pos, int& col) const {
    const QPoint cell = grid_.cellAt(pos);
    if (cell.x() < 0 || !(grid_.options() & GridOption::ColSizing) || cell.y() >= grid_.fixedRows())
        return -1;
    const GridAxis& cols = grid_.layout_.cols();
    // The edge after column i, or before it (then it belongs to column i - 1).
    const int i = cell.x();
    // For example, column 2 starts at 130 and is 64 wide, so its trailing edge is at 194. A press
    // at x = 196 picks column 2 with origin 130, and dragging to x = 210 then makes it 80 wide.
    const int start = cols.start(i);
    if (std::abs(pos.x() - (start + cols.size(i))) <= kSizingGrip)
        col = i;
    else if (i > 0 && std::abs(pos.x() - start) <= kSizingGrip && cols.start(i - 1) >= 0)
        col = i - 1;
    else
        return -1;
    return cols.start(col);
}

void GridInput::mousePress(QMouseEvent* event) {
    grid_.setFocus(Qt::MouseFocusReason);
    // Every press resets the press state first, so a release acts only on what this press
    // recorded.
    pressedCell_ = {-1, -1};
    pressedOnCurrent_ = false;
    const QPoint pos = event->position().toPoint();
    if (event->button() != Qt::LeftButton) {
        // Other buttons are reported but select nothing.
        if (const QPoint cell = grid_.cellAt(pos); cell.x() >= 0)
            emit grid_.cellPressed(cell.x(), cell.y(), event->button());
        return;
    }
    int col = -1;
    const int origin = sizingEdgeAt(pos, col);
    // A press on a column edge starts sizing; it neither selects nor reports the cell.
    if (origin >= 0) {
        drag_ = Drag::SizingCol;
        sizingIndex_ = col;
        sizingOrigin_ = origin;
        return;
    }
    const QPoint cell = grid_.cellAt(pos);
    if (cell.x() < 0)
        return;
    emit grid_.cellPressed(cell.x(), cell.y(), event->button());
    pressedCell_ = cell;
    // A fixed cell is remembered for its click on release but never becomes current.
    if (grid_.isFixed(cell.x(), cell.y()))
        return;
    // Taken before moveCurrent, this says whether the press was on the already current cell, which
    // lets the release open the editor.
    pressedOnCurrent_ = cell == grid_.current_;
    const bool extend = (event->modifiers() & Qt::ShiftModifier) != 0;
    grid_.moveCurrent(cell, TextGrid::MoveCause::Mouse, extend);
    if (grid_.options() & GridOption::RangeSelect)
        drag_ = Drag::Selecting;
}

void GridInput::mouseMove(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    switch (drag_) {
    case Drag::SizingCol:
        // The new width is the pointer's distance from the column's start, as recorded at the
        // press.
        grid_.setColWidth(sizingIndex_, pos.x() - sizingOrigin_);
        return;
    case Drag::Selecting: {
        const QPoint cell = grid_.cellAt(pos);
        // Dragging over fixed cells leaves the selection unchanged.
        if (cell.x() >= grid_.fixedCols() && cell.y() >= grid_.fixedRows())
            grid_.moveCurrent(cell, TextGrid::MoveCause::Mouse, true);
        return;
    }
    case Drag::None:
        break;
    }
    // With no drag in progress, hovering over a sizable edge shows the split cursor.
    int col = -1;
    if (sizingEdgeAt(pos, col) >= 0)
        grid_.viewport()->setCursor(Qt::SplitHCursor);
    else
        grid_.viewport()->unsetCursor();
}

void GridInput::mouseRelease(QMouseEvent* event) {
    // The drag state is cleared first, so every release ends the drag even when it returns early.
    const Drag drag = std::exchange(drag_, Drag::None);
    if (drag == Drag::SizingCol) {
        grid_.adjustLastCol();
        return;
    }
    // The release after a double click is swallowed, so it neither reports a fixed-cell click nor
    // opens the editor a second time.
    const bool afterDoubleClick = std::exchange(releaseAfterDoubleClick_, false);
    const QPoint pressed = std::exchange(pressedCell_, QPoint(-1, -1));
    if (event->button() != Qt::LeftButton || pressed.x() < 0 || afterDoubleClick)
        return;
    if (grid_.isFixed(pressed.x(), pressed.y())) {
        // A fixed-cell click counts only when released on the cell it was pressed on. A cell in
        // both the fixed columns and fixed rows reports both clicks.
        if (grid_.cellAt(event->position().toPoint()) != pressed)
            return;
        if (pressed.x() < grid_.fixedCols())
            emit grid_.fixedColClick(pressed.x());
        if (pressed.y() < grid_.fixedRows())
            emit grid_.fixedRowClick(pressed.y());
        return;
    }
    grid_.adjustLastCol();
    emit grid_.cellActivated(grid_.col(), grid_.row());
    const GridOptions options = grid_.options();
    // A click on the cell that was already current opens the editor. With AlwaysShowEditor any
    // click tries to, still subject to open()'s own checks.
    if (pressedOnCurrent_ && (options & GridOption::Editing))
        grid_.editing().open();
    else if (options & GridOption::AlwaysShowEditor)
        grid_.editing().open();
}

void GridInput::mouseDoubleClick(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint cell = grid_.cellAt(event->position().toPoint());
    if (cell.x() < 0)
        return;
    // The second press of a double click (delivered before this event) makes no second click.
    releaseAfterDoubleClick_ = true;
    // doubleClicked reports the current cell, which the preceding press has already moved to the
    // clicked cell unless that cell is fixed.
    emit grid_.doubleClicked(grid_.col(), grid_.row());
    if ((grid_.options() & GridOption::Editing) && !grid_.isFixed(cell.x(), cell.y()))
        grid_.editing().open();
}

void GridInput::wheel(QWheelEvent* event) {
    // The event is accepted before mouseWheel is emitted, so it never reaches the parent, even
    // when a handler claims it.
    event->accept();
    bool handled = false;
    emit grid_.mouseWheel(event, handled);
    if (handled)
        return;
    wheelAccumulator_ += event->angleDelta().y();
    // Partial deltas add up: three deltas of 40 give one notch once the total reaches 120, and a
    // single delta of 360 gives three notches.
    while (std::abs(wheelAccumulator_) >= kWheelNotch) {
        const int notch = wheelAccumulator_ > 0 ? 1 : -1;
        wheelAccumulator_ -= notch * kWheelNotch;
        wheelNotch(notch);
    }
}

void GridInput::wheelNotch(int notch) {
    // Wheel up (away from the user) selects the previous row, down the next.
    const QPoint to(grid_.col(), grid_.row() - notch);
    // cellActivated fires only when moveCurrent reports that the move took place.
    if (grid_.moveCurrent(to, TextGrid::MoveCause::Wheel, false))
        emit grid_.cellActivated(grid_.col(), grid_.row());
}

} // namespace ktr
