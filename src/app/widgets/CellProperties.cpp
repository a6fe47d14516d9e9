/*
 * Keeps sparse formatting records at five levels (cells, columns, rows, fixed columns, fixed rows)
 * and works out each cell's effective values from them. Writes go through edit() or set(), and
 * prune() removes a record once all its items are unset, so the stores hold only non-empty
 * records. Each getter builds the cell's chain of cell, column and row records, takes the first
 * record that sets the item, and otherwise falls back to the grid defaults. Row and column remaps
 * move the cell records and the matching non-fixed line records together.
 */
#include "widgets/CellProperties.h"

namespace ktr {

bool TCellProperties::isEmpty() const {
    // Font and brush items count only through their effective accessors, so a record holding
    // unchanged copies is still empty and prune() drops it.
    return alignment == alDefault && wordwrap == ww_default && editable == editUnset &&
           !effectiveBrush() && !effectiveSelectedBrush() && !effectiveFont() &&
           !effectiveSelectedFont();
}

namespace {

// Returns a pointer into the map, or nullptr when the line has no record; the pointer is good only
// until that map changes.
const TCellProperties* findLine(const CellFormats::LineStore& store, int index) {
    const auto it = store.find(index);
    return it == store.end() ? nullptr : &it->second;
}

// The first record of the chain for which `pick` yields a value.
template <typename Chain, typename Pick>
auto firstSet(const Chain& chain, Pick pick) -> decltype(pick(*chain.cell)) {
    // Order is cell, then column, then row, and null links are skipped: with a cell record setting
    // alCenter and a row record setting alRight, the result is alCenter.
    for (const TCellProperties* p : {chain.cell, chain.col, chain.row})
        if (p)
            if (auto v = pick(*p))
                return v;
    // No record sets the item: the empty result tells the caller to use the grid default.
    return {};
}

} // namespace

// Looks up without creating anything; nullptr when the addressed record is absent.
const TCellProperties* CellFormats::find(const FormatTarget& t) const {
    switch (t.level) {
    case FormatLevel::Cell:
        return cells_.find(t.col, t.row);
    case FormatLevel::Col:
        return findLine(cols_, t.col);
    case FormatLevel::Row:
        return findLine(rows_, t.row);
    case FormatLevel::FixedCol:
        return findLine(fixedCols_, t.col);
    case FormatLevel::FixedRow:
        return findLine(fixedRows_, t.row);
    }
    return nullptr;
}

TCellProperties& CellFormats::edit(const FormatTarget& t) {
    switch (t.level) {
    case FormatLevel::Cell:
        return cells_(t.col, t.row);
    case FormatLevel::Col:
        return cols_[t.col];
    case FormatLevel::Row:
        return rows_[t.row];
    case FormatLevel::FixedCol:
        return fixedCols_[t.col];
    case FormatLevel::FixedRow:
        // FixedRow falls through to the return after the switch, which also catches any level
        // value outside the enum, so every path returns a reference.
        break;
    }
    return fixedRows_[t.row];
}

void CellFormats::prune(const FormatTarget& t) {
    const TCellProperties* p = find(t);
    // Nothing to drop when the record is missing or still has an item set.
    if (!p || !p->isEmpty())
        return;
    switch (t.level) {
    case FormatLevel::Cell:
        cells_.erase(t.col, t.row);
        break;
    case FormatLevel::Col:
        cols_.erase(t.col);
        break;
    case FormatLevel::Row:
        rows_.erase(t.row);
        break;
    case FormatLevel::FixedCol:
        fixedCols_.erase(t.col);
        break;
    case FormatLevel::FixedRow:
        fixedRows_.erase(t.row);
        break;
    }
}

void CellFormats::set(const FormatTarget& t, const TCellProperties& props) {
    edit(t) = props;
    // Pruning right after the write means that setting an empty record removes it instead of
    // storing it.
    prune(t);
}

void CellFormats::clear() {
    *this = CellFormats();
}

bool CellFormats::isEmpty() const {
    return cells_.empty() && cols_.empty() && rows_.empty() && fixedCols_.empty() &&
           fixedRows_.empty();
}

// Fixed cells read the fixed line stores; the cell record always comes from the one cell store.
CellFormats::Chain CellFormats::chain(int c, int r, bool fixed) const {
    return {cells_.find(c, r), findLine(fixed ? fixedCols_ : cols_, c),
            findLine(fixed ? fixedRows_ : rows_, r)};
}

TMyAlign CellFormats::alignment(int c, int r, bool fixed, const FormatDefaults& d) const {
    const auto a = firstSet(chain(c, r, fixed), [](const TCellProperties& p) {
        return p.alignment != alDefault ? std::optional(p.alignment) : std::nullopt;
    });
    if (a)
        return *a;
    // A default of alDefault still resolves to alLeft, so the result is never alDefault.
    return d.alignment == alDefault ? alLeft : d.alignment;
}

T_Wordwrap CellFormats::wordwrap(int c, int r, bool fixed, const FormatDefaults& d) const {
    const auto w = firstSet(chain(c, r, fixed), [](const TCellProperties& p) {
        return p.wordwrap != ww_default ? std::optional(p.wordwrap) : std::nullopt;
    });
    if (w)
        return *w;
    // As for alignment, a ww_default default resolves to ww_none.
    return d.wordwrap == ww_default ? ww_none : d.wordwrap;
}

bool CellFormats::editable(int c, int r, bool fixed, const FormatDefaults& d) const {
    const auto e = firstSet(chain(c, r, fixed), [](const TCellProperties& p) {
        // editYes maps to true and editNo to false; editUnset passes on to the next record.
        return p.editable != editUnset ? std::optional(p.editable == editYes) : std::nullopt;
    });
    return e ? *e : d.editable;
}

TMyFont CellFormats::font(int c, int r, bool fixed, const FormatDefaults& d) const {
    const auto f = firstSet(chain(c, r, fixed), [](const TCellProperties& p) {
        return p.effectiveFont() ? std::optional(*p.effectiveFont()) : std::nullopt;
    });
    // Fixed cells fall back to the fixed font, the others to the grid's font.
    return f ? *f : (fixed ? d.fixedFont : d.font);
}

TMyBrush CellFormats::brush(int c, int r, bool fixed, const FormatDefaults& d) const {
    const auto b = firstSet(chain(c, r, fixed), [](const TCellProperties& p) {
        return p.effectiveBrush() ? std::optional(*p.effectiveBrush()) : std::nullopt;
    });
    if (b)
        return *b;
    // The fallback brush is solid and marked unchanged, built from the default colour for the
    // cell's kind.
    return TMyBrush{fixed ? d.fixedBrushColor : d.brushColor, Qt::SolidPattern, false};
}

QColor CellFormats::selectedCellColor(int c, int r, const FormatDefaults& d) const {
    // Selection colours ignore fixedness: the chain is always built from the non-fixed stores.
    const auto color = firstSet(chain(c, r, false), [](const TCellProperties& p) {
        const TMyBrush* b = p.effectiveSelectedBrush();
        return b ? std::optional(b->color) : std::nullopt;
    });
    return color ? *color : d.selectedCellColor;
}

QColor CellFormats::selectedFontColor(int c, int r, const FormatDefaults& d) const {
    const auto color = firstSet(chain(c, r, false), [](const TCellProperties& p) {
        const TMyFont* f = p.effectiveSelectedFont();
        return f ? std::optional(f->color) : std::nullopt;
    });
    return color ? *color : d.selectedFontColor;
}

void CellFormats::remapRows(const IndexMap& map) {
    // Cell records and row records move under the same map; fixed row records stay where they are.
    cells_.remapRows(map);
    remapLines(rows_, map);
}

void CellFormats::remapCols(const IndexMap& map) {
    cells_.remapCols(map);
    remapLines(cols_, map);
}

} // namespace ktr
