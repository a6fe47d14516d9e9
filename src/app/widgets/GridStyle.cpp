// Grid-wide and per-level formatting of a TextGrid and the effective values of a cell.
#include "app/widgets/GridStyle.h"

#include "app/widgets/TextGrid.h"

namespace ktr {

// Selected text starts white. followPalette never touches this colour, so it stays white until
// setSelectedFontColor changes it.
GridStyle::GridStyle(TextGrid& grid) : grid_(grid) {
    defaults_.selectedFontColor = QColor(255, 255, 255);
}

// Schedules a repaint of the viewport through the event loop rather than painting at once, so
// several setters in a row cost one paint.
void GridStyle::repaint() {
    grid_.viewport()->update();
}

// --- Grid-wide -------------------------------------------------------------------------------

void GridStyle::setAlignment(CellAlignment a) {
    defaults_.alignment = a;
    repaint();
}

void GridStyle::setColor(const QColor& c) {
    defaults_.brushColor = c;
    // The flag marks the colour as set by the program, so a later followPalette no longer replaces
    // it with the palette's Base colour.
    explicitColors_ |= ColorSet;
    repaint();
}

void GridStyle::setFontColor(const QColor& c) {
    defaults_.font.color = c;
    explicitColors_ |= FontColorSet;
    repaint();
}

void GridStyle::setFixedColor(const QColor& c) {
    defaults_.fixedBrushColor = c;
    explicitColors_ |= FixedColorSet;
    repaint();
}

void GridStyle::setFixedFont(const QFont& font, const QColor& color) {
    // changed is true here, so effectiveDefaults stops substituting the widget font for the fixed
    // font.
    defaults_.fixedFont = CellFont{font, color, true};
    explicitColors_ |= FixedFontColorSet;
    repaint();
}

void GridStyle::setSelectedCellColor(const QColor& c) {
    defaults_.selectedCellColor = c;
    explicitColors_ |= SelectedCellColorSet;
    repaint();
}

void GridStyle::setSelectedFontColor(const QColor& c) {
    // No explicit flag is raised because followPalette never overwrites the selected font colour.
    defaults_.selectedFontColor = c;
    repaint();
}

void GridStyle::setDrawSelection(bool on) {
    drawSelection_ = on;
    repaint();
}

void GridStyle::setDrawRowBlocks(bool on) {
    drawRowBlocks_ = on;
    repaint();
}

// Colours not set by the program follow the palette (a skin may change it at any time).
void GridStyle::followPalette() {
    const QPalette& pal = grid_.palette();
    if (!(explicitColors_ & ColorSet))
        defaults_.brushColor = pal.color(QPalette::Base);
    if (!(explicitColors_ & FontColorSet))
        defaults_.font.color = pal.color(QPalette::Text);
    if (!(explicitColors_ & FixedColorSet))
        defaults_.fixedBrushColor = pal.color(QPalette::Button);
    if (!(explicitColors_ & FixedFontColorSet))
        defaults_.fixedFont.color = pal.color(QPalette::ButtonText);
    if (!(explicitColors_ & SelectedCellColorSet))
        defaults_.selectedCellColor = pal.color(QPalette::Active, QPalette::Highlight);
}

// --- Per level -------------------------------------------------------------------------------

FormatDefaults GridStyle::effectiveDefaults() const {
    // Works on a copy so defaults_ keeps no font face; the face is read from the widget on each
    // call.
    FormatDefaults d = defaults_;
    // The grid's own font follows the widget font; so does the fixed font until it is set.
    d.font.font = grid_.font();
    if (!d.fixedFont.changed)
        d.fixedFont.font = grid_.font();
    return d;
}

// The setters funnel through here: formats_.edit gives the record to change, prune runs on the
// same target after the change, and one repaint follows.
template <typename Edit> void GridStyle::editRecord(const FormatTarget& t, Edit edit) {
    edit(formats_.edit(t));
    formats_.prune(t);
    repaint();
}

void GridStyle::setFormat(const FormatTarget& t, const CellFormat& format) {
    formats_.set(t, format);
    repaint();
}

CellAlignment GridStyle::alignmentAt(const FormatTarget& t) const {
    const CellFormat* p = formats_.find(t);
    // Unset reports that this level has no alignment of its own, as distinct from a chosen one.
    return p ? p->alignment : CellAlignment::Unset;
}

void GridStyle::setAlignmentAt(const FormatTarget& t, CellAlignment a) {
    editRecord(t, [a](CellFormat& p) { p.alignment = a; });
}

CellEditable GridStyle::editableAt(const FormatTarget& t) const {
    const CellFormat* p = formats_.find(t);
    return p ? p->editable : CellEditable::Unset;
}

void GridStyle::setEditableAt(const FormatTarget& t, CellEditable e) {
    editRecord(t, [e](CellFormat& p) { p.editable = e; });
}

std::optional<CellFont> GridStyle::fontAt(const FormatTarget& t) const {
    const CellFormat* p = formats_.find(t);
    // nullopt when there is no record at this level or the record carries no font.
    return p && p->effectiveFont() ? std::optional(*p->effectiveFont()) : std::nullopt;
}

void GridStyle::setFontAt(const FormatTarget& t, const QFont& f, const QColor& color) {
    editRecord(t, [&](CellFormat& p) { p.font = CellFont{f, color, true}; });
}

void GridStyle::setFontColorAt(const FormatTarget& t, const QColor& color) {
    // The grid's own font, face included, is captured before the edit. A record without a font
    // starts from this copy, so only the colour differs. With a grid font of Arial 10 in black,
    // setting red gives the record Arial 10 in red, marked changed.
    const CellFont own = effectiveDefaults().font;
    editRecord(t, [&](CellFormat& p) {
        if (!p.font)
            p.font = own;
        p.font->color = color;
        p.font->changed = true;
    });
}

std::optional<CellBrush> GridStyle::brushAt(const FormatTarget& t) const {
    const CellFormat* p = formats_.find(t);
    return p && p->effectiveBrush() ? std::optional(*p->effectiveBrush()) : std::nullopt;
}

void GridStyle::setBrushAt(const FormatTarget& t, const QColor& color, Qt::BrushStyle style) {
    editRecord(t, [&](CellFormat& p) { p.brush = CellBrush{color, style, true}; });
}

std::optional<QColor> GridStyle::selectedCellColorAt(const FormatTarget& t) const {
    const CellFormat* p = formats_.find(t);
    const CellBrush* b = p ? p->effectiveSelectedBrush() : nullptr;
    return b ? std::optional(b->color) : std::nullopt;
}

void GridStyle::setSelectedCellColorAt(const FormatTarget& t, const QColor& color) {
    // The seed's colour is always overwritten below, so the seed contributes only the solid
    // pattern to a new selected brush.
    const CellBrush own{defaults_.brushColor, Qt::SolidPattern, false};
    editRecord(t, [&](CellFormat& p) {
        if (!p.selectedBrush)
            p.selectedBrush = own;
        p.selectedBrush->color = color;
        p.selectedBrush->changed = true;
    });
}

std::optional<QColor> GridStyle::selectedFontColorAt(const FormatTarget& t) const {
    const CellFormat* p = formats_.find(t);
    const CellFont* f = p ? p->effectiveSelectedFont() : nullptr;
    return f ? std::optional(f->color) : std::nullopt;
}

void GridStyle::setSelectedFontColorAt(const FormatTarget& t, const QColor& color) {
    // A new selected font is seeded from the grid's own font, not from the selected font colour,
    // and then only its colour is replaced.
    const CellFont own = effectiveDefaults().font;
    editRecord(t, [&](CellFormat& p) {
        if (!p.selectedFont)
            p.selectedFont = own;
        p.selectedFont->color = color;
        p.selectedFont->changed = true;
    });
}

CellAlignment GridStyle::effectiveAlignment(int c, int r) const {
    // isFixed lets formats_ pick the fixed column and row levels and the fixed defaults for cells
    // in the fixed area.
    return formats_.alignment(c, r, grid_.isFixed(c, r), defaults_);
}

bool GridStyle::effectiveEditable(int c, int r) const {
    return formats_.editable(c, r, grid_.isFixed(c, r), defaults_);
}

CellFont GridStyle::effectiveFont(int c, int r) const {
    // Only the font lookup needs effectiveDefaults, since only the font faces come from the
    // widget.
    return formats_.font(c, r, grid_.isFixed(c, r), effectiveDefaults());
}

CellBrush GridStyle::effectiveBrush(int c, int r) const {
    return formats_.brush(c, r, grid_.isFixed(c, r), defaults_);
}

QColor GridStyle::effectiveSelectedCellColor(int c, int r) const {
    // Selected colours are resolved without the fixed flag, so fixed and normal cells go through
    // the same levels.
    return formats_.selectedCellColor(c, r, defaults_);
}

QColor GridStyle::effectiveSelectedFontColor(int c, int r) const {
    return formats_.selectedFontColor(c, r, defaults_);
}

} // namespace ktr
