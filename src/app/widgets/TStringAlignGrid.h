#pragma once

#include "widgets/CellMap.h"
#include "widgets/CellProperties.h"
#include "widgets/CellWalk.h"
#include "widgets/GridLayout.h"

#include <QAbstractScrollArea>
#include <QFlags>
#include <QRect>
#include <QString>
#include <QVariant>
#include <functional>

class QLabel;
class QPainter;

namespace ktr {

class TNewInplaceEdit;

enum class GridOption : unsigned {
    FixedVertLine = 0x0001, // vertical lines between fixed cells
    FixedHorzLine = 0x0002,
    VertLine = 0x0004, // vertical lines between normal cells
    HorzLine = 0x0008,
    RangeSelect = 0x0010,       // a block can be selected with the mouse or Shift+keys
    DrawFocusSelected = 0x0020, // the current cell is drawn selected too
    RowSizing = 0x0040,         // row heights can be dragged in the fixed column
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

// Result of a sort comparison.
enum t_relation : int { rel_greater, rel_equal, rel_less };

// A text grid (cells of text, fixed leading rows and columns, a current cell and a selected
// block) with layered formatting: alignment, word wrap, editability, brush, font and selection
// colours per cell, column, row, fixed column and fixed row; the most specific setting wins.
//
// Fixed rows and columns are ordinary cells drawn as headers; they stay in place while the rest
// scrolls by whole cells. cellRect() gives exact cell rectangles in viewport coordinates, so
// overlay editors can be children of viewport() placed over a cell.
//
// Event order, as in a classic string grid:
//  - selectCell(c, r, allow) before the current cell moves (mouse, keys, wheel or program);
//  - cellPressed(c, r) on every mouse press on a cell, before any move it causes;
//  - cellActivated(c, r) after every move of the current cell by keys, wheel or program, and once
//    for every mouse click on a non-fixed cell (at release; also on the already current cell);
//  - keyDown(event, handled) before the grid's own key handling (the clipboard keys act first);
//    then keyPress(text) for typed characters;
//  - mouseWheel(event, handled), then the grid moves the current row by one per wheel notch;
//  - drawCell(...) after each cell has been drawn.
class TStringAlignGrid : public QAbstractScrollArea {
    Q_OBJECT

public:
    explicit TStringAlignGrid(QWidget* parent = nullptr);
    ~TStringAlignGrid() override;

    // --- Shape -----------------------------------------------------------------------------
    int colCount() const { return layout_.colCount(); }
    int rowCount() const { return layout_.rowCount(); }
    void setColCount(int n); // shrinking drops texts, records and hints beyond the new edge
    void setRowCount(int n);
    int fixedCols() const { return layout_.fixedCols(); }
    int fixedRows() const { return layout_.fixedRows(); }
    void setFixedCols(int n);
    void setFixedRows(int n);
    bool isFixed(int c, int r) const { return c < fixedCols() || r < fixedRows(); }

    int colWidth(int c) const { return layout_.colWidth(c); }
    void setColWidth(int c, int width);
    int rowHeight(int r) const { return layout_.rowHeight(r); }
    void setRowHeight(int r, int height);
    int defaultColWidth() const { return layout_.defaultColWidth(); }
    void setDefaultColWidth(int width); // applies to every column
    int defaultRowHeight() const { return layout_.defaultRowHeight(); }
    void setDefaultRowHeight(int height); // applies to every row
    int gridLineWidth() const { return layout_.lineWidth(); }
    void setGridLineWidth(int width);

    GridOptions options() const { return options_; }
    void setOptions(GridOptions options);
    void setOption(GridOption option, bool on = true);
    bool tabStop(int c) const;
    void setTabStop(int c, bool stop);

    // --- Cells -----------------------------------------------------------------------------
    QString cells(int c, int r) const;
    void setCells(int c, int r, const QString& text); // no event; repaints the cell
    QVariant cellData(int c, int r) const;            // attached object, travels with the cell
    void setCellData(int c, int r, const QVariant& data);
    QString cellHint(int c, int r) const;
    void setCellHint(int c, int r, const QString& hint);

    // --- Current cell, selection and scrolling --------------------------------------------
    int col() const { return current_.x(); }
    int row() const { return current_.y(); }
    // Moves the current cell like a user move: selectCell first (which may refuse), then the
    // move, then cellActivated. Fixed or out-of-range targets are ignored. Returns true if moved.
    bool setCurrentCell(int c, int r);
    bool setCol(int c) { return setCurrentCell(c, row()); }
    bool setRow(int r) { return setCurrentCell(col(), r); }
    // The selected block in cell coordinates (left/top/right/bottom inclusive). Setting it moves
    // the current cell to its top-left without selectCell/cellActivated.
    QRect selection() const;
    void setSelection(const QRect& block);
    bool isValidBlock(const QRect& block) const;

    int topRow() const { return layout_.topRow(); }
    int leftCol() const { return layout_.leftCol(); }
    void setTopRow(int r);
    void setLeftCol(int c);
    int visibleRowCount() const; // fully visible non-fixed rows
    int visibleColCount() const;
    // Rectangle of a cell in viewport() coordinates, empty when the cell is not visible.
    QRect cellRect(int c, int r) const;
    // Cell under a viewport point, QPoint(-1, -1) when none.
    QPoint cellAt(const QPoint& viewportPos) const;
    void invalidateCell(int c, int r);

    // --- Grid-wide formatting properties -------------------------------------------------
    TMyAlign alignment() const { return defaults_.alignment; }
    void setAlignment(TMyAlign a);
    T_Wordwrap wordwrap() const { return defaults_.wordwrap; }
    void setWordwrap(T_Wordwrap w);
    bool editable() const { return defaults_.editable; }
    void setEditable(bool on);
    QColor color() const { return defaults_.brushColor; } // the grid's own brush
    void setColor(const QColor& c);
    QColor fontColor() const { return defaults_.font.color; } // colour of the grid's own font
    void setFontColor(const QColor& c);
    QColor fixedColor() const { return defaults_.fixedBrushColor; }
    void setFixedColor(const QColor& c);
    TMyFont fixedFont() const { return defaults_.fixedFont; }
    void setFixedFont(const QFont& font, const QColor& color);
    QColor selectedCellColor() const { return defaults_.selectedCellColor; }
    void setSelectedCellColor(const QColor& c);
    QColor selectedFontColor() const { return defaults_.selectedFontColor; }
    void setSelectedFontColor(const QColor& c);
    bool drawSelection() const { return drawSelection_; }
    void setDrawSelection(bool on);
    bool showCellHints() const { return showCellHints_; }
    void setShowCellHints(bool on);
    bool selectEditText() const { return selectEditText_; }
    void setSelectEditText(bool on) { selectEditText_ = on; }
    bool editMultiline() const { return editMultiline_; }
    void setEditMultiline(bool on) { editMultiline_ = on; }
    bool autoEditNextCell() const { return autoEditNextCell_; }
    void setAutoEditNextCell(bool on) { autoEditNextCell_ = on; }
    T_nextcell nextCellEdit() const { return nextCellEdit_; }
    void setNextCellEdit(T_nextcell d) { nextCellEdit_ = d; }
    T_nextcell nextCellTab() const { return nextCellTab_; }
    void setNextCellTab(T_nextcell d) { nextCellTab_ = d; }
    T_lastcell afterLastCellEdit() const { return afterLastCellEdit_; }
    void setAfterLastCellEdit(T_lastcell l) { afterLastCellEdit_ = l; }
    T_lastcell afterLastCellTab() const { return afterLastCellTab_; }
    void setAfterLastCellTab(T_lastcell l) { afterLastCellTab_ = l; }
    bool autoAdjustLastCol() const { return autoAdjustLastCol_; }
    void setAutoAdjustLastCol(bool on);
    bool redrawWhileScroll() const { return redrawWhileScroll_; }
    void setRedrawWhileScroll(bool on);
    // Cut and paste touch only cells whose effective editability is true (off by default).
    bool clipboardEditableOnly() const { return clipboardEditableOnly_; }
    void setClipboardEditableOnly(bool on) { clipboardEditableOnly_ = on; }

    // --- Per-level formatting (cell, column, row, fixed column, fixed row) -----------------
    // Setters create the record when missing (a font or brush as a copy of the grid's own) and
    // repaint. Getters report the record's own item: the unset value or nullopt when unset.
    const TCellProperties* properties(const FormatTarget& t) const { return formats_.find(t); }
    void setProperties(const FormatTarget& t, const TCellProperties& props); // empty removes
    void clearProperties(const FormatTarget& t) { setProperties(t, {}); }
    TMyAlign alignmentAt(const FormatTarget& t) const;
    void setAlignmentAt(const FormatTarget& t, TMyAlign a);
    T_Wordwrap wordwrapAt(const FormatTarget& t) const;
    void setWordwrapAt(const FormatTarget& t, T_Wordwrap w);
    CellEditable editableAt(const FormatTarget& t) const;
    void setEditableAt(const FormatTarget& t, CellEditable e);
    std::optional<TMyFont> fontAt(const FormatTarget& t) const;
    void setFontAt(const FormatTarget& t, const QFont& font, const QColor& color);
    void setFontColorAt(const FormatTarget& t, const QColor& color); // keeps the font face
    std::optional<TMyBrush> brushAt(const FormatTarget& t) const;
    void setBrushAt(const FormatTarget& t, const QColor& color,
                    Qt::BrushStyle style = Qt::SolidPattern);
    std::optional<QColor> selectedCellColorAt(const FormatTarget& t) const;
    void setSelectedCellColorAt(const FormatTarget& t, const QColor& color);
    std::optional<QColor> selectedFontColorAt(const FormatTarget& t) const;
    void setSelectedFontColorAt(const FormatTarget& t, const QColor& color);

    // --- Effective values of a cell --------------------------------------------------------
    TMyAlign effectiveAlignment(int c, int r) const;  // never alDefault
    T_Wordwrap effectiveWordwrap(int c, int r) const; // never ww_default
    bool effectiveEditable(int c, int r) const;
    TMyFont effectiveFont(int c, int r) const;
    QColor effectiveFontColor(int c, int r) const { return effectiveFont(c, r).color; }
    TMyBrush effectiveBrush(int c, int r) const;
    QColor effectiveBrushColor(int c, int r) const { return effectiveBrush(c, r).color; }
    QColor effectiveSelectedCellColor(int c, int r) const;
    QColor effectiveSelectedFontColor(int c, int r) const;

    // Whole stores, for the stored form.
    const CellFormats& formats() const { return formats_; }
    void setFormats(const CellFormats& formats);
    const CellMap<QString>& texts() const { return texts_; }
    const CellMap<QString>& hints() const { return hints_; }

    // --- Clipboard -------------------------------------------------------------------------
    // An invalid block means the whole grid (copy, cut) or open-ended right and below (paste).
    QString blockText(const QRect& block, QChar separator = u'\t') const;
    void pasteText(const QRect& block, const QString& text, QChar separator = u'\t');
    void copyToClipboard(const QRect& block, QChar separator = u'\t') const;
    void cutToClipboard(const QRect& block, QChar separator = u'\t');
    void pasteFromClipboard(const QRect& block, QChar separator = u'\t');

    // --- Rows and columns ------------------------------------------------------------------
    // Texts, attached data, records, cell records and hints move with their line; the current
    // cell stays on its data. Insertion is never above the fixed rows (left of fixed columns).
    void insertRow(int r);
    void insertCol(int c);
    void deleteRow(int r);
    void deleteCol(int c);
    void moveRow(int from, int to);
    void moveCol(int from, int to);
    void exchangeRows(int a, int b);
    void exchangeCols(int a, int b);
    // In-place quicksort of rows first..last on column `c` (columns first..last on row `r`).
    void sortRows(int c, int first, int last, bool ascending = true);
    void sortCols(int r, int first, int last, bool ascending = true);
    // OnCompareRow: (column, row1, row2); OnCompareCol: (row, col1, col2). Unset: byte-wise
    // comparison of the two cell texts.
    using CompareFunction = std::function<t_relation(int line, int a, int b)>;
    void setCompareRow(CompareFunction f) { compareRow_ = std::move(f); }
    void setCompareCol(CompareFunction f) { compareCol_ = std::move(f); }

    // --- In-place editor -------------------------------------------------------------------
    // Opens only with GridOption::Editing on a cell whose effective editability is true.
    bool showEditor();
    void hideEditor();   // accepts the text (afterEdit / validateEdit)
    void cancelEditor(); // puts the remembered text back (cancelEdit)
    bool editorMode() const;
    TNewInplaceEdit* inplaceEditor() const { return editor_; }

signals:
    void selectCell(int c, int r, bool& allow);
    void cellPressed(int c, int r, Qt::MouseButton button);
    void cellActivated(int c, int r);
    void doubleClicked(int c, int r); // the current cell; the first click already activated it
    // A click in a fixed column raises fixedColClick(column), in a fixed row fixedRowClick(row);
    // the corner raises both. Neither moves the current cell nor activates it.
    void keyDown(QKeyEvent* event, bool& handled); // handled: the grid does nothing more
    void keyPress(QString& text);                  // the handler may change or clear the typed text
    void mouseWheel(QWheelEvent* event, bool& handled); // handled: no row move
    void drawCell(int c, int r, QPainter* painter, const QRect& rect, ktr::CellStates state);
    void topLeftChanged();
    void fixedColClick(int c);
    void fixedRowClick(int r);
    void colWidthsChanged();
    void rowHeightsChanged();
    void beforeEdit(int c, int r);
    void afterEdit(int c, int r);
    void cancelEdit(int c, int r);
    void validateEdit(int c, int r, bool& accept);
    // OnShowHintCell: may change the text, clear `show`, or move the hint (viewport coords).
    void showHintCell(int c, int r, QString& hint, bool& show, QPoint& position);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void leaveEvent(QEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    bool viewportEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    friend class TNewInplaceEdit;

    enum class MoveCause { Program, Keys, Mouse, Wheel };
    bool moveCurrent(QPoint to, MoveCause cause, bool keepAnchor);
    void finishMove(QPoint old);
    void ensureVisible(QPoint cell);
    void updateScrollBars();
    void syncScrollBars();
    void adjustLastCol();
    void drawOneCell(QPainter& p, int c, int r, const QRect& rect, const FormatDefaults& defaults,
                     const QRect& selection);
    void drawGridLines(QPainter& p, int c, int r, const QRect& rect);
    bool handleClipboardKey(QKeyEvent* event);
    bool handleNavigationKey(QKeyEvent* event);
    bool handleTabKey(bool backwards);
    void onWheelNotch(int notches);
    void updateHint(const QPoint& viewportPos);
    void hideHint();
    void applyRowMap(const IndexMap& map, int newRowCount);
    void applyColMap(const IndexMap& map, int newColCount);
    void exchangeLines(bool rows, int a, int b);
    void quickSort(bool rows, int line, int lo, int hi, bool ascending);
    t_relation compareLines(bool rows, int line, int a, int b) const;
    WalkArea walkArea() const;
    std::optional<QPoint> walkFrom(QPoint from, T_nextcell d, T_lastcell last,
                                   const std::function<bool(QPoint)>& accept);
    void editorAccepted(bool moveOn);
    void editorCancelled();
    void editorTab(bool backwards);
    void placeEditor();
    void repaintFormats();
    void refreshPaletteColors();
    FormatDefaults effectiveDefaults() const;
    template <typename Edit> void editRecord(const FormatTarget& t, Edit edit);
    int sizingEdgeAt(const QPoint& viewportPos, bool& isRow, int& index) const;

    GridLayout layout_;
    GridOptions options_;
    CellMap<QString> texts_;
    CellMap<QVariant> data_;
    CellMap<QString> hints_;
    CellFormats formats_;
    FormatDefaults defaults_;
    enum ExplicitColor : unsigned {
        ColorSet = 1,
        FontColorSet = 2,
        FixedColorSet = 4,
        FixedFontColorSet = 8,
        SelectedCellColorSet = 16,
    };
    unsigned explicitColors_ = 0; // grid colours set by the program rather than the palette
    std::map<int, bool> tabStops_;

    QPoint current_{1, 1};
    QPoint anchor_{1, 1};

    bool drawSelection_ = true;
    bool showCellHints_ = true;
    bool selectEditText_ = true;
    bool editMultiline_ = false;
    bool autoEditNextCell_ = false;
    T_nextcell nextCellEdit_ = nc_rightdown;
    T_nextcell nextCellTab_ = nc_rightdown;
    T_lastcell afterLastCellEdit_ = lc_newcolrow;
    T_lastcell afterLastCellTab_ = lc_first;
    bool autoAdjustLastCol_ = false;
    bool redrawWhileScroll_ = false;
    bool clipboardEditableOnly_ = false;

    CompareFunction compareRow_;
    CompareFunction compareCol_;

    TNewInplaceEdit* editor_ = nullptr;
    QLabel* hintLabel_ = nullptr;
    QPoint hintCell_{-1, -1};

    // Mouse state.
    enum class Drag { None, Selecting, SizingCol, SizingRow };
    Drag drag_ = Drag::None;
    int sizingIndex_ = -1;
    int sizingOrigin_ = 0;
    QPoint pressedCell_{-1, -1};
    bool pressedOnCurrent_ = false;
    bool releaseAfterDoubleClick_ = false;
    int wheelAccumulator_ = 0;
    bool syncingScrollBars_ = false;
};

} // namespace ktr
