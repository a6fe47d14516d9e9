/*
 * An in-place text editor placed on the grid's viewport and kept hidden until openOn() puts it on
 * a cell. Key presses and focus loss are reported to the grid's editing object, and close() hides
 * the editor without reporting anything.
 */
#include "app/widgets/CellEditor.h"

#include "app/widgets/GridEditing.h"
#include "app/widgets/TextGrid.h"

#include <QApplication>
#include <QKeyEvent>

namespace ktr {

CellEditor::CellEditor(TextGrid& grid, GridEditing& editing)
    : QTextEdit(grid.viewport()), grid_(grid), editing_(editing) {
    setObjectName(QStringLiteral("inplaceEdit"));
    setAcceptRichText(false);
    setFrameStyle(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabChangesFocus(false);
    document()->setDocumentMargin(1);
    hide();
}

void CellEditor::openOn(int c, int r, const QString& text, bool selectAll) {
    col_ = c;
    row_ = r;
    // Kept for originalText(), the text as it was when the edit opened.
    originalText_ = text;
    setPlainText(text);
    if (selectAll)
        this->selectAll();
    else
        moveCursor(QTextCursor::End);
    show();
    setFocus(Qt::OtherFocusReason);
}

void CellEditor::close() {
    // col_ = -1 makes isOpen() false and closing_ is set, so a focus-out raised by hide() reports
    // nothing.
    closing_ = true;
    col_ = row_ = -1;
    hide();
    closing_ = false;
}

void CellEditor::keyPressEvent(QKeyEvent* event) {
    const bool multiline = editing_.editMultiline();
    switch (event->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        // Backtab or Shift+Tab means a backwards move; returning keeps the key from QTextEdit, so
        // no tab character is inserted.
        editing_.editorTab(event->key() == Qt::Key_Backtab ||
                           (event->modifiers() & Qt::ShiftModifier));
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!multiline) {
            editing_.accepted(true);
            return;
        }
        break;
    case Qt::Key_Escape:
        if (!multiline) {
            editing_.cancelled();
            return;
        }
        break;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        // On a single line these move the grid's current cell (which accepts the edit).
        if (!multiline) {
            QApplication::sendEvent(&grid_, event);
            return;
        }
        break;
    default:
        break;
    }
    // In multiline mode Return, Enter, Esc and the vertical keys reach this call and act as
    // ordinary text-editing keys.
    QTextEdit::keyPressEvent(event);
}

void CellEditor::focusOutEvent(QFocusEvent* event) {
    QTextEdit::focusOutEvent(event);
    if (!isOpen() || closing_)
        return;
    // Focus going elsewhere than the grid ends the edit; a move inside the grid is handled there.
    const QWidget* to = QApplication::focusWidget();
    if (to != &grid_ && to != grid_.viewport())
        editing_.accepted(false);
}

} // namespace ktr
