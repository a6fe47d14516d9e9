#pragma once

#include "app/widgets/CellMap.h"
#include "app/widgets/GridClipboard.h"
#include "app/widgets/GridEditing.h"
#include "app/widgets/GridInput.h"
#include "app/widgets/GridLayout.h"
#include "app/widgets/GridStyle.h"

#include <QAbstractScrollArea>
#include <QFlags>
#include <QRect>
#include <QString>
#include <QVariant>

class QPainter;

namespace ktr {

enum class GridOption : unsigned {
    FixedVertLine = 0x0001, // vertical lines between fixed cells
    FixedHorzLine = 0x0002,
    VertLine = 0x0004, // vertical lines between normal cells
    HorzLine = 0x0008,
    RangeSelect = 0x0010,       // a block can be selected with the mouse or Shift+keys
    DrawFocusSelected = 0x0020, // the current cell is drawn selected too
    ColSizing = 0x0080,         // column widths can be dragged in the fixed row
    Editing = 0x0100,           // the grid's own in-place editor may open
    Tabs = 0x0200,              // Tab and Shift+Tab walk the cells instead of leaving the grid
    RowSelect = 0x0400,         // the selection always spans whole rows
    AlwaysShowEditor = 0x0800,  // with Editing: the editor opens on every selected cell
};
Q_DECLARE_FLAGS(GridOptions, GridOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(GridOptions)

enum class CellState : unsigned { Selected = 0x1, Focused = 0x2, Fixed = 0x4 };
Q_DECLARE_FLAGS(CellStates, CellState)
Q_DECLARE_OPERATORS_FOR_FLAGS(CellStates)

// A grid of text cells with fixed leading rows and columns, a current cell and a selected block.
// Its parts, each reached through the grid:
//  - style():     formatting per cell, column, row and grid, and the effective values (GridStyle);
//  - editing():   the in-place CellEditor and the walk after Enter or Tab (GridEditing);
//  - clipboard(): cell blocks as separated text (GridClipboard);
// and, inside, GridLayout (geometry) and GridInput (keyboard and mouse).
//
// Fixed rows and columns are ordinary cells drawn as headers; they stay in place while the rest
// scrolls by whole cells. cellRect() gives exact cell rectangles in viewport coordinates, so
// overlay editors can be children of viewport() placed over a cell.
//
// Event order:
//  - selectCell(c, r, allow) before the current cell moves (mouse, keys, wheel or program);
//  - cellPressed(c, r) on every mouse press on a cell, before any move it causes;
//  - cellActivated(c, r) after every move of the current cell by keys, wheel or program, and once
//    for every mouse click on a non-fixed cell (at release; also on the already current cell);
//  - keyDown(event, handled) before the grid's own key handling (the clipboard keys act first);
//    the Menu key and Shift+F10 then ask for the context menu at the current cell;
//    then keyPress(text) for typed characters;
//  - mouseWheel(event, handled), then the grid moves the current row by one per wheel notch;
//  - drawCell(...) after each cell has been drawn.
class TextGrid : public QAbstractScrollArea {
    Q_OBJECT

public:
    explicit TextGrid(QWidget* parent = nullptr);
    ~TextGrid() override;

    // --- Shape -----------------------------------------------------------------------------
    int colCount() const { return layout_.colCount(); }
    int rowCount() const { return layout_.rowCount(); }
    void setColCount(int n); // shrinking drops texts and records beyond the new edge
    void setRowCount(int n);
    int fixedCols() const { return layout_.fixedCols(); }
    int fixedRows() const { return layout_.fixedRows(); }
    void setFixedCols(int n);
    void setFixedRows(int n);
    bool isFixed(int c, int r) const { return c < fixedCols() || r < fixedRows(); }
    // Texts, attached data and records move with their row; the current cell stays on its data.
    void insertRow(int r); // never above the fixed rows
    void deleteRow(int r);

    int colWidth(int c) const { return layout_.colWidth(c); }
    void setColWidth(int c, int width);
    int rowHeight(int r) const { return layout_.rowHeight(r); }
    int defaultColWidth() const { return layout_.defaultColWidth(); }
    void setDefaultColWidth(int width); // applies to every column
    int defaultRowHeight() const { return layout_.defaultRowHeight(); }
    void setDefaultRowHeight(int height); // applies to every row
    int gridLineWidth() const { return layout_.lineWidth(); }
    void setGridLineWidth(int width);
    bool autoAdjustLastCol() const { return autoAdjustLastCol_; } // the last column fills the rest
    void setAutoAdjustLastCol(bool on);

    GridOptions options() const { return options_; }
    void setOptions(GridOptions options);
    void setOption(GridOption option, bool on = true);

    // --- Cells -----------------------------------------------------------------------------
    QString cells(int c, int r) const;
    void setCells(int c, int r, const QString& text); // no event; repaints the cell
    QVariant cellData(int c, int r) const;            // attached object, travels with the cell
    void setCellData(int c, int r, const QVariant& data);

    // --- Current cell, selection and scrolling --------------------------------------------
    int col() const { return current_.x(); }
    int row() const { return current_.y(); }
    // Moves the current cell like a user move: selectCell first (which may refuse), then the
    // move, then cellActivated. Fixed or out-of-range targets are ignored. Returns true if moved.
    bool setCurrentCell(int c, int r);
    // The selected block in cell coordinates (left/top/right/bottom inclusive). Setting it moves
    // the current cell to its top-left without selectCell/cellActivated.
    QRect selection() const;
    void setSelection(const QRect& block);
    bool isValidBlock(const QRect& block) const;

    int topRow() const { return layout_.topRow(); }
    int leftCol() const { return layout_.leftCol(); }
    void setTopRow(int r);
    void setLeftCol(int c);
    int visibleRowCount() const;                                  // fully visible non-fixed rows
    bool redrawWhileScroll() const { return redrawWhileScroll_; } // scroll bars track the thumb
    void setRedrawWhileScroll(bool on);
    // Rectangle of a cell in viewport() coordinates, empty when the cell is not visible.
    QRect cellRect(int c, int r) const;
    // Cell under a viewport point, QPoint(-1, -1) when none.
    QPoint cellAt(const QPoint& viewportPos) const;

    // --- Parts -----------------------------------------------------------------------------
    GridStyle& style() { return style_; }
    const GridStyle& style() const { return style_; }
    GridEditing& editing() { return editing_; }
    const GridEditing& editing() const { return editing_; }
    GridClipboard& clipboard() { return clipboard_; }
    const GridClipboard& clipboard() const { return clipboard_; }

signals:
    void selectCell(int c, int r, bool& allow);
    void cellPressed(int c, int r, Qt::MouseButton button);
    void cellActivated(int c, int r);
    void doubleClicked(int c, int r); // the current cell; the first click already activated it
    // A click in a fixed column raises fixedColClick(column), in a fixed row fixedRowClick(row);
    // the corner raises both. Neither moves the current cell nor activates it.
    void fixedColClick(int c);
    void fixedRowClick(int r);
    void keyDown(QKeyEvent* event, bool& handled); // handled: the grid does nothing more
    void keyPress(QString& text);                  // the handler may change or clear the typed text
    void mouseWheel(QWheelEvent* event, bool& handled); // handled: no row move
    void drawCell(int c, int r, QPainter* painter, const QRect& rect, ktr::CellStates state);
    void topLeftChanged();
    void colWidthsChanged();
    void rowHeightsChanged();
    // From editing(): before the editor opens, after its text was taken, after Esc put the old
    // text back; validateEdit may refuse a taken text (the editor then stays open).
    void beforeEdit(int c, int r);
    void afterEdit(int c, int r);
    void cancelEdit(int c, int r);
    void validateEdit(int c, int r, bool& accept);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void changeEvent(QEvent* event) override;

private:
    friend class GridEditing;
    friend class GridInput;

    enum class MoveCause { Program, Keys, Mouse, Wheel };
    bool moveCurrent(QPoint to, MoveCause cause, bool keepAnchor);
    bool moveByKeys(QPoint to, bool keepAnchor = false); // moveCurrent, then cellActivated
    void ensureVisible(QPoint cell);
    void invalidateCell(int c, int r);
    void leaveGrid(bool forward); // focus to the next or previous widget
    // The context menu asked for from the keyboard (Menu key, Shift+F10): a QContextMenuEvent
    // at the current cell, through the viewport as a right click's, so customContextMenuRequested
    // carries a viewport position either way.
    void contextMenuAtCurrentCell(Qt::KeyboardModifiers modifiers);
    void updateScrollBars();
    void syncScrollBars();
    void adjustLastCol();
    void insertLine(bool row, int index); // the walk's AddLine
    void applyRowMap(const IndexMap& map, int newRowCount);
    void applyColMap(const IndexMap& map, int newColCount);
    void drawOneCell(QPainter& p, int c, int r, const QRect& rect, const FormatDefaults& defaults,
                     const QRect& selection);
    void drawGridLines(QPainter& p, int c, int r, const QRect& rect);

    GridLayout layout_;
    GridOptions options_;
    CellMap<QString> texts_;
    CellMap<QVariant> data_;
    QPoint current_{1, 1};
    QPoint anchor_{1, 1};
    bool autoAdjustLastCol_ = false;
    bool redrawWhileScroll_ = false;
    bool syncingScrollBars_ = false;

    GridStyle style_{*this};
    GridEditing editing_{*this};
    GridClipboard clipboard_{*this};
    GridInput input_{*this};
};

} // namespace ktr
