#pragma once

#include "app/widgets/CellMap.h"
#include "app/widgets/CellWalk.h"

#include <QPoint>
#include <functional>
#include <map>
#include <optional>

namespace ktr {

class CellEditor;
class TextGrid;

// Editing of a TextGrid's cells in place: opening the CellEditor over the current cell,
// accepting or cancelling its text (with the grid's beforeEdit, validateEdit, afterEdit and
// cancelEdit signals), and the walk from cell to cell after Enter or Tab.
class GridEditing {
public:
    explicit GridEditing(TextGrid& grid);

    // Opens only with GridOption::Editing on a cell whose effective editability is true.
    bool open();
    void accept(); // takes the editor's text (validateEdit may refuse it, then afterEdit)
    void cancel(); // puts the remembered text back (cancelEdit)
    bool isOpen() const;
    CellEditor* editor() const { return editor_; } // created on first open

    bool selectEditText() const { return selectEditText_; } // the editor opens all selected
    void setSelectEditText(bool on) { selectEditText_ = on; }
    bool editMultiline() const { return editMultiline_; } // Enter and Esc stay in the editor
    void setEditMultiline(bool on) { editMultiline_ = on; }
    // After Enter the walk moves to the next editable cell and opens the editor there.
    bool autoEditNextCell() const { return autoEditNextCell_; }
    void setAutoEditNextCell(bool on) { autoEditNextCell_ = on; }
    WalkDirection nextCellEdit() const { return nextCellEdit_; }
    void setNextCellEdit(WalkDirection d) { nextCellEdit_ = d; }
    AfterLastCell afterLastCellEdit() const { return afterLastCellEdit_; }
    void setAfterLastCellEdit(AfterLastCell l) { afterLastCellEdit_ = l; }
    // With GridOption::Tabs, Tab walks the cells of tab-stop columns.
    WalkDirection nextCellTab() const { return nextCellTab_; }
    void setNextCellTab(WalkDirection d) { nextCellTab_ = d; }
    AfterLastCell afterLastCellTab() const { return afterLastCellTab_; }
    void setAfterLastCellTab(AfterLastCell l) { afterLastCellTab_ = l; }
    bool tabStop(int c) const;
    void setTabStop(int c, bool stop);

private:
    friend class CellEditor; // reports its keys and focus
    friend class GridInput;  // Tab in the grid
    friend class TextGrid;   // moves, line changes, destruction

    void accepted(bool moveOn);
    void cancelled();
    void editorTab(bool backwards);
    bool tabWalk(bool backwards);
    std::optional<QPoint> walkFrom(QPoint from, WalkDirection d, AfterLastCell last,
                                   const std::function<bool(QPoint)>& accept);
    void place();
    void closeQuietly(); // before the grid goes
    // Rows or columns of the grid were remapped: the editor and the tab stops follow.
    void followRows(const IndexMap& map, int newCount);
    void followCols(const IndexMap& map, int newCount);

    TextGrid& grid_;
    CellEditor* editor_ = nullptr;
    std::map<int, bool> tabStops_;
    bool selectEditText_ = true;
    bool editMultiline_ = false;
    bool autoEditNextCell_ = false;
    WalkDirection nextCellEdit_ = WalkDirection::RightDown;
    WalkDirection nextCellTab_ = WalkDirection::RightDown;
    AfterLastCell afterLastCellEdit_ = AfterLastCell::AddLine;
    AfterLastCell afterLastCellTab_ = AfterLastCell::StartOver;
};

} // namespace ktr
