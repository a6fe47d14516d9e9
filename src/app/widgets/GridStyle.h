#pragma once

#include "app/widgets/CellFormat.h"

#include <QColor>
#include <QFont>
#include <optional>

namespace ktr {

class TextGrid;

// The look of a TextGrid: grid-wide formatting, the per-level records (cell, column, row, fixed
// column, fixed row) and the effective values of a cell, where the most specific setting wins.
// Every change repaints the grid. Colours the program has not set follow the grid's palette.
class GridStyle {
public:
    explicit GridStyle(TextGrid& grid);

    // --- Grid-wide ---------------------------------------------------------------------------
    CellAlignment alignment() const { return defaults_.alignment; }
    void setAlignment(CellAlignment a);
    bool editable() const { return defaults_.editable; }
    void setEditable(bool on) { defaults_.editable = on; }
    QColor color() const { return defaults_.brushColor; } // the grid's own brush
    void setColor(const QColor& c);
    QColor fontColor() const { return defaults_.font.color; } // colour of the grid's own font
    void setFontColor(const QColor& c);
    QColor fixedColor() const { return defaults_.fixedBrushColor; }
    void setFixedColor(const QColor& c);
    CellFont fixedFont() const { return defaults_.fixedFont; }
    void setFixedFont(const QFont& font, const QColor& color);
    QColor selectedCellColor() const { return defaults_.selectedCellColor; }
    void setSelectedCellColor(const QColor& c);
    QColor selectedFontColor() const { return defaults_.selectedFontColor; }
    void setSelectedFontColor(const QColor& c);
    bool drawSelection() const { return drawSelection_; }
    void setDrawSelection(bool on);
    // With drawSelection off: a selected block of several rows is still drawn selected, so a
    // choice of rows is visible while a single cell keeps its plain look.
    bool drawRowBlocks() const { return drawRowBlocks_; }
    void setDrawRowBlocks(bool on);

    // --- Per level ---------------------------------------------------------------------------
    // Setters create the record when missing (a font or brush as a copy of the grid's own).
    // Getters report the record's own item: the unset value or nullopt when unset.
    const CellFormat* format(const FormatTarget& t) const { return formats_.find(t); }
    void setFormat(const FormatTarget& t, const CellFormat& format); // empty removes
    void clearFormat(const FormatTarget& t) { setFormat(t, {}); }
    CellAlignment alignmentAt(const FormatTarget& t) const;
    void setAlignmentAt(const FormatTarget& t, CellAlignment a);
    CellEditable editableAt(const FormatTarget& t) const;
    void setEditableAt(const FormatTarget& t, CellEditable e);
    std::optional<CellFont> fontAt(const FormatTarget& t) const;
    void setFontAt(const FormatTarget& t, const QFont& font, const QColor& color);
    void setFontColorAt(const FormatTarget& t, const QColor& color); // keeps the font face
    std::optional<CellBrush> brushAt(const FormatTarget& t) const;
    void setBrushAt(const FormatTarget& t, const QColor& color,
                    Qt::BrushStyle style = Qt::SolidPattern);
    std::optional<QColor> selectedCellColorAt(const FormatTarget& t) const;
    void setSelectedCellColorAt(const FormatTarget& t, const QColor& color);
    std::optional<QColor> selectedFontColorAt(const FormatTarget& t) const;
    void setSelectedFontColorAt(const FormatTarget& t, const QColor& color);
    const CellFormats& formats() const { return formats_; }

    // --- Effective values of a cell ----------------------------------------------------------
    CellAlignment effectiveAlignment(int c, int r) const; // never Unset
    bool effectiveEditable(int c, int r) const;
    CellFont effectiveFont(int c, int r) const;
    QColor effectiveFontColor(int c, int r) const { return effectiveFont(c, r).color; }
    CellBrush effectiveBrush(int c, int r) const;
    QColor effectiveBrushColor(int c, int r) const { return effectiveBrush(c, r).color; }
    QColor effectiveSelectedCellColor(int c, int r) const;
    QColor effectiveSelectedFontColor(int c, int r) const;

private:
    friend class TextGrid; // paints with the defaults, moves records with their lines

    // The defaults with the grid's current widget font filled in.
    FormatDefaults effectiveDefaults() const;
    template <typename Edit> void editRecord(const FormatTarget& t, Edit edit);
    void followPalette();
    void repaint();

    TextGrid& grid_;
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
    bool drawSelection_ = true;
    bool drawRowBlocks_ = false;
};

} // namespace ktr
