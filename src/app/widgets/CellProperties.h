#pragma once

#include "widgets/CellMap.h"

#include <QColor>
#include <QFont>
#include <cstdint>
#include <map>
#include <optional>

namespace ktr {

// Horizontal text alignment of a cell. The numeric values are part of the stored form.
enum TMyAlign : int { alRight = 0, alLeft = 1, alCenter = 2, alDefault = 3 };

// How text that does not fit its cell is drawn. The numeric values are part of the stored form.
enum T_Wordwrap : int { ww_none = 0, ww_wordwrap = 1, ww_ellipsis = 2, ww_default = 3 };

// Editability item of a record: 0 unset, 1 not editable, 2 editable (stored form values).
enum CellEditable : std::uint8_t { editUnset = 0, editNo = 1, editYes = 2 };

// A font with its text colour. `changed` is set once the font differs from the copy it was
// created from; an unchanged copy does not count as a setting of its record.
struct TMyFont {
    QFont font;
    QColor color;
    bool changed = false;

    bool operator==(const TMyFont&) const = default;
};

// A background brush. `changed` as for TMyFont.
struct TMyBrush {
    QColor color;
    Qt::BrushStyle style = Qt::SolidPattern;
    bool changed = false;

    bool operator==(const TMyBrush&) const = default;
};

// One formatting record. Every item has an unset value; a record whose items are all unset is
// empty and is not kept in a store.
struct TCellProperties {
    TMyAlign alignment = alDefault;
    T_Wordwrap wordwrap = ww_default;
    CellEditable editable = editUnset;
    std::optional<TMyBrush> brush;
    std::optional<TMyBrush> selectedBrush; // only its colour is used
    std::optional<TMyFont> font;
    std::optional<TMyFont> selectedFont; // only its colour is used

    bool isEmpty() const;
    bool operator==(const TCellProperties&) const = default;

    // Items that count as set (an unchanged font or brush copy does not).
    const TMyFont* effectiveFont() const { return font && font->changed ? &*font : nullptr; }
    const TMyBrush* effectiveBrush() const { return brush && brush->changed ? &*brush : nullptr; }
    const TMyFont* effectiveSelectedFont() const {
        return selectedFont && selectedFont->changed ? &*selectedFont : nullptr;
    }
    const TMyBrush* effectiveSelectedBrush() const {
        return selectedBrush && selectedBrush->changed ? &*selectedBrush : nullptr;
    }
};

// Which record a per-level setter or getter addresses.
enum class FormatLevel { Cell, Col, Row, FixedCol, FixedRow };

struct FormatTarget {
    FormatLevel level = FormatLevel::Cell;
    int col = 0; // column for Cell, Col, FixedCol
    int row = 0; // row for Cell, Row, FixedRow

    static FormatTarget cell(int c, int r) { return {FormatLevel::Cell, c, r}; }
    static FormatTarget column(int c) { return {FormatLevel::Col, c, 0}; }
    static FormatTarget line(int r) { return {FormatLevel::Row, 0, r}; }
    static FormatTarget fixedColumn(int c) { return {FormatLevel::FixedCol, c, 0}; }
    static FormatTarget fixedLine(int r) { return {FormatLevel::FixedRow, 0, r}; }
};

// Grid-wide values that end the lookup of an effective value.
struct FormatDefaults {
    TMyAlign alignment = alLeft;
    T_Wordwrap wordwrap = ww_none;
    bool editable = true;
    TMyFont font;      // the grid's own font
    TMyFont fixedFont; // the fixed-cell font
    QColor brushColor;
    QColor fixedBrushColor;
    QColor selectedCellColor;
    QColor selectedFontColor;
};

// The five sparse stores of formatting records and the lookup of a cell's effective values:
// cell record, then column record, then row record (fixed stores for fixed cells), then the grid
// default. Selection colours always use the non-fixed stores.
class CellFormats {
public:
    using LineStore = std::map<int, TCellProperties>;

    const TCellProperties* find(const FormatTarget& target) const;
    // Returns the record, creating an empty one when missing. Call prune() after changing it.
    TCellProperties& edit(const FormatTarget& target);
    void set(const FormatTarget& target, const TCellProperties& props); // empty removes
    void prune(const FormatTarget& target); // drops the record when it became empty
    void clear();
    bool isEmpty() const;

    TMyAlign alignment(int c, int r, bool fixed, const FormatDefaults& d) const;
    T_Wordwrap wordwrap(int c, int r, bool fixed, const FormatDefaults& d) const;
    bool editable(int c, int r, bool fixed, const FormatDefaults& d) const;
    TMyFont font(int c, int r, bool fixed, const FormatDefaults& d) const;
    TMyBrush brush(int c, int r, bool fixed, const FormatDefaults& d) const;
    QColor selectedCellColor(int c, int r, const FormatDefaults& d) const;
    QColor selectedFontColor(int c, int r, const FormatDefaults& d) const;

    // Row and column operations: `map` gives every old index its new one (-1 drops it).
    void remapRows(const IndexMap& map);
    void remapCols(const IndexMap& map);

    const CellMap<TCellProperties>& cells() const { return cells_; }
    const LineStore& cols() const { return cols_; }
    const LineStore& rows() const { return rows_; }
    const LineStore& fixedCols() const { return fixedCols_; }
    const LineStore& fixedRows() const { return fixedRows_; }

    bool operator==(const CellFormats&) const = default;

private:
    // The three records of a cell in lookup order (any may be null).
    struct Chain {
        const TCellProperties* cell;
        const TCellProperties* col;
        const TCellProperties* row;
    };
    Chain chain(int c, int r, bool fixed) const;

    CellMap<TCellProperties> cells_;
    LineStore cols_;
    LineStore rows_;
    LineStore fixedCols_;
    LineStore fixedRows_;
};

} // namespace ktr
