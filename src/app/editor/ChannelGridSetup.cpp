/*
 * Sets the channel grid's shape, widths, colours and fonts once, and refits its column widths to
 * the viewport whenever asked. Both functions take their widths from the same table,
 * kColumnWidths. fitChannelColumns compares each column with its target width and sets only those
 * that differ.
 */
#include "app/editor/ChannelGridSetup.h"

#include "app/widgets/TextGrid.h"
#include "core/model/ChannelTable.h"

#include <QApplication>
#include <QPalette>
#include <algorithm>
#include <array>

namespace ktr::app {
namespace {

// One width per visible column; the first one holds the channel numbers.
constexpr std::array<int, ktr::ChannelTable::kVisibleColumns> kColumnWidths = {
    30, 72, 73, 72, 73, 60, 60, 60, 60, 60, 60, 60};
constexpr int kRowHeight = 20;
// The power column's index is worked out at compile time from the field, so it follows any
// reordering of the grid's columns.
constexpr int kPowerColumn = ktr::gridColumnOf(ktr::ChannelField::txPower);

constexpr QRgb kSilver = qRgb(192, 192, 192);
constexpr QRgb kTintedRow = qRgb(241, 235, 241);

QFont pixelFont(const QString& family, int pixels) {
    QFont font(family);
    font.setPixelSize(pixels);
    return font;
}

} // namespace

void configureChannelGrid(ktr::TextGrid& grid) {
    using ktr::FormatTarget;
    using ktr::GridOption;

    grid.setObjectName(QStringLiteral("channelGrid"));
    grid.setFont(pixelFont(QStringLiteral("MS Sans Serif"), 11));
    grid.setColCount(ktr::ChannelTable::kVisibleColumns);
    grid.setRowCount(ktr::ChannelTable::kVisibleRows);
    grid.setFixedCols(1);
    grid.setFixedRows(1);
    grid.setDefaultRowHeight(kRowHeight);
    for (int c = 0; c < static_cast<int>(kColumnWidths.size()); ++c)
        grid.setColWidth(c, kColumnWidths[static_cast<std::size_t>(c)]);

    grid.setOptions(GridOption::FixedVertLine | GridOption::FixedHorzLine | GridOption::VertLine |
                    GridOption::HorzLine | GridOption::RangeSelect);
    ktr::GridStyle& style = grid.style();
    style.setAlignment(ktr::CellAlignment::Center);
    grid.editing().setSelectEditText(false);
    style.setDrawSelection(false);
    style.setDrawRowBlocks(true);

    // The power texts in the grid's own font, so they sit on the other columns' baseline.
    style.setFontAt(FormatTarget::column(kPowerColumn), grid.font(),
                    QApplication::palette().color(QPalette::ButtonText));
    style.setFontAt(FormatTarget::column(ktr::ChannelTable::kLinkColumn),
                    pixelFont(QStringLiteral("Arial"), 11), Qt::red);
    // Rows 1, 4, 7 and so on are tinted: the first of every three channel rows, with row 0 being
    // the header line.
    for (int row = 1; row <= ktr::ChannelTable::kChannels; row += 3)
        style.setBrushAt(FormatTarget::line(row), QColor(kTintedRow));
    style.setBrushAt(FormatTarget::fixedColumn(0), QColor(kSilver));
    style.setBrushAt(FormatTarget::fixedLine(0), QColor(kSilver));
}

void fitChannelColumns(ktr::TextGrid& grid, int viewportWidth) {
    const int columns = static_cast<int>(kColumnWidths.size());
    int natural = 0;
    // The natural width counts each column plus one grid line.
    for (const int width : kColumnWidths)
        natural += width + grid.gridLineWidth();
    // A viewport narrower than the natural width gives no extra, so columns never go below their
    // standard widths.
    const int extra = std::max(0, viewportWidth - natural);
    const int shared = columns - 1; // the channel numbers keep their width
    for (int c = 0; c < columns; ++c) {
        int width = kColumnWidths[static_cast<std::size_t>(c)];
        // The extra is split evenly over the data columns, and the remainder adds one pixel each
        // to the first of them. With 11 data columns and an extra of 25, each gets 2, and columns
        // 1 to 3 get one more (25 % 11 = 3).
        if (c > 0)
            width += extra / shared + (c <= extra % shared ? 1 : 0);
        // A column is set only when its width differs, so a call at an unchanged size touches no
        // column.
        if (grid.colWidth(c) != width)
            grid.setColWidth(c, width);
    }
}

} // namespace ktr::app
