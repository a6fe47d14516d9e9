/*
 * Checks that the printable channel sheet built from a codeplug holds all of its data and lays out
 * compactly. The first test programs every third channel, composes a sheet, renders it to a text
 * document and looks for each channel cell, each setting label, the file and date line, and a
 * literal alias in the document's plain text. The second test programs all channels with their
 * widest values and lays the document out on the sheet's page layout through an in-memory PDF
 * writer. It then measures the channel table's frame against the page width and counts the pages.
 */
#include "app/exchange/SheetDocument.h"

#include "core/exchange/ChannelSheet.h"
#include "core/model/Codeplug.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QPdfWriter>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <gtest/gtest.h>

namespace ktr::app {
namespace {

TEST(SheetDocument, HoldsEveryProgrammedChannelAndEverySettingLine) {
    Codeplug plug;
    plug.settings.selectOrAddBand(BandField::band1Rx, "400-470MHz");
    int programmed = 0;
    // Rows 1, 4, 7 and on while the row is at most kChannels, with `programmed` counting the
    // passes: with 128 channels that is rows 1 to 127, which makes 43 channels.
    for (int row = 1; row <= ChannelTable::kChannels; row += 3, ++programmed) {
        // Gives frequencies from 410 to 469 MHz, inside the band chosen above: row 1 gives
        // "411.12500", row 58 gives "468.12500", and row 61 wraps back to "411.12500".
        plug.channels.setField(row, ChannelField::rxFrequency,
                               "4" + std::to_string(10 + row % 60) + ".12500");
        plug.channels.applyNewChannelValues(row);
    }
    // Row 4 is one of the programmed rows, so this alias reaches the sheet; its < and & would be
    // lost if the sheet treated texts as markup.
    plug.channels.setField(4, ChannelField::alias, "A<B&C");
    const exchange::ChannelSheet sheet = exchange::composeChannelSheet(plug, "a.vkx", "2026-12-13");
    // The composed sheet keeps one entry per programmed row and leaves the empty rows out.
    ASSERT_EQ(static_cast<int>(sheet.channels.size()), programmed);

    const auto document = sheetDocument(sheet);
    const QString text = document->toPlainText();
    for (const auto& channel : sheet.channels)
        for (const std::string& cell : channel)
            EXPECT_TRUE(text.contains(QString::fromStdString(cell))) << cell;
    for (const auto& line : sheet.settings)
        EXPECT_TRUE(text.contains(QString::fromStdString(line.label))) << line.label;
    // The header line is built from the file name and date passed to composeChannelSheet,
    // separated by four spaces.
    EXPECT_TRUE(text.contains(QStringLiteral("文件:a.vkx    日期:2026-12-13")));
    EXPECT_TRUE(text.contains(QStringLiteral("A<B&C"))) << "texts are escaped, not markup";
}

// All 128 channels programmed, every column at its widest.
Codeplug fullCodeplug() {
    Codeplug plug;
    plug.settings.selectOrAddBand(BandField::band1Rx, "400-470MHz");
    for (int row = 1; row <= ChannelTable::kChannels; ++row) {
        plug.channels.setField(row, ChannelField::rxFrequency, "446.00625");
        plug.channels.applyNewChannelValues(row);
        plug.channels.setField(row, ChannelField::txFrequency, "441.00625");
        plug.channels.setField(row, ChannelField::rxTone, "D754I");
        plug.channels.setField(row, ChannelField::txTone, "254.1");
        plug.channels.setField(row, ChannelField::alias, "RPT" + std::to_string(row));
    }
    return plug;
}

// The channel table spans the printable width, and 128 channels with the settings take three
// A4 pages: the sheet used to print at about 55 % of the width, on six pages.
TEST(SheetDocument, TheChannelTableFillsThePageWidthAndFewPages) {
    const Codeplug plug = fullCodeplug();
    const auto document = sheetDocument(exchange::composeChannelSheet(plug, "a.vkx", "2026-12-13"));
    // The PDF goes to a buffer so the layout uses real page metrics and nothing is written to
    // disk.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageLayout(sheetPageLayout());
    layOutSheet(*document, writer);

    QTextTable* channels = nullptr;
    // The first child frame that is a table is taken as the channel table.
    for (QTextFrame* frame : document->rootFrame()->childFrames())
        if ((channels = qobject_cast<QTextTable*>(frame)))
            break;
    ASSERT_NE(channels, nullptr);
    // One extra row for the column headings.
    EXPECT_EQ(channels->rows(), ChannelTable::kChannels + 1);
    EXPECT_EQ(channels->format().headerRowCount(), 1) << "every page starts with the header";
    const QRectF table = document->documentLayout()->frameBoundingRect(channels);
    const QSizeF page = document->pageSize();
    // The table may fall short of the page width by at most 2 %, and it may never exceed it.
    EXPECT_GE(table.width(), 0.98 * page.width());
    EXPECT_LE(table.width(), page.width());
    EXPECT_LE(document->pageCount(), 3) << "the settings follow on the last channel page";
}

} // namespace
} // namespace ktr::app
