#include "exchange/SheetDocument.h"

#include "exchange/ChannelSheet.h"
#include "model/Codeplug.h"

#include <QTextDocument>
#include <gtest/gtest.h>

namespace ktr::app {
namespace {

TEST(SheetDocument, HoldsEveryProgrammedChannelAndEverySettingLine) {
    Codeplug plug;
    plug.settings.selectOrAddBand(BandField::band1Rx, "400-470MHz");
    int programmed = 0;
    for (int row = 1; row <= ChannelTable::kChannels; row += 3, ++programmed) {
        plug.channels.setField(row, ChannelField::rxFrequency,
                               "4" + std::to_string(10 + row % 60) + ".12500");
        plug.channels.applyNewChannelValues(row);
    }
    plug.channels.setField(4, ChannelField::alias, "A<B&C");
    const exchange::ChannelSheet sheet = exchange::composeChannelSheet(plug, "a.vkx", "2026-12-13");
    ASSERT_EQ(static_cast<int>(sheet.channels.size()), programmed);

    const auto document = sheetDocument(sheet);
    const QString text = document->toPlainText();
    for (const auto& channel : sheet.channels)
        for (const std::string& cell : channel)
            EXPECT_TRUE(text.contains(QString::fromStdString(cell))) << cell;
    for (const auto& line : sheet.settings)
        EXPECT_TRUE(text.contains(QString::fromStdString(line.label))) << line.label;
    EXPECT_TRUE(text.contains(QStringLiteral("文件:a.vkx    日期:2026-12-13")));
    EXPECT_TRUE(text.contains(QStringLiteral("A<B&C"))) << "texts are escaped, not markup";
}

} // namespace
} // namespace ktr::app
