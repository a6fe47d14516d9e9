/*
 * Turns a TStringAlignGrid's cell texts, hints and formatting into a QDataStream byte form, and
 * reads such a form back into a grid. A form is a run of named lists, each written as a name
 * string, an entry count and entries keyed by cell or line index, and it ends with an empty
 * string; each format entry is a run of tagged items closed by Item::End. writeStoredForm writes
 * only the stores that are not empty. readStoredForm first parses everything into a ReadResult
 * through a Reader that throws FormError on short input or out-of-range values, and it changes the
 * grid only after the whole form was read. Besides the current list names it accepts the older
 * one-item-per-list names and merges them into the same formats.
 */
#include "widgets/GridStoredForm.h"

#include "widgets/TStringAlignGrid.h"

#include <QDataStream>
#include <QIODevice>
#include <array>
#include <stdexcept>

namespace ktr {

namespace {

// The stream version is fixed so that writing and reading encode QString and QColor the same way
// whatever the stream's default is.
constexpr auto kStreamVersion = QDataStream::Qt_6_0;
constexpr qint32 kMaxIndex = 100000; // far beyond any real grid; guards against garbage
// Upper bound for the entry count of any one list.
constexpr qint32 kMaxCount = 10000000;

// Record items; the first seven values are the record tags.
enum class Item : qint32 {
    // Tags are stored as qint32. Color and SelectedColor get 8 and 9; records never accept them as
    // tags, and only the older lists use them.
    End = 0,
    Align = 1,
    Wordwrap = 2,
    Edit = 3,
    Brush = 4,
    SelectedBrush = 5,
    Font = 6,
    SelectedFont = 7,
    Color,         // older lists: a brush colour
    SelectedColor, // older lists: a selected brush colour
};

struct LevelList {
    const char* name;
    FormatLevel level;
};

// Each current format list name and the level its entries are keyed by; names are written and
// matched exactly.
constexpr std::array<LevelList, 5> kPropLists{{
    {"PropCell", FormatLevel::Cell},
    {"PropCol", FormatLevel::Col},
    {"PropRow", FormatLevel::Row},
    {"PropFixedCol", FormatLevel::FixedCol},
    {"PropFixedRow", FormatLevel::FixedRow},
}};

struct OlderList {
    const char* name;
    Item item;
    FormatLevel level;
};

// Lists of older descriptions: one item per list; read, never written.
constexpr std::array<OlderList, 26> kOlderLists{{
    {"AlignCell", Item::Align, FormatLevel::Cell},
    {"AlignCol", Item::Align, FormatLevel::Col},
    {"FixedAlignCol", Item::Align, FormatLevel::FixedCol},
    {"AlignRow", Item::Align, FormatLevel::Row},
    {"FixedAlignRow", Item::Align, FormatLevel::FixedRow},
    {"EditCell", Item::Edit, FormatLevel::Cell},
    {"EditCol", Item::Edit, FormatLevel::Col},
    {"EditRow", Item::Edit, FormatLevel::Row},
    {"FontCell", Item::Font, FormatLevel::Cell},
    {"FontCol", Item::Font, FormatLevel::Col},
    {"FontFixedCol", Item::Font, FormatLevel::FixedCol},
    {"FontRow", Item::Font, FormatLevel::Row},
    {"FontFixedRow", Item::Font, FormatLevel::FixedRow},
    {"BrushCell", Item::Brush, FormatLevel::Cell},
    {"BrushCol", Item::Brush, FormatLevel::Col},
    {"BrushFixedCol", Item::Brush, FormatLevel::FixedCol},
    {"BrushRow", Item::Brush, FormatLevel::Row},
    {"BrushFixedRow", Item::Brush, FormatLevel::FixedRow},
    {"ColorCell", Item::Color, FormatLevel::Cell},
    {"ColorCol", Item::Color, FormatLevel::Col},
    {"ColorFixedCol", Item::Color, FormatLevel::FixedCol},
    {"ColorRow", Item::Color, FormatLevel::Row},
    {"ColorFixedRow", Item::Color, FormatLevel::FixedRow},
    {"SelectedColorCell", Item::SelectedColor, FormatLevel::Cell},
    {"SelectedColorCol", Item::SelectedColor, FormatLevel::Col},
    {"SelectedColorRow", Item::SelectedColor, FormatLevel::Row},
}};

// Bit values of the font style field, and the values of the font pitch field.
enum FontStyleBit : qint32 { styleBold = 1, styleItalic = 2, styleUnderline = 4, styleStrike = 8 };
enum FontPitch : qint32 { pitchDefault = 0, pitchVariable = 1, pitchFixed = 2 };

bool isCellLevel(FormatLevel level) {
    return level == FormatLevel::Cell;
}

// --- Writing -------------------------------------------------------------------------------

void writeBrush(QDataStream& out, const TMyBrush& brush) {
    out << brush.color << qint32(brush.style);
}

void writeFont(QDataStream& out, const TMyFont& f) {
    // pixelSize() is -1 for a font that was set in points, which the next line handles.
    int height = f.font.pixelSize();
    // For example, 9 points become qRound(9 * 96 / 72) = 12 pixels.
    if (height <= 0) // a point-size font: its character height at 96 dpi
        height = qRound(f.font.pointSizeF() * 96.0 / 72.0);
    const qint32 style = (f.font.bold() ? styleBold : 0) | (f.font.italic() ? styleItalic : 0) |
                         (f.font.underline() ? styleUnderline : 0) |
                         (f.font.strikeOut() ? styleStrike : 0);
    // The height is stored negated and the reader uses its absolute value. Pitch is written only
    // as fixed or default, never as variable.
    out << f.color << qint32(-height) << f.font.family()
        << qint32(f.font.fixedPitch() ? pitchFixed : pitchDefault) << style;
}

// Only properties that differ from their unset value are written, each one after its tag and in
// this fixed order. A record with nothing set is just the End tag.
void writeRecord(QDataStream& out, const TCellProperties& p) {
    const auto tag = [&](Item item) { out << qint32(item); };
    if (p.alignment != alDefault) {
        tag(Item::Align);
        out << qint32(p.alignment);
    }
    if (p.wordwrap != ww_default) {
        tag(Item::Wordwrap);
        out << qint32(p.wordwrap);
    }
    if (p.editable != editUnset) {
        tag(Item::Edit);
        out << qint32(p.editable);
    }
    // A null pointer means there is no brush to write, so the item is left out.
    if (const TMyBrush* b = p.effectiveBrush()) {
        tag(Item::Brush);
        writeBrush(out, *b);
    }
    if (const TMyBrush* b = p.effectiveSelectedBrush()) {
        tag(Item::SelectedBrush);
        writeBrush(out, *b);
    }
    if (const TMyFont* f = p.effectiveFont()) {
        tag(Item::Font);
        writeFont(out, *f);
    }
    if (const TMyFont* f = p.effectiveSelectedFont()) {
        tag(Item::SelectedFont);
        writeFont(out, *f);
    }
    tag(Item::End);
}

template <typename Value, typename WriteValue>
void writeCellList(QDataStream& out, const char* name, const CellMap<Value>& map,
                   WriteValue writeValue) {
    if (map.empty())
        return;
    // Layout: name, count, then for each entry its column, its row and its value.
    out << QString::fromLatin1(name) << qint32(map.size());
    for (const auto& [key, value] : map.entries()) {
        out << qint32(key.first) << qint32(key.second);
        writeValue(value);
    }
}

// Line lists store one index per entry, followed by its record.
void writeLineList(QDataStream& out, const char* name, const CellFormats::LineStore& store) {
    if (store.empty())
        return;
    out << QString::fromLatin1(name) << qint32(store.size());
    for (const auto& [index, record] : store) {
        out << qint32(index);
        writeRecord(out, record);
    }
}

// --- Reading -------------------------------------------------------------------------------

struct FormError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Reader {
public:
    explicit Reader(QDataStream& in) : in_(in) {}

    // Every read checks the stream status, so a truncated form throws instead of yielding zeros.
    qint32 int32() {
        qint32 v = 0;
        in_ >> v;
        check();
        return v;
    }
    // Both bounds are inclusive.
    qint32 ranged(qint32 low, qint32 high, const char* what) {
        const qint32 v = int32();
        if (v < low || v > high)
            throw FormError(std::string("invalid ") + what);
        return v;
    }
    QString string() {
        QString s;
        in_ >> s;
        check();
        return s;
    }
    QColor color() {
        QColor c;
        in_ >> c;
        check();
        return c;
    }
    TMyBrush brush() {
        TMyBrush b;
        b.color = color();
        // The style must lie between NoBrush and DiagCrossPattern.
        b.style = static_cast<Qt::BrushStyle>(ranged(Qt::NoBrush, Qt::DiagCrossPattern, "brush"));
        b.changed = true;
        return b;
    }
    TMyFont font() {
        TMyFont f;
        f.color = color();
        // A height of 0 leaves the font's size untouched; the sign is dropped.
        const qint32 height = ranged(-1000, 1000, "font height");
        const QString family = string();
        const qint32 pitch = ranged(pitchDefault, pitchFixed, "font pitch");
        const qint32 style = ranged(0, 15, "font style");
        // An empty family keeps the font's default family.
        if (!family.isEmpty())
            f.font.setFamily(family);
        if (height != 0)
            f.font.setPixelSize(std::abs(height));
        f.font.setFixedPitch(pitch == pitchFixed);
        f.font.setBold(style & styleBold);
        f.font.setItalic(style & styleItalic);
        f.font.setUnderline(style & styleUnderline);
        f.font.setStrikeOut(style & styleStrike);
        f.changed = true;
        return f;
    }
    void item(TCellProperties& p, Item item) {
        switch (item) {
        case Item::Align:
            p.alignment = static_cast<TMyAlign>(ranged(alRight, alDefault, "alignment"));
            break;
        case Item::Wordwrap:
            p.wordwrap = static_cast<T_Wordwrap>(ranged(ww_none, ww_default, "word wrap"));
            break;
        case Item::Edit:
            p.editable = static_cast<CellEditable>(ranged(editUnset, editYes, "editable"));
            break;
        case Item::Brush:
            p.brush = brush();
            break;
        case Item::SelectedBrush:
            p.selectedBrush = brush();
            break;
        case Item::Font:
            p.font = font();
            break;
        case Item::SelectedFont:
            p.selectedFont = font();
            break;
        case Item::Color:
            // Items from older colour lists become solid brushes marked as changed.
            p.brush = TMyBrush{color(), Qt::SolidPattern, true};
            break;
        case Item::SelectedColor:
            p.selectedBrush = TMyBrush{color(), Qt::SolidPattern, true};
            break;
        case Item::End:
            break;
        }
    }
    void record(TCellProperties& p) {
        for (;;) {
            // Tags above SelectedFont are rejected inside a record. A record ends only at End, so
            // a missing End makes the next bytes be read as tags until one is out of range or the
            // stream runs short.
            const auto tag = static_cast<Item>(ranged(0, qint32(Item::SelectedFont), "tag"));
            if (tag == Item::End)
                return;
            item(p, tag);
        }
    }
    qint32 count() { return ranged(0, kMaxCount, "count"); }
    qint32 index() { return ranged(0, kMaxIndex, "index"); }
    // Cell targets read the column and then the row. Line levels read a single index, and the
    // other coordinate stays 0.
    FormatTarget target(FormatLevel level) {
        FormatTarget t{level, 0, 0};
        if (isCellLevel(level)) {
            t.col = index();
            t.row = index();
        } else if (level == FormatLevel::Col || level == FormatLevel::FixedCol) {
            t.col = index();
        } else {
            t.row = index();
        }
        return t;
    }

private:
    void check() {
        if (in_.status() != QDataStream::Ok)
            throw FormError("the form ends early");
    }
    QDataStream& in_;
};

struct ReadResult {
    CellMap<QString> texts;
    CellMap<QString> hints;
    CellFormats formats;
    int cols = 0; // extent needed by the cells read
    int rows = 0;

    // Called only for text and hint entries. For example, a text at column 7, row 2 needs 8
    // columns and 3 rows.
    void cover(const FormatTarget& t) {
        cols = std::max(cols, t.col + 1);
        rows = std::max(rows, t.row + 1);
    }
};

void readTextList(Reader& reader, CellMap<QString>& into, ReadResult& result) {
    for (qint32 n = reader.count(); n > 0; --n) {
        const FormatTarget t = reader.target(FormatLevel::Cell);
        const QString text = reader.string();
        result.cover(t);
        // Empty texts still count toward the needed extent but are not stored.
        if (!text.isEmpty())
            into.set(t.col, t.row, text);
    }
}

void readList(Reader& reader, const QString& name, ReadResult& result) {
    if (name == QLatin1String("Cells"))
        return readTextList(reader, result.texts, result);
    if (name == QLatin1String("HintCell"))
        return readTextList(reader, result.hints, result);
    // Current list names are checked before older ones; the first name that matches handles the
    // list.
    for (const LevelList& list : kPropLists) {
        if (name != QLatin1String(list.name))
            continue;
        for (qint32 n = reader.count(); n > 0; --n) {
            const FormatTarget t = reader.target(list.level);
            TCellProperties props;
            reader.record(props);
            result.formats.set(t, props);
        }
        return;
    }
    for (const OlderList& list : kOlderLists) {
        if (name != QLatin1String(list.name))
            continue;
        for (qint32 n = reader.count(); n > 0; --n) {
            const FormatTarget t = reader.target(list.level);
            // Each entry edits the record at its target in place, so several older lists can add
            // their items to one record.
            reader.item(result.formats.edit(t), list.item);
            result.formats.prune(t);
        }
        return;
    }
    // An unknown name aborts the read, since the layout of its entries, and so the start of the
    // next list, cannot be known.
    throw FormError("unknown list \"" + name.toStdString() + "\"");
}

} // namespace

QByteArray writeStoredForm(const TStringAlignGrid& grid) {
    QByteArray form;
    QDataStream out(&form, QIODevice::WriteOnly);
    out.setVersion(kStreamVersion);
    const auto writeText = [&](const QString& text) { out << text; };
    writeCellList(out, "Cells", grid.texts(), writeText);
    const CellFormats& f = grid.formats();
    writeCellList(out, "PropCell", f.cells(),
                  [&](const TCellProperties& p) { writeRecord(out, p); });
    writeLineList(out, "PropCol", f.cols());
    writeLineList(out, "PropRow", f.rows());
    writeLineList(out, "PropFixedCol", f.fixedCols());
    writeLineList(out, "PropFixedRow", f.fixedRows());
    writeCellList(out, "HintCell", grid.hints(), writeText);
    // The empty string ends the form; the reader stops when it reads it as a list name.
    out << QString();
    return form;
}

bool readStoredForm(TStringAlignGrid& grid, const QByteArray& form, QString* error) {
    QDataStream in(form);
    in.setVersion(kStreamVersion);
    Reader reader(in);
    ReadResult result;
    try {
        for (;;) {
            const QString name = reader.string();
            if (name.isEmpty())
                break;
            readList(reader, name, result);
        }
    } catch (const FormError& e) {
        if (error)
            *error = QString::fromStdString(e.what());
        return false;
    }
    // Everything was read: only now replace what the grid holds.
    if (result.cols > grid.colCount())
        grid.setColCount(result.cols);
    if (result.rows > grid.rowCount())
        grid.setRowCount(result.rows);
    const CellMap<QString> oldTexts = grid.texts(); // copies: clearing changes the stores
    const CellMap<QString> oldHints = grid.hints();
    // Old texts and hints are cleared through the same setters that then store the ones read, so
    // texts left over from before do not survive.
    for (const auto& [key, text] : oldTexts.entries())
        grid.setCells(key.first, key.second, QString());
    for (const auto& [key, hint] : oldHints.entries())
        grid.setCellHint(key.first, key.second, QString());
    for (const auto& [key, text] : result.texts.entries())
        grid.setCells(key.first, key.second, text);
    for (const auto& [key, hint] : result.hints.entries())
        grid.setCellHint(key.first, key.second, hint);
    // The formats are replaced as a whole, not merged.
    grid.setFormats(result.formats);
    return true;
}

} // namespace ktr
