/*
 * Tests the grid's style layer. It checks which format record decides each cell's alignment,
 * editability, font and colours, and that painting follows those effective values. For a normal
 * cell the checks look at the cell record first, then the column record, then the row record, then
 * the grid default. The first record that sets an attribute decides it. A fixed cell reads fixed
 * records and the grid's fixed colour and font, but takes selection colours from the normal column
 * and row records. Records exist only while they hold something. The Drawing fixture renders the
 * viewport into an image and finds text by its dark pixels.
 */
#include "GridFixture.h"

#include <QImage>
#include <QPainter>

namespace ktr::test {
namespace {

using Formatting = GridFixture;

// Row 3 is centred and column 2 is right-aligned, so (2,3) takes the column, (3,3) falls back to
// the row and (3,4) to the grid default. The cell record at (2,3) then beats both.
TEST_F(Formatting, CellBeatsColumnBeatsRowBeatsGridDefault) {
    grid.style().setAlignmentAt(FormatTarget::column(2), CellAlignment::Right);
    grid.style().setAlignmentAt(FormatTarget::line(3), CellAlignment::Center);
    EXPECT_EQ(grid.style().effectiveAlignment(2, 3), CellAlignment::Right); // column wins over row
    EXPECT_EQ(grid.style().effectiveAlignment(3, 3), CellAlignment::Center);
    EXPECT_EQ(grid.style().effectiveAlignment(3, 4), CellAlignment::Left);
    grid.style().setAlignmentAt(FormatTarget::cell(2, 3), CellAlignment::Left);
    EXPECT_EQ(grid.style().effectiveAlignment(2, 3), CellAlignment::Left);
}

// Unset at grid level reads as Left, while a set grid alignment is used as it is.
TEST_F(Formatting, GridDefaultReadsUnsetAlignmentAsLeft) {
    grid.style().setAlignment(CellAlignment::Unset);
    EXPECT_EQ(grid.style().effectiveAlignment(2, 2), CellAlignment::Left);
    grid.style().setAlignment(CellAlignment::Center);
    EXPECT_EQ(grid.style().effectiveAlignment(2, 2), CellAlignment::Center);
}

// Cell (3,2) takes Yes from its column ahead of No from its row. Cell (2,3) has no record, so it
// follows the grid default both before and after that default changes.
TEST_F(Formatting, FirstRecordThatSetsEditabilityDecides) {
    grid.style().setEditableAt(FormatTarget::line(2), CellEditable::No);
    grid.style().setEditableAt(FormatTarget::column(3), CellEditable::Yes);
    EXPECT_TRUE(grid.style().effectiveEditable(3, 2));  // column before row
    EXPECT_FALSE(grid.style().effectiveEditable(2, 2)); // row
    EXPECT_TRUE(grid.style().effectiveEditable(2, 3));  // grid default
    grid.style().setEditable(false);
    EXPECT_FALSE(grid.style().effectiveEditable(2, 3));
    grid.style().setEditableAt(FormatTarget::cell(2, 2), CellEditable::Yes);
    EXPECT_TRUE(grid.style().effectiveEditable(2, 2));
}

// Column 0 and row 3 are normal records, and they meet at the fixed cell (0,3).
TEST_F(Formatting, FixedCellUsesFixedStoresButNormalSelectionColours) {
    const QColor silver(192, 192, 192);
    grid.style().setAlignmentAt(FormatTarget::column(0), CellAlignment::Right);
    grid.style().setBrushAt(FormatTarget::column(0), Qt::yellow);
    grid.style().setAlignmentAt(FormatTarget::line(3), CellAlignment::Right);
    grid.style().setSelectedCellColorAt(FormatTarget::column(0), Qt::green);
    grid.style().setSelectedFontColorAt(FormatTarget::line(3), Qt::magenta);
    grid.style().setFixedColor(silver);
    QFont fixedFont("Arial");
    fixedFont.setPixelSize(13);
    grid.style().setFixedFont(fixedFont, Qt::darkBlue);

    // The normal column and row records do not reach the fixed cell (0, 3).
    EXPECT_EQ(grid.style().effectiveAlignment(0, 3), CellAlignment::Left);
    EXPECT_EQ(grid.style().effectiveBrushColor(0, 3), silver);
    EXPECT_EQ(grid.style().effectiveFont(0, 3).font.pixelSize(), 13);
    EXPECT_EQ(grid.style().effectiveFontColor(0, 3), QColor(Qt::darkBlue));
    // ... but their selection colours do.
    EXPECT_EQ(grid.style().effectiveSelectedCellColor(0, 3), QColor(Qt::green));
    EXPECT_EQ(grid.style().effectiveSelectedFontColor(0, 3), QColor(Qt::magenta));

    // Records aimed at the fixed column or row do reach the fixed cell and override the grid's
    // fixed defaults.
    grid.style().setAlignmentAt(FormatTarget::fixedColumn(0), CellAlignment::Center);
    grid.style().setBrushAt(FormatTarget::fixedLine(3), Qt::red);
    EXPECT_EQ(grid.style().effectiveAlignment(0, 3), CellAlignment::Center);
    EXPECT_EQ(grid.style().effectiveBrushColor(0, 3), QColor(Qt::red));
    // A fixed-column record never reaches a normal cell.
    EXPECT_EQ(grid.style().effectiveAlignment(1, 3), CellAlignment::Right);
    // Row 3 sets only a selected font colour, so the selected cell colour of (1,3) comes from the
    // grid.
    EXPECT_EQ(grid.style().effectiveSelectedCellColor(1, 3), grid.style().selectedCellColor());
}

// The row's brush tints the cell but leaves the column's font and font colour as they are.
TEST_F(Formatting, ColumnFontHoldsOnTintedRows) {
    // The channel grid's pattern: a tinted row and a column with its own font.
    QFont arial("Arial");
    arial.setPixelSize(11);
    grid.style().setFontAt(FormatTarget::column(5), arial, Qt::red);
    grid.style().setBrushAt(FormatTarget::line(1), QColor(241, 235, 241));
    for (const int r : {1, 2}) {
        EXPECT_EQ(grid.style().effectiveFont(5, r).font.family(), QStringLiteral("Arial"));
        EXPECT_EQ(grid.style().effectiveFontColor(5, r), QColor(Qt::red));
    }
    // Only row 1 is tinted, so row 2 shows the grid colour, and column 4 has no font record, so it
    // uses the widget font.
    EXPECT_EQ(grid.style().effectiveBrushColor(5, 1), QColor(241, 235, 241));
    EXPECT_EQ(grid.style().effectiveBrushColor(5, 2), grid.style().color());
    EXPECT_EQ(grid.style().effectiveFont(4, 1).font, grid.font());
}

// Setting any attribute creates a record. Putting the only set attribute back to Unset removes the
// record again.
TEST_F(Formatting, RecordsAreCreatedOnSetAndDroppedWhenEmpty) {
    const FormatTarget col2 = FormatTarget::column(2);
    EXPECT_EQ(grid.style().format(col2), nullptr);
    grid.style().setSelectedFontColorAt(col2, Qt::blue);
    ASSERT_NE(grid.style().format(col2), nullptr);
    // The selected font is a copy of the grid's font; it does not set the cell font.
    EXPECT_EQ(grid.style().fontAt(col2), std::nullopt);
    EXPECT_EQ(grid.style().selectedFontColorAt(col2), QColor(Qt::blue));

    grid.style().setAlignmentAt(FormatTarget::cell(1, 1), CellAlignment::Center);
    grid.style().setAlignmentAt(FormatTarget::cell(1, 1), CellAlignment::Unset);
    EXPECT_EQ(grid.style().format(FormatTarget::cell(1, 1)), nullptr);

    // A format whose only font entry matches the grid font with a black colour still counts as
    // empty.
    CellFormat unchangedCopy;
    unchangedCopy.font = CellFont{grid.font(), Qt::black, false};
    EXPECT_TRUE(unchangedCopy.isEmpty());
}

// Normal cells follow the palette's Base colour and fixed cells its Button colour. Once
// setFixedColor is called, later palette changes no longer move the fixed colour.
TEST_F(Formatting, GridColoursFollowThePaletteUntilSet) {
    QPalette pal = grid.palette();
    pal.setColor(QPalette::Base, QColor(10, 20, 30));
    pal.setColor(QPalette::Button, QColor(40, 50, 60));
    grid.setPalette(pal);
    EXPECT_EQ(grid.style().effectiveBrushColor(2, 2), QColor(10, 20, 30));
    EXPECT_EQ(grid.style().effectiveBrushColor(0, 2), QColor(40, 50, 60));
    grid.style().setFixedColor(Qt::gray);
    pal.setColor(QPalette::Button, Qt::black);
    grid.setPalette(pal);
    EXPECT_EQ(grid.style().fixedColor(), QColor(Qt::gray));
}

// Bounding box of the dark pixels inside a rectangle of an image.
QRect inkBox(const QImage& image, const QRect& rect) {
    // A pixel counts as ink when its grey level is below 100. The box grows as the union of those
    // pixels and stays a null QRect if none are found.
    QRect box;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (qGray(image.pixel(x, y)) < 100)
                box |= QRect(x, y, 1, 1);
    return box;
}

class Drawing : public GridFixture {
protected:
    // Selection drawing is off and the colours are black on white, so the only dark pixels are
    // text. Column 2 is widened to 150 so its alignment makes a measurable offset.
    void SetUp() override {
        GridFixture::SetUp();
        grid.style().setDrawSelection(false);
        grid.style().setColor(Qt::white);
        grid.style().setFontColor(Qt::black);
        grid.setColWidth(2, 150);
    }
    // Grabs the viewport rather than the whole widget, so image coordinates match cellRect.
    QImage render() { return grid.viewport()->grab().toImage(); }
};

// Each check allows 2 pixels of slack. Right-aligned ink ends about 2 pixels inside the right
// edge, and left-aligned ink starts about 2 pixels inside the left edge.
TEST_F(Drawing, TextIsPlacedByEffectiveAlignmentInsideTwoPixelMargin) {
    grid.style().setAlignment(CellAlignment::Unset);
    grid.style().setAlignmentAt(FormatTarget::column(2), CellAlignment::Right);
    grid.style().setAlignmentAt(FormatTarget::line(3), CellAlignment::Center);
    for (const QPoint cell : {QPoint(2, 3), QPoint(4, 3), QPoint(4, 4)})
        grid.setCells(cell.x(), cell.y(), QStringLiteral("WW"));

    const QImage image = render();
    const QRect rightCell =
        grid.cellRect(2, 3); // column CellAlignment::Right beats row CellAlignment::Center
    const QRect centreCell = grid.cellRect(4, 3);
    const QRect leftCell = grid.cellRect(4, 4); // no record, grid CellAlignment::Unset
    const QRect right = inkBox(image, rightCell);
    EXPECT_NEAR(right.right(), rightCell.right() - 2, 2);
    EXPECT_LE(right.top(), rightCell.top() + 6); // at the top, not centred vertically
    EXPECT_NEAR(inkBox(image, centreCell).center().x(), centreCell.center().x(), 2);
    EXPECT_NEAR(inkBox(image, leftCell).left(), leftCell.left() + 2, 2);
}

// The sample pixel sits one pixel inside the cell's top-left corner, away from the grid lines. It
// turns to the selection colour only once drawSelection is on.
TEST_F(Drawing, SelectedCellsUseSelectionColoursOnlyWithDrawSelection) {
    grid.style().setSelectedCellColor(QColor(0, 0, 200));
    grid.setOption(GridOption::RangeSelect);
    grid.setSelection(QRect(QPoint(1, 1), QPoint(2, 2)));
    const QPoint inside = grid.cellRect(2, 2).topLeft() + QPoint(1, 1);
    EXPECT_EQ(render().pixelColor(inside), QColor(Qt::white));
    grid.style().setDrawSelection(true);
    EXPECT_EQ(render().pixelColor(inside), QColor(0, 0, 200));
}

// The red fill at (3,3) survives in the image, so the hook paints after the grid's own drawing.
// The fixed-cell count is row 0 plus column 0, with their shared corner counted once.
TEST_F(Drawing, DrawCellHookPaintsOverEachCellWithItsState) {
    int fixedCalls = 0;
    QObject::connect(&grid, &TextGrid::drawCell,
                     [&](int c, int r, QPainter* p, const QRect& rect, CellStates state) {
                         if (state & CellState::Fixed)
                             ++fixedCalls;
                         EXPECT_EQ(rect, grid.cellRect(c, r));
                         if (c == 3 && r == 3)
                             p->fillRect(rect, Qt::red);
                     });
    const QImage image = render();
    EXPECT_EQ(image.pixelColor(grid.cellRect(3, 3).center()), QColor(Qt::red));
    EXPECT_EQ(fixedCalls, grid.colCount() + grid.rowCount() - 1);
}

// With 129 rows and 12 columns, painting every cell would mean over 1500 calls. Fewer than 12*15
// shows that only the rows fitting in the viewport are drawn.
TEST_F(Drawing, OnlyVisibleCellsArePainted) {
    grid.setRowCount(129);
    grid.setColCount(12);
    int calls = 0;
    QObject::connect(&grid, &TextGrid::drawCell,
                     [&](int, int, QPainter*, const QRect&, CellStates) { ++calls; });
    render();
    EXPECT_GT(calls, 0);
    EXPECT_LT(calls, 12 * 15);
}

} // namespace
} // namespace ktr::test
