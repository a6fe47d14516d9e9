/*
 * Keeps formatting records sparsely at five levels and resolves each property of a cell by walking
 * its cell, column and row records in that order, ending at FormatDefaults. Records change through
 * edit() or set(), and prune() then drops any that became empty. remapRows and remapCols move
 * records along with their lines.
 */
#include "app/widgets/CellFormat.h"

namespace ktr {

bool CellFormat::isEmpty() const {
    // A font or brush whose changed flag is false counts as unset here, so a record holding only
    // unchanged copies is empty and gets pruned.
    return alignment == CellAlignment::Unset && editable == CellEditable::Unset &&
           !effectiveBrush() && !effectiveSelectedBrush() && !effectiveFont() &&
           !effectiveSelectedFont();
}

namespace {

const CellFormat* findLine(const CellFormats::LineStore& store, int index) {
    const auto it = store.find(index);
    return it == store.end() ? nullptr : &it->second;
}

// The first record of the chain for which `pick` yields a value.
template <typename Chain, typename Pick>
auto firstSet(const Chain& chain, Pick pick) -> decltype(pick(*chain.cell)) {
    // The cell record wins over the column record, and the column record over the row record. Null
    // links are skipped, and so is a record for which pick yields nullopt.
    for (const CellFormat* p : {chain.cell, chain.col, chain.row})
        if (p)
            if (auto v = pick(*p))
                return v;
    // No record sets the item: an empty optional, which each caller replaces by its grid default.
    return {};
}

} // namespace

const CellFormat* CellFormats::find(const FormatTarget& t) const {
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

CellFormat& CellFormats::edit(const FormatTarget& t) {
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
        // FixedRow leaves the switch and uses fixedRows_ below. Each store's operator[] creates an
        // empty record when none exists.
        break;
    }
    return fixedRows_[t.row];
}

void CellFormats::prune(const FormatTarget& t) {
    const CellFormat* p = find(t);
    // A missing record, or one with any setting, is left in place.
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

void CellFormats::set(const FormatTarget& t, const CellFormat& props) {
    // Writing an empty record creates it and prunes it again at once, so set() with an empty
    // record removes the target's record.
    edit(t) = props;
    prune(t);
}

void CellFormats::clear() {
    *this = CellFormats();
}

bool CellFormats::isEmpty() const {
    return cells_.empty() && cols_.empty() && rows_.empty() && fixedCols_.empty() &&
           fixedRows_.empty();
}

CellFormats::Chain CellFormats::chain(int c, int r, bool fixed) const {
    // Only the line stores switch with `fixed`; the cell record comes from the single cell store
    // either way.
    return {cells_.find(c, r), findLine(fixed ? fixedCols_ : cols_, c),
            findLine(fixed ? fixedRows_ : rows_, r)};
}

CellAlignment CellFormats::alignment(int c, int r, bool fixed, const FormatDefaults& d) const {
    const auto a = firstSet(chain(c, r, fixed), [](const CellFormat& p) {
        return p.alignment != CellAlignment::Unset ? std::optional(p.alignment) : std::nullopt;
    });
    if (a)
        return *a;
    // A default of Unset also becomes Left, so alignment() never returns Unset.
    return d.alignment == CellAlignment::Unset ? CellAlignment::Left : d.alignment;
}

bool CellFormats::editable(int c, int r, bool fixed, const FormatDefaults& d) const {
    const auto e = firstSet(chain(c, r, fixed), [](const CellFormat& p) {
        return p.editable != CellEditable::Unset ? std::optional(p.editable == CellEditable::Yes)
                                                 : std::nullopt;
    });
    return e ? *e : d.editable;
}

CellFont CellFormats::font(int c, int r, bool fixed, const FormatDefaults& d) const {
    const auto f = firstSet(chain(c, r, fixed), [](const CellFormat& p) {
        return p.effectiveFont() ? std::optional(*p.effectiveFont()) : std::nullopt;
    });
    return f ? *f : (fixed ? d.fixedFont : d.font);
}

CellBrush CellFormats::brush(int c, int r, bool fixed, const FormatDefaults& d) const {
    const auto b = firstSet(chain(c, r, fixed), [](const CellFormat& p) {
        return p.effectiveBrush() ? std::optional(*p.effectiveBrush()) : std::nullopt;
    });
    if (b)
        return *b;
    return CellBrush{fixed ? d.fixedBrushColor : d.brushColor, Qt::SolidPattern, false};
}

QColor CellFormats::selectedCellColor(int c, int r, const FormatDefaults& d) const {
    // The chain is always built from the non-fixed stores, whatever kind of cell is asked about.
    const auto color = firstSet(chain(c, r, false), [](const CellFormat& p) {
        const CellBrush* b = p.effectiveSelectedBrush();
        return b ? std::optional(b->color) : std::nullopt;
    });
    return color ? *color : d.selectedCellColor;
}

QColor CellFormats::selectedFontColor(int c, int r, const FormatDefaults& d) const {
    const auto color = firstSet(chain(c, r, false), [](const CellFormat& p) {
        const CellFont* f = p.effectiveSelectedFont();
        return f ? std::optional(f->color) : std::nullopt;
    });
    return color ? *color : d.selectedFontColor;
}

void CellFormats::remapRows(const IndexMap& map) {
    // Only cells_ and rows_ are re-keyed; fixedRows_ keeps its indices. For example, deleting row
    // 2 with a map sending 2 to -1 and 3 to 2 discards the row record at 2 and moves the one at 3
    // to key 2.
    cells_.remapRows(map);
    remapLines(rows_, map);
}

void CellFormats::remapCols(const IndexMap& map) {
    cells_.remapCols(map);
    remapLines(cols_, map);
}

} // namespace ktr
