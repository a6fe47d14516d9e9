// Per-level formatting records of TStringAlignGrid and the effective values of a cell.
#include "widgets/TStringAlignGrid.h"

namespace ktr {

FormatDefaults TStringAlignGrid::effectiveDefaults() const {
    FormatDefaults d = defaults_;
    // The grid's own font follows the widget font; so does the fixed font until it is set.
    d.font.font = font();
    if (!d.fixedFont.changed)
        d.fixedFont.font = font();
    return d;
}

template <typename Edit> void TStringAlignGrid::editRecord(const FormatTarget& t, Edit edit) {
    // Every single-property setter goes through here: the record for t is edited in place, then
    // passed to formats_.prune, and the grid repaints once.
    edit(formats_.edit(t));
    formats_.prune(t);
    repaintFormats();
}

void TStringAlignGrid::setProperties(const FormatTarget& t, const TCellProperties& props) {
    // Replaces the target's whole record at once, without the prune step that the single-property
    // setters take.
    formats_.set(t, props);
    repaintFormats();
}

void TStringAlignGrid::setFormats(const CellFormats& formats) {
    formats_ = formats;
    repaintFormats();
}

TMyAlign TStringAlignGrid::alignmentAt(const FormatTarget& t) const {
    const TCellProperties* p = formats_.find(t);
    // With no record for t, the getter reports alDefault; the wordwrap and editable getters
    // likewise fall back to their own unset values.
    return p ? p->alignment : alDefault;
}

void TStringAlignGrid::setAlignmentAt(const FormatTarget& t, TMyAlign a) {
    editRecord(t, [a](TCellProperties& p) { p.alignment = a; });
}

T_Wordwrap TStringAlignGrid::wordwrapAt(const FormatTarget& t) const {
    const TCellProperties* p = formats_.find(t);
    return p ? p->wordwrap : ww_default;
}

void TStringAlignGrid::setWordwrapAt(const FormatTarget& t, T_Wordwrap w) {
    editRecord(t, [w](TCellProperties& p) { p.wordwrap = w; });
}

CellEditable TStringAlignGrid::editableAt(const FormatTarget& t) const {
    const TCellProperties* p = formats_.find(t);
    return p ? p->editable : editUnset;
}

void TStringAlignGrid::setEditableAt(const FormatTarget& t, CellEditable e) {
    editRecord(t, [e](TCellProperties& p) { p.editable = e; });
}

std::optional<TMyFont> TStringAlignGrid::fontAt(const FormatTarget& t) const {
    const TCellProperties* p = formats_.find(t);
    return p && p->effectiveFont() ? std::optional(*p->effectiveFont()) : std::nullopt;
}

void TStringAlignGrid::setFontAt(const FormatTarget& t, const QFont& f, const QColor& color) {
    editRecord(t, [&](TCellProperties& p) { p.font = TMyFont{f, color, true}; });
}

void TStringAlignGrid::setFontColorAt(const FormatTarget& t, const QColor& color) {
    // A target without its own font starts from the grid's own font, so setting only the colour
    // keeps its face and size. The font is then marked changed.
    const TMyFont own = effectiveDefaults().font;
    editRecord(t, [&](TCellProperties& p) {
        if (!p.font)
            p.font = own;
        p.font->color = color;
        p.font->changed = true;
    });
}

std::optional<TMyBrush> TStringAlignGrid::brushAt(const FormatTarget& t) const {
    const TCellProperties* p = formats_.find(t);
    return p && p->effectiveBrush() ? std::optional(*p->effectiveBrush()) : std::nullopt;
}

void TStringAlignGrid::setBrushAt(const FormatTarget& t, const QColor& color,
                                  Qt::BrushStyle style) {
    editRecord(t, [&](TCellProperties& p) { p.brush = TMyBrush{color, style, true}; });
}

std::optional<QColor> TStringAlignGrid::selectedCellColorAt(const FormatTarget& t) const {
    const TCellProperties* p = formats_.find(t);
    const TMyBrush* b = p ? p->effectiveSelectedBrush() : nullptr;
    return b ? std::optional(b->color) : std::nullopt;
}

void TStringAlignGrid::setSelectedCellColorAt(const FormatTarget& t, const QColor& color) {
    // A selected brush created here starts from the default brush colour with a solid pattern,
    // then takes the given colour and is marked changed.
    const TMyBrush own{defaults_.brushColor, Qt::SolidPattern, false};
    editRecord(t, [&](TCellProperties& p) {
        if (!p.selectedBrush)
            p.selectedBrush = own;
        p.selectedBrush->color = color;
        p.selectedBrush->changed = true;
    });
}

std::optional<QColor> TStringAlignGrid::selectedFontColorAt(const FormatTarget& t) const {
    const TCellProperties* p = formats_.find(t);
    const TMyFont* f = p ? p->effectiveSelectedFont() : nullptr;
    return f ? std::optional(f->color) : std::nullopt;
}

void TStringAlignGrid::setSelectedFontColorAt(const FormatTarget& t, const QColor& color) {
    // As in setFontColorAt, a missing selected font is seeded from the grid's own font before its
    // colour is set.
    const TMyFont own = effectiveDefaults().font;
    editRecord(t, [&](TCellProperties& p) {
        if (!p.selectedFont)
            p.selectedFont = own;
        p.selectedFont->color = color;
        p.selectedFont->changed = true;
    });
}

TMyAlign TStringAlignGrid::effectiveAlignment(int c, int r) const {
    // Each effective value is resolved by formats_ from the cell's coordinates, whether the cell
    // is fixed, and the defaults.
    return formats_.alignment(c, r, isFixed(c, r), defaults_);
}

T_Wordwrap TStringAlignGrid::effectiveWordwrap(int c, int r) const {
    return formats_.wordwrap(c, r, isFixed(c, r), defaults_);
}

bool TStringAlignGrid::effectiveEditable(int c, int r) const {
    return formats_.editable(c, r, isFixed(c, r), defaults_);
}

TMyFont TStringAlignGrid::effectiveFont(int c, int r) const {
    // Only the font resolves against effectiveDefaults(), so cells without font formatting follow
    // the widget font; the other lookups take defaults_ as stored.
    return formats_.font(c, r, isFixed(c, r), effectiveDefaults());
}

TMyBrush TStringAlignGrid::effectiveBrush(int c, int r) const {
    return formats_.brush(c, r, isFixed(c, r), defaults_);
}

QColor TStringAlignGrid::effectiveSelectedCellColor(int c, int r) const {
    // The selected colours are looked up without passing whether the cell is fixed.
    return formats_.selectedCellColor(c, r, defaults_);
}

QColor TStringAlignGrid::effectiveSelectedFontColor(int c, int r) const {
    return formats_.selectedFontColor(c, r, defaults_);
}

} // namespace ktr
