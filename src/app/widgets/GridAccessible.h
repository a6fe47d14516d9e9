#pragma once

#include <QAccessible>
#include <QString>
#include <functional>

class QAccessibleEvent;

namespace ktr {

class TextGrid;

// Screen readers see a TextGrid as a table: its non-fixed cells are the table's cells, the fixed
// rows give the column headers and the fixed columns the row headers. The current cell is the
// focused one; every move of it is announced as a focus event for the new cell.
//
// Installs the accessibility factory for every TextGrid; call once, before the first grid is
// queried (repeated calls do nothing).
void installGridAccessibility();

// Sees every event the grids send, before Qt passes it on (Qt drops them while no assistive
// technology listens, so tests watch here). Empty: none.
void setGridAccessibleEventSpy(std::function<void(const QAccessibleEvent&)> spy);

// Sends an event of the cell (column, row): NameChanged when the cell's text was stored, Focus
// when the focus comes back to it from an editor.
void announceGridCell(TextGrid& grid, int column, int row, QAccessible::Event type);

// The name a screen reader hears for a cell without text; asked each time, so it follows the
// interface language.
void setGridEmptyCellName(TextGrid& grid, std::function<QString()> name);
QString gridEmptyCellName(const TextGrid& grid);

} // namespace ktr
