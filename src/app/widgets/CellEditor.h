#pragma once

#include <QTextEdit>

namespace ktr {

class GridEditing;
class TextGrid;

// The grid's in-place editor. It takes the cell's effective font, brush colour and alignment,
// remembers the text it opened with, and reports Enter, Esc and Tab to the grid's editing,
// which decides about validation and the walk to the next cell. Tab is never entered into the
// text.
class CellEditor : public QTextEdit {
    Q_OBJECT

public:
    CellEditor(TextGrid& grid, GridEditing& editing);

    int col() const { return col_; }
    int row() const { return row_; }
    QString text() const { return toPlainText(); }
    QString originalText() const { return originalText_; }

    // Opens on a cell with its text; `selectAll` selects the text.
    void openOn(int c, int r, const QString& text, bool selectAll);
    bool isOpen() const { return col_ >= 0; }
    void relocate(int c, int r) { col_ = c, row_ = r; } // its cell's data moved
    void close();                                       // hides without accepting

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    TextGrid& grid_;
    GridEditing& editing_;
    int col_ = -1;
    int row_ = -1;
    QString originalText_;
    bool closing_ = false;
};

} // namespace ktr
