/*
 * Tests writing and reading the grid's stored form, a QDataStream byte form of texts, hints and
 * formats. format() sets formats on cells, lines, columns and fixed lines, and oldForm builds raw
 * forms by hand from older section names or bad data. The tests expect a byte-identical round
 * trip, a read that replaces all earlier content, old names read into the current records but
 * never written back, and bad forms refused with the grid left as it was.
 */
#include "GridFixture.h"
#include "widgets/GridStoredForm.h"

#include <QDataStream>
#include <QIODevice>

namespace ktr::test {
namespace {

class StoredForm : public GridFixture {
protected:
    // Every level and every item in use.
    void format(TStringAlignGrid& g) {
        QFont arial(QStringLiteral("Arial"));
        arial.setPixelSize(12);
        arial.setBold(true);
        g.setCells(1, 1, QStringLiteral("one"));
        g.setCells(0, 2, QStringLiteral("002"));
        // A tab and an ampersand check that special characters survive the round trip.
        g.setCells(3, 4, QStringLiteral("tab\tand & more"));
        g.setAlignmentAt(FormatTarget::cell(2, 2), alRight);
        g.setWordwrapAt(FormatTarget::cell(2, 2), ww_ellipsis);
        g.setEditableAt(FormatTarget::cell(2, 3), editNo);
        g.setFontAt(FormatTarget::column(5), arial, QColor(255, 0, 0));
        g.setBrushAt(FormatTarget::line(4), QColor(241, 235, 241), Qt::Dense4Pattern);
        g.setSelectedCellColorAt(FormatTarget::line(4), Qt::darkGreen);
        g.setSelectedFontColorAt(FormatTarget::column(3), Qt::yellow);
        g.setBrushAt(FormatTarget::fixedColumn(0), QColor(192, 192, 192));
        g.setAlignmentAt(FormatTarget::fixedLine(0), alCenter);
        g.setCellHint(2, 2, QStringLiteral("a hint"));
    }
    // Writes the body's sections with the Qt 6.0 stream version, then appends an empty QString.
    QByteArray oldForm(const std::function<void(QDataStream&)>& body) {
        QByteArray form;
        QDataStream out(&form, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_6_0);
        body(out);
        out << QString();
        return form;
    }
};

TEST_F(StoredForm, RoundTripRestoresTextsFormattingAndHints) {
    format(grid);
    // Writing the copy again must give the same bytes, so nothing is lost or reordered.
    const QByteArray form = writeStoredForm(grid);
    TStringAlignGrid copy;
    QString error;
    ASSERT_TRUE(readStoredForm(copy, form, &error)) << error.toStdString();
    EXPECT_EQ(writeStoredForm(copy), form);
    EXPECT_EQ(copy.cells(3, 4), QStringLiteral("tab\tand & more"));
    EXPECT_EQ(copy.cellHint(2, 2), QStringLiteral("a hint"));
    // The copy grows to 5 rows so that cell (3, 4) fits.
    EXPECT_EQ(copy.rowCount(), 5); // grown to hold the cells
    EXPECT_EQ(copy.effectiveAlignment(2, 2), alRight);
    EXPECT_EQ(copy.effectiveEditable(2, 3), false);
    const TMyFont font = *copy.fontAt(FormatTarget::column(5));
    EXPECT_EQ(font.font.family(), QStringLiteral("Arial"));
    EXPECT_EQ(font.font.pixelSize(), 12);
    EXPECT_TRUE(font.font.bold());
    EXPECT_EQ(font.color, QColor(255, 0, 0));
    EXPECT_EQ(copy.brushAt(FormatTarget::line(4))->style, Qt::Dense4Pattern);
    EXPECT_EQ(copy.selectedCellColorAt(FormatTarget::line(4)), QColor(Qt::darkGreen));
    EXPECT_EQ(copy.selectedFontColorAt(FormatTarget::column(3)), QColor(Qt::yellow));
    // Fixed column 0's brush record supplies the colour of cell (0, 3).
    EXPECT_EQ(copy.effectiveBrushColor(0, 3), QColor(192, 192, 192));
    EXPECT_EQ(copy.effectiveAlignment(3, 0), alCenter);
}

// The grid's old text at (4, 4) and its column 4 format must both be gone after the read, not
// merged.
TEST_F(StoredForm, ReadingReplacesWhatTheGridHeld) {
    grid.setCells(4, 4, QStringLiteral("old"));
    grid.setAlignmentAt(FormatTarget::column(4), alRight);
    TStringAlignGrid source;
    source.setCells(1, 1, QStringLiteral("new"));
    ASSERT_TRUE(readStoredForm(grid, writeStoredForm(source)));
    EXPECT_EQ(grid.cells(4, 4), QString());
    EXPECT_EQ(grid.cells(1, 1), QStringLiteral("new"));
    EXPECT_TRUE(grid.formats().isEmpty());
}

TEST_F(StoredForm, OlderNamesAreReadIntoTheSameStoresAndNotWritten) {
    QFont arial(QStringLiteral("Arial"));
    // Each section is a name, an entry count of 1, then the indices and the value.
    const QByteArray form = oldForm([&](QDataStream& out) {
        out << QStringLiteral("AlignCol") << qint32(1) << qint32(3) << qint32(alCenter);
        out << QStringLiteral("FixedAlignRow") << qint32(1) << qint32(0) << qint32(alRight);
        out << QStringLiteral("EditCell") << qint32(1) << qint32(2) << qint32(2) << qint32(1);
        out << QStringLiteral("ColorRow") << qint32(1) << qint32(4) << QColor(241, 235, 241);
        out << QStringLiteral("SelectedColorCell") << qint32(1) << qint32(1) << qint32(1)
            << QColor(Qt::green);
        out << QStringLiteral("FontFixedCol") << qint32(1) << qint32(0) << QColor(Qt::blue)
            << qint32(-11) << QStringLiteral("Arial") << qint32(0) << qint32(2);
        out << QStringLiteral("BrushCol") << qint32(1) << qint32(3) << QColor(Qt::gray)
            << qint32(Qt::SolidPattern);
    });
    QString error;
    ASSERT_TRUE(readStoredForm(grid, form, &error)) << error.toStdString();
    EXPECT_EQ(grid.alignmentAt(FormatTarget::column(3)), alCenter);
    // AlignCol and BrushCol on column 3 fill the same column record.
    EXPECT_EQ(grid.brushAt(FormatTarget::column(3))->color, QColor(Qt::gray)); // same record
    EXPECT_EQ(grid.alignmentAt(FormatTarget::fixedLine(0)), alRight);
    EXPECT_EQ(grid.editableAt(FormatTarget::cell(2, 2)), editNo);
    EXPECT_EQ(grid.brushAt(FormatTarget::line(4))->color, QColor(241, 235, 241));
    EXPECT_EQ(grid.selectedCellColorAt(FormatTarget::cell(1, 1)), QColor(Qt::green));
    const TMyFont font = *grid.fontAt(FormatTarget::fixedColumn(0));
    // The test expects these font fields to read as pixel size 11 and italic.
    EXPECT_EQ(font.font.pixelSize(), 11);
    EXPECT_TRUE(font.font.italic());

    const QByteArray written = writeStoredForm(grid);
    // Encodes a name exactly as QDataStream writes a QString and looks for those bytes in the
    // written form.
    const auto mentions = [&](const char* name) {
        QByteArray encoded;
        QDataStream out(&encoded, QIODevice::WriteOnly);
        out << QString::fromLatin1(name);
        return written.contains(encoded);
    };
    EXPECT_TRUE(mentions("PropCol"));
    EXPECT_FALSE(mentions("AlignCol"));
    EXPECT_FALSE(mentions("FontFixedCol"));
}

// Each bad form must be refused with an error message, and the grid must still write the same
// bytes as before the read.
TEST_F(StoredForm, MalformedFormIsRefusedAndGridKeepsItsState) {
    format(grid);
    const QByteArray before = writeStoredForm(grid);
    const QByteArray good = before;
    const std::vector<std::pair<const char*, QByteArray>> bad{
        {"truncated", good.left(good.size() / 2)},
        {"unknown list", oldForm([](QDataStream& out) { out << QStringLiteral("Bogus"); })},
        {"unknown tag", oldForm([](QDataStream& out) {
             out << QStringLiteral("PropCol") << qint32(1) << qint32(1) << qint32(9);
         })},
        {"alignment out of range", oldForm([](QDataStream& out) {
             out << QStringLiteral("PropRow") << qint32(1) << qint32(1) << qint32(1) << qint32(7)
                 << qint32(0);
         })},
        {"negative index", oldForm([](QDataStream& out) {
             out << QStringLiteral("Cells") << qint32(1) << qint32(-1) << qint32(1)
                 << QStringLiteral("x");
         })},
        {"huge count", oldForm([](QDataStream& out) {
             // The count claims far more hint entries than the stream holds.
             out << QStringLiteral("HintCell") << qint32(0x7fffffff);
         })},
    };
    for (const auto& [name, form] : bad) {
        SCOPED_TRACE(name);
        QString error;
        EXPECT_FALSE(readStoredForm(grid, form, &error));
        EXPECT_FALSE(error.isEmpty());
        EXPECT_EQ(writeStoredForm(grid), before);
    }
}

} // namespace
} // namespace ktr::test
