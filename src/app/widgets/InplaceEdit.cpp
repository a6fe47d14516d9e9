// The in-place editor and the grid's side of editing: opening, accepting, cancelling and the
// walk from cell to cell after Enter or Tab.
#include "widgets/InplaceEdit.h"

#include "widgets/TStringAlignGrid.h"

#include <QApplication>
#include <QKeyEvent>

namespace ktr {

// The editor is a child of the viewport, so its geometry is in viewport coordinates, the same ones
// cellRect returns in placeEditor.
TNewInplaceEdit::TNewInplaceEdit(TStringAlignGrid* grid)
    : QTextEdit(grid->viewport()), grid_(grid) {
    setObjectName(QStringLiteral("inplaceEdit"));
    // Pasted rich text is taken as plain text only.
    setAcceptRichText(false);
    setFrameStyle(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Keeps Tab inside the editor, so keyPressEvent can pass it to editorTab rather than Qt moving
    // focus.
    setTabChangesFocus(false);
    document()->setDocumentMargin(1);
    // Stays hidden until openOn.
    hide();
}

void TNewInplaceEdit::openOn(int c, int r, const QString& text, bool selectAll) {
    col_ = c;
    row_ = r;
    // The text on entry is kept so that editorCancelled can put it back into the cell.
    originalText_ = text;
    setPlainText(text);
    if (selectAll)
        this->selectAll();
    else
        moveCursor(QTextCursor::End);
    show();
    setFocus(Qt::OtherFocusReason);
}

void TNewInplaceEdit::close() {
    // Hiding a focused editor moves focus and fires focusOutEvent. closing_ stops that event from
    // calling editorAccepted on an editor that is already closing.
    closing_ = true;
    col_ = row_ = -1;
    hide();
    closing_ = false;
}

void TNewInplaceEdit::keyPressEvent(QKeyEvent* event) {
    const bool multiline = grid_->editMultiline();
    switch (event->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        // Shift+Tab can arrive either as Backtab or as Tab with Shift held; both count as
        // backwards.
        grid_->editorTab(event->key() == Qt::Key_Backtab ||
                         (event->modifiers() & Qt::ShiftModifier));
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter accepts with moveOn set only on a single line. In multiline mode it falls through
        // to QTextEdit and inserts a line break; Escape likewise does not cancel there.
        if (!multiline) {
            grid_->editorAccepted(true);
            return;
        }
        break;
    case Qt::Key_Escape:
        if (!multiline) {
            grid_->editorCancelled();
            return;
        }
        break;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        // On a single line these move the grid's current cell (which accepts the edit).
        if (!multiline) {
            // The key goes to the grid's own key handling, and the move it causes accepts the edit
            // through moveCurrent.
            QApplication::sendEvent(grid_, event);
            return;
        }
        break;
    default:
        break;
    }
    QTextEdit::keyPressEvent(event);
}

void TNewInplaceEdit::focusOutEvent(QFocusEvent* event) {
    // The base class runs first so QTextEdit's own focus state is updated before the edit may end.
    QTextEdit::focusOutEvent(event);
    if (!isOpen() || closing_)
        return;
    // Focus going elsewhere than the grid ends the edit; a move inside the grid is handled there.
    const QWidget* to = QApplication::focusWidget();
    // A click on another cell moves focus to the viewport, so no accept happens here; moveCurrent
    // does it as part of the move.
    if (to != grid_ && to != grid_->viewport())
        grid_->editorAccepted(false);
}

// --- The grid's side -----------------------------------------------------------------------

bool TStringAlignGrid::editorMode() const {
    return editor_ && editor_->isOpen();
}

bool TStringAlignGrid::showEditor() {
    const int c = col();
    const int r = row();
    // No editor for a grid without the Editing option, for a fixed or out-of-range current cell,
    // or for a cell whose effective editable is false.
    if (!(options_ & GridOption::Editing) || isFixed(c, r) || c >= colCount() || r >= rowCount() ||
        !effectiveEditable(c, r))
        return false;
    if (editorMode()) {
        // Already editing this cell: it stays open and the typed text is kept.
        if (editor_->col() == c && editor_->row() == r)
            return true;
        // Editing another cell: it is accepted first. If validateEdit refused, the editor is still
        // open there, and nothing opens here.
        editorAccepted(false);
        if (editorMode())
            return false;
    }
    if (!editor_) {
        // Made once, on first use. The connections are made only then, so the editor follows
        // scrolling and line resizing without being connected twice.
        editor_ = new TNewInplaceEdit(this);
        connect(this, &TStringAlignGrid::topLeftChanged, this, &TStringAlignGrid::placeEditor);
        connect(this, &TStringAlignGrid::colWidthsChanged, this, &TStringAlignGrid::placeEditor);
        connect(this, &TStringAlignGrid::rowHeightsChanged, this, &TStringAlignGrid::placeEditor);
    }
    // Emitted before the format and text are read, so changes a handler makes to the cell are
    // picked up by the editor.
    emit beforeEdit(c, r);
    const TMyFont font = effectiveFont(c, r);
    QPalette pal = editor_->palette();
    pal.setColor(QPalette::Base, effectiveBrushColor(c, r));
    pal.setColor(QPalette::Text, font.color);
    editor_->setPalette(pal);
    editor_->setFont(font.font);
    const TMyAlign align = effectiveAlignment(c, r);
    QTextOption option = editor_->document()->defaultTextOption();
    // Any alignment other than alRight or alCenter is shown left-aligned.
    option.setAlignment(align == alRight    ? Qt::AlignRight
                        : align == alCenter ? Qt::AlignHCenter
                                            : Qt::AlignLeft);
    option.setWrapMode(editMultiline_ ? QTextOption::WordWrap : QTextOption::NoWrap);
    editor_->document()->setDefaultTextOption(option);
    // Scrolling first makes cellRect non-empty in placeEditor, so the editor is shown at once.
    ensureVisible({c, r});
    editor_->openOn(c, r, cells(c, r), selectEditText_);
    placeEditor();
    return true;
}

void TStringAlignGrid::placeEditor() {
    if (!editorMode())
        return;
    const QRect rect = cellRect(editor_->col(), editor_->row());
    // A cell scrolled out of view gives an empty rect, which hides the editor without closing the
    // edit.
    editor_->setVisible(!rect.isEmpty());
    if (!rect.isEmpty())
        editor_->setGeometry(rect);
}

void TStringAlignGrid::hideEditor() {
    if (editorMode())
        editorAccepted(false);
}

void TStringAlignGrid::cancelEditor() {
    if (editorMode())
        editorCancelled();
}

void TStringAlignGrid::editorAccepted(bool moveOn) {
    const int c = editor_->col();
    const int r = editor_->row();
    // The text is stored before validateEdit so handlers can read it with cells(). A refused text
    // stays in the cell while the editor remains open.
    setCells(c, r, editor_->text());
    bool accept = true;
    emit validateEdit(c, r, accept);
    if (!accept) {
        // Refused: the editor stays on the cell for a correction.
        editor_->show();
        editor_->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Read before close, because hiding the editor moves focus away from it.
    const bool hadFocus = editor_->hasFocus();
    editor_->close();
    if (hadFocus)
        setFocus(Qt::OtherFocusReason);
    emit afterEdit(c, r);
    // Only Enter passes moveOn true, so a walk to the next editable cell follows Enter alone and
    // only with autoEditNextCell_.
    if (!moveOn || !autoEditNextCell_)
        return;
    const auto next = walkFrom({c, r}, nextCellEdit_, afterLastCellEdit_,
                               [this](QPoint p) { return effectiveEditable(p.x(), p.y()); });
    if (!next)
        return;
    if (moveCurrent(*next, MoveCause::Keys, false))
        emit cellActivated(col(), row());
    // A selectCell handler may have refused the move, so the editor opens only if the current cell
    // really reached the target.
    if (current_ == *next)
        showEditor();
}

void TStringAlignGrid::editorCancelled() {
    const int c = editor_->col();
    const int r = editor_->row();
    // Restores the text saved by openOn and repaints the cell through setCells.
    setCells(c, r, editor_->originalText());
    const bool hadFocus = editor_->hasFocus();
    editor_->close();
    if (hadFocus)
        setFocus(Qt::OtherFocusReason);
    emit cancelEdit(c, r);
}

void TStringAlignGrid::editorTab(bool backwards) {
    // The open text is accepted without moving on. If it is refused, the editor stays and Tab does
    // nothing more.
    editorAccepted(false);
    if (editorMode())
        return; // refused
    if (options_ & GridOption::Tabs) {
        handleTabKey(backwards);
        if (options_ & GridOption::Editing)
            showEditor();
    } else {
        // Without the Tabs option, Tab leaves the grid: true moves focus forward and false
        // backward.
        QAbstractScrollArea::focusNextPrevChild(!backwards);
    }
}

bool TStringAlignGrid::handleTabKey(bool backwards) {
    // Backwards reverses the configured direction instead of keeping a separate backward setting.
    const T_nextcell d = backwards ? oppositeDirection(nextCellTab_) : nextCellTab_;
    // Columns whose tab stop is cleared are passed over.
    const auto next =
        walkFrom(current_, d, afterLastCellTab_, [this](QPoint p) { return tabStop(p.x()); });
    if (!next)
        return false;
    if (moveCurrent(*next, MoveCause::Keys, false))
        emit cellActivated(col(), row());
    return true;
}

WalkArea TStringAlignGrid::walkArea() const {
    return {colCount(), rowCount(), fixedCols(), fixedRows()};
}

std::optional<QPoint> TStringAlignGrid::walkFrom(QPoint from, T_nextcell d, T_lastcell last,
                                                 const std::function<bool(QPoint)>& accept) {
    WalkArea area = walkArea();
    if (area.isEmpty())
        return std::nullopt;
    // Every cell once, and once more after a restart at the first cell.
    const int limit = 2 * (area.colCount * area.rowCount + 1);
    bool restarted = false;
    QPoint at = from;
    for (int step = 0; step < limit; ++step) {
        std::optional<QPoint> next = nextCell(area, at, d);
        if (!next) {
            switch (last) {
            case lc_stop:
                return std::nullopt;
            case lc_exit:
                // lc_exit moves focus to the next widget and reports no cell.
                QAbstractScrollArea::focusNextPrevChild(true);
                return std::nullopt;
            case lc_first:
                // lc_first restarts once only; reaching the end a second time stops the walk.
                if (restarted)
                    return std::nullopt;
                restarted = true;
                next = firstCellOfWalk(area, d);
                break;
            case lc_newcolrow: {
                // After a row or column is inserted, the cell chosen by growthForWalk is returned
                // without being checked by accept.
                const WalkGrowth growth = growthForWalk(area, d);
                if (growth.insertRow)
                    insertRow(growth.index);
                else
                    insertCol(growth.index);
                return growth.next;
            }
            }
        }
        at = *next;
        // The starting cell itself is never tested; a cell is only tested when a step reaches it.
        if (accept(at))
            return at;
    }
    return std::nullopt;
}

} // namespace ktr
