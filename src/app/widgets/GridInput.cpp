// Keyboard, mouse, wheel and hint handling of TStringAlignGrid.
#include "widgets/InplaceEdit.h"
#include "widgets/TStringAlignGrid.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QWheelEvent>
#include <algorithm>

namespace ktr {

namespace {

constexpr int kWheelNotch = 120; // angle delta of one wheel notch
constexpr int kSizingGrip = 3;   // pixels either side of a line edge that start a resize
constexpr int kHintDistance = 6; // the hint sits this far below its cell

} // namespace

// --- Keys ----------------------------------------------------------------------------------

void TStringAlignGrid::keyPressEvent(QKeyEvent* event) {
    hideHint();
    handleClipboardKey(event); // acts first, then the key goes on like any other
    bool handled = false;
    emit keyDown(event, handled);
    if (handled)
        return;
    if (handleNavigationKey(event))
        return;
    const bool tab = event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab;
    if (tab && (options_ & GridOption::Tabs)) {
        handleTabKey(event->key() == Qt::Key_Backtab || (event->modifiers() & Qt::ShiftModifier));
        return;
    }
    const bool editing = options_ & GridOption::Editing;
    if (editing && (event->key() == Qt::Key_F2 ||
                    ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
                     !(event->modifiers() & Qt::ShiftModifier)))) {
        showEditor();
        return;
    }
    QString text = event->text();
    if (text.isEmpty() || tab || event->key() == Qt::Key_Delete) {
        event->ignore();
        return;
    }
    emit keyPress(text);
    // A printable character starts editing with that character as the new text.
    if (editing && !text.isEmpty() && text.at(0).isPrint() && showEditor()) {
        editor_->setPlainText(text);
        editor_->moveCursor(QTextCursor::End);
    }
}

bool TStringAlignGrid::handleClipboardKey(QKeyEvent* event) {
    const Qt::KeyboardModifiers mods =
        event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    const QRect block = selection();
    if (event->key() == Qt::Key_Insert && mods == Qt::ControlModifier)
        copyToClipboard(block);
    else if (event->key() == Qt::Key_Delete && mods == Qt::ShiftModifier)
        cutToClipboard(block);
    else if (event->key() == Qt::Key_Insert && mods == Qt::ShiftModifier)
        pasteFromClipboard(block);
    else
        return false;
    return true;
}

bool TStringAlignGrid::handleNavigationKey(QKeyEvent* event) {
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    const int lastCol = colCount() - 1;
    const int lastRow = rowCount() - 1;
    const int page = std::max(1, visibleRowCount());
    QPoint to = current_;
    switch (event->key()) {
    case Qt::Key_Up:
        if (ctrl) {
            setTopRow(topRow() - 1);
            return true;
        }
        to.ry() -= 1;
        break;
    case Qt::Key_Down:
        if (ctrl) {
            setTopRow(topRow() + 1);
            return true;
        }
        to.ry() += 1;
        break;
    case Qt::Key_Left:
        if (ctrl) {
            setLeftCol(leftCol() - 1);
            return true;
        }
        to.rx() -= 1;
        break;
    case Qt::Key_Right:
        if (ctrl) {
            setLeftCol(leftCol() + 1);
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
        to = ctrl ? QPoint(fixedCols(), fixedRows()) : QPoint(fixedCols(), to.y());
        break;
    case Qt::Key_End:
        to = ctrl ? QPoint(lastCol, lastRow) : QPoint(lastCol, to.y());
        break;
    default:
        return false;
    }
    to.rx() = std::clamp(to.x(), fixedCols(), std::max(fixedCols(), lastCol));
    to.ry() = std::clamp(to.y(), fixedRows(), std::max(fixedRows(), lastRow));
    if (moveCurrent(to, MoveCause::Keys, shift))
        emit cellActivated(col(), row());
    return true;
}

bool TStringAlignGrid::focusNextPrevChild(bool next) {
    // With Tabs the grid keeps Tab for itself (keyPressEvent walks the cells).
    if (options_ & GridOption::Tabs)
        return false;
    return QAbstractScrollArea::focusNextPrevChild(next);
}

// --- Mouse ---------------------------------------------------------------------------------

// The line whose trailing edge is under a fixed-area point (for resizing), -1 when none.
int TStringAlignGrid::sizingEdgeAt(const QPoint& pos, bool& isRow, int& index) const {
    const QPoint cell = cellAt(pos);
    if (cell.x() < 0)
        return -1;
    const auto edgeNear = [&](const GridAxis& axis, int at, int i) {
        // The edge after line i, or before it (then it belongs to line i - 1).
        const int start = axis.start(i);
        const int end = start + axis.size(i);
        if (std::abs(at - end) <= kSizingGrip)
            return i;
        if (i > 0 && std::abs(at - start) <= kSizingGrip && axis.start(i - 1) >= 0)
            return i - 1;
        return -1;
    };
    if ((options_ & GridOption::ColSizing) && cell.y() < fixedRows()) {
        index = edgeNear(layout_.cols(), pos.x(), cell.x());
        isRow = false;
        return index >= 0 ? layout_.cols().start(index) : -1;
    }
    if ((options_ & GridOption::RowSizing) && cell.x() < fixedCols()) {
        index = edgeNear(layout_.rows(), pos.y(), cell.y());
        isRow = true;
        return index >= 0 ? layout_.rows().start(index) : -1;
    }
    return -1;
}

void TStringAlignGrid::mousePressEvent(QMouseEvent* event) {
    hideHint();
    setFocus(Qt::MouseFocusReason);
    pressedCell_ = {-1, -1};
    pressedOnCurrent_ = false;
    const QPoint pos = event->position().toPoint();
    if (event->button() != Qt::LeftButton) {
        // Other buttons are reported but select nothing.
        if (const QPoint cell = cellAt(pos); cell.x() >= 0)
            emit cellPressed(cell.x(), cell.y(), event->button());
        return;
    }
    bool isRow = false;
    int index = -1;
    const int origin = sizingEdgeAt(pos, isRow, index);
    if (origin >= 0) {
        drag_ = isRow ? Drag::SizingRow : Drag::SizingCol;
        sizingIndex_ = index;
        sizingOrigin_ = origin;
        return;
    }
    const QPoint cell = cellAt(pos);
    if (cell.x() < 0)
        return;
    emit cellPressed(cell.x(), cell.y(), event->button());
    pressedCell_ = cell;
    if (isFixed(cell.x(), cell.y()))
        return;
    pressedOnCurrent_ = cell == current_;
    const bool extend = (event->modifiers() & Qt::ShiftModifier) != 0;
    moveCurrent(cell, MoveCause::Mouse, extend);
    if (options_ & GridOption::RangeSelect)
        drag_ = Drag::Selecting;
}

void TStringAlignGrid::mouseMoveEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    switch (drag_) {
    case Drag::SizingCol:
        setColWidth(sizingIndex_, pos.x() - sizingOrigin_);
        return;
    case Drag::SizingRow:
        setRowHeight(sizingIndex_, pos.y() - sizingOrigin_);
        return;
    case Drag::Selecting: {
        const QPoint cell = cellAt(pos);
        if (cell.x() >= fixedCols() && cell.y() >= fixedRows())
            moveCurrent(cell, MoveCause::Mouse, true);
        return;
    }
    case Drag::None:
        break;
    }
    bool isRow = false;
    int index = -1;
    if (sizingEdgeAt(pos, isRow, index) >= 0)
        viewport()->setCursor(isRow ? Qt::SplitVCursor : Qt::SplitHCursor);
    else
        viewport()->unsetCursor();
    updateHint(pos);
}

void TStringAlignGrid::mouseReleaseEvent(QMouseEvent* event) {
    const Drag drag = std::exchange(drag_, Drag::None);
    if (drag == Drag::SizingCol || drag == Drag::SizingRow) {
        adjustLastCol();
        return;
    }
    const bool afterDoubleClick = std::exchange(releaseAfterDoubleClick_, false);
    const QPoint pressed = std::exchange(pressedCell_, QPoint(-1, -1));
    if (event->button() != Qt::LeftButton || pressed.x() < 0 || afterDoubleClick)
        return;
    if (isFixed(pressed.x(), pressed.y())) {
        if (cellAt(event->position().toPoint()) != pressed)
            return;
        if (pressed.x() < fixedCols())
            emit fixedColClick(pressed.x());
        if (pressed.y() < fixedRows())
            emit fixedRowClick(pressed.y());
        return;
    }
    adjustLastCol();
    emit cellActivated(col(), row());
    if (pressedOnCurrent_ && (options_ & GridOption::Editing))
        showEditor();
    else if (options_ & GridOption::AlwaysShowEditor)
        showEditor();
}

void TStringAlignGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint cell = cellAt(event->position().toPoint());
    if (cell.x() < 0)
        return;
    // The second press of a double click (delivered before this event) makes no second click.
    releaseAfterDoubleClick_ = true;
    emit doubleClicked(col(), row());
    if ((options_ & GridOption::Editing) && !isFixed(cell.x(), cell.y()))
        showEditor();
}

void TStringAlignGrid::wheelEvent(QWheelEvent* event) {
    event->accept();
    bool handled = false;
    emit mouseWheel(event, handled);
    if (handled)
        return;
    wheelAccumulator_ += event->angleDelta().y();
    while (std::abs(wheelAccumulator_) >= kWheelNotch) {
        const int notch = wheelAccumulator_ > 0 ? 1 : -1;
        wheelAccumulator_ -= notch * kWheelNotch;
        onWheelNotch(notch);
    }
}

void TStringAlignGrid::onWheelNotch(int notch) {
    // Wheel up (away from the user) selects the previous row, down the next.
    const QPoint to(current_.x(), current_.y() - notch);
    if (moveCurrent(to, MoveCause::Wheel, false))
        emit cellActivated(col(), row());
}

// --- Hints ---------------------------------------------------------------------------------

bool TStringAlignGrid::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::Leave)
        hideHint();
    return QAbstractScrollArea::viewportEvent(event);
}

void TStringAlignGrid::leaveEvent(QEvent* event) {
    hideHint();
    QAbstractScrollArea::leaveEvent(event);
}

void TStringAlignGrid::updateHint(const QPoint& pos) {
    const QPoint cell = showCellHints_ ? cellAt(pos) : QPoint(-1, -1);
    if (cell == hintCell_)
        return;
    hideHint();
    hintCell_ = cell;
    if (cell.x() < 0)
        return;
    QString text = cellHint(cell.x(), cell.y());
    const QRect rect = cellRect(cell.x(), cell.y());
    QPoint at(rect.left(), rect.top() + rect.height() + kHintDistance);
    bool show = !text.isEmpty();
    emit showHintCell(cell.x(), cell.y(), text, show, at);
    if (!show || text.isEmpty())
        return;
    if (!hintLabel_) {
        hintLabel_ = new QLabel(this, Qt::ToolTip);
        hintLabel_->setObjectName(QStringLiteral("cellHint"));
        hintLabel_->setForegroundRole(QPalette::ToolTipText);
        hintLabel_->setBackgroundRole(QPalette::ToolTipBase);
        hintLabel_->setAutoFillBackground(true);
        hintLabel_->setMargin(2);
    }
    hintLabel_->setText(text);
    hintLabel_->adjustSize();
    hintLabel_->move(viewport()->mapToGlobal(at));
    hintLabel_->show();
}

void TStringAlignGrid::hideHint() {
    hintCell_ = {-1, -1};
    if (hintLabel_)
        hintLabel_->hide();
}

} // namespace ktr
