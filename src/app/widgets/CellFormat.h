#pragma once

#include "app/widgets/CellMap.h"

#include <QColor>
#include <QFont>
#include <cstdint>
#include <map>
#include <optional>

namespace ktr {

// Horizontal text alignment of a cell; Unset leaves it to the next level.
enum class CellAlignment : std::uint8_t { Unset, Left, Center, Right };

// Editability item of a record; Unset leaves it to the next level.
enum class CellEditable : std::uint8_t { Unset, No, Yes };

// A font with its text colour. `changed` is set once the font differs from the copy it was
// created from; an unchanged copy does not count as a setting of its record.
struct CellFont {
    QFont font;
    QColor color;
    bool changed = false;

    bool operator==(const CellFont&) const = default;
};

// A background brush. `changed` as for CellFont.
struct CellBrush {
    QColor color;
    Qt::BrushStyle style = Qt::SolidPattern;
    bool changed = false;

    bool operator==(const CellBrush&) const = default;
};

// One formatting record. Every item has an unset value; a record whose items are all unset is
// empty and is not kept in a store.
struct CellFormat {
    CellAlignment alignment = CellAlignment::Unset;
    CellEditable editable = CellEditable::Unset;
    std::optional<CellBrush> brush;
    std::optional<CellBrush> selectedBrush; // only its colour is used
    std::optional<CellFont> font;
    std::optional<CellFont> selectedFont; // only its colour is used

    bool isEmpty() const;
    bool operator==(const CellFormat&) const = default;

    // Items that count as set (an unchanged font or brush copy does not).
    const CellFont* effectiveFont() const { return font && font->changed ? &*font : nullptr; }
    const CellBrush* effectiveBrush() const { return brush && brush->changed ? &*brush : nullptr; }
    const CellFont* effectiveSelectedFont() const {
        return selectedFont && selectedFont->changed ? &*selectedFont : nullptr;
    }
    const CellBrush* effectiveSelectedBrush() const {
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
    CellAlignment alignment = CellAlignment::Left;
    bool editable = true;
    CellFont font;      // the grid's own font
    CellFont fixedFont; // the fixed-cell font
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
    using LineStore = std::map<int, CellFormat>;

    const CellFormat* find(const FormatTarget& target) const;
    // Returns the record, creating an empty one when missing. Call prune() after changing it.
    CellFormat& edit(const FormatTarget& target);
    void set(const FormatTarget& target, const CellFormat& props); // empty removes
    void prune(const FormatTarget& target); // drops the record when it became empty
    void clear();
    bool isEmpty() const;

    CellAlignment alignment(int c, int r, bool fixed, const FormatDefaults& d) const;
    bool editable(int c, int r, bool fixed, const FormatDefaults& d) const;
    CellFont font(int c, int r, bool fixed, const FormatDefaults& d) const;
    CellBrush brush(int c, int r, bool fixed, const FormatDefaults& d) const;
    QColor selectedCellColor(int c, int r, const FormatDefaults& d) const;
    QColor selectedFontColor(int c, int r, const FormatDefaults& d) const;

    // Row and column operations: `map` gives every old index its new one (-1 drops it).
    void remapRows(const IndexMap& map);
    void remapCols(const IndexMap& map);

    const CellMap<CellFormat>& cells() const { return cells_; }
    const LineStore& cols() const { return cols_; }
    const LineStore& rows() const { return rows_; }
    const LineStore& fixedCols() const { return fixedCols_; }
    const LineStore& fixedRows() const { return fixedRows_; }

    bool operator==(const CellFormats&) const = default;

private:
    // The three records of a cell in lookup order (any may be null).
    struct Chain {
        const CellFormat* cell;
        const CellFormat* col;
        const CellFormat* row;
    };
    Chain chain(int c, int r, bool fixed) const;

    CellMap<CellFormat> cells_;
    LineStore cols_;
    LineStore rows_;
    LineStore fixedCols_;
    LineStore fixedRows_;
};

} // namespace ktr
