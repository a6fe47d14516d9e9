#pragma once

#include <QByteArray>
#include <QString>

namespace ktr {

class TStringAlignGrid;

// The stored form of a grid's texts, formatting and hints, as kept in a form description.
//
// A QDataStream (Qt 6.0 format) holding a sequence of named lists, each
//   QString name, qint32 count, then `count` entries, ended by an empty name:
//   "Cells"         (qint32 col, qint32 row, QString text) for every non-empty cell
//   "PropCell"      (qint32 col, qint32 row, record)
//   "PropCol", "PropRow", "PropFixedCol", "PropFixedRow"   (qint32 index, record)
//   "HintCell"      (qint32 col, qint32 row, QString text)
// A record is a sequence of qint32 tags each followed by its value, ended by tag 0:
//   1 alignment (qint32)   2 word wrap (qint32)   3 editable (qint32)
//   4 brush, 5 selected brush: (QColor colour, qint32 style)
//   6 font, 7 selected font:   (QColor colour, qint32 height, QString name, qint32 pitch,
//                               qint32 style bits: 1 bold, 2 italic, 4 underline, 8 strike out)
// A font height is in pixels and negative (character height), as in the original form.
// Only non-empty records are written.
//
// Older descriptions with one list per item are read into the same stores, never written:
//   "AlignCell", "EditCell", "FontCell", "BrushCell", "ColorCell", "SelectedColorCell"
//     (qint32 col, qint32 row, value); "AlignCol", "FixedAlignCol", "AlignRow", "FixedAlignRow",
//   "EditCol", "EditRow", "FontCol", "FontFixedCol", "FontRow", "FontFixedRow", "BrushCol",
//   "BrushFixedCol", "BrushRow", "BrushFixedRow", "ColorCol", "ColorFixedCol", "ColorRow",
//   "ColorFixedRow", "SelectedColorCol", "SelectedColorRow" (qint32 index, value).
//   The value is a qint32 for Align/Edit, a font as in tag 6 for Font, a brush as in tag 4 for
//   Brush, and a QColor for Color (brush colour) and SelectedColor (selected brush colour).
QByteArray writeStoredForm(const TStringAlignGrid& grid);

// Reads a stored form into the grid. A malformed form leaves the grid unchanged and returns
// false with a message in `error` (when given). Unknown names are an error.
bool readStoredForm(TStringAlignGrid& grid, const QByteArray& form, QString* error = nullptr);

} // namespace ktr
