// The channel grid as a screen reader reads it: every channel and field of a full channel
// list, with the headers the grid shows.
#include "EditorFixture.h"
#include "app/widgets/GridAccessible.h"

#include <QAccessible>
#include <QAccessibleTableInterface>

namespace ktr::app::testing {
namespace {

using ChannelGridAccess = EditorFixture;

TEST_F(ChannelGridAccess, EveryCellOfAFullChannelListReadsAsTheGridShowsIt) {
    for (int row = 1; row <= 128; ++row)
        if (row != 57) // one empty channel
            makeChannel(row, "4" + std::to_string(30 + row % 40) + ".12500");
    plug.channels.setField(9, ChannelField::alias, "HOME");

    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&grid());
    ASSERT_NE(iface, nullptr);
    QAccessibleTableInterface* table = iface->tableInterface();
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->rowCount(), 128);
    ASSERT_EQ(table->columnCount(), 11);
    for (int column = 0; column < 11; ++column)
        EXPECT_EQ(table->columnDescription(column), grid().cells(column + 1, 0));
    EXPECT_EQ(table->columnDescription(0), "接收频率");
    for (int row = 0; row < 128; ++row) {
        EXPECT_EQ(table->rowDescription(row), grid().cells(0, row + 1));
        for (int column = 0; column < 11; ++column) {
            const QString shown = grid().cells(column + 1, row + 1);
            const QString name = table->cellAt(row, column)->text(QAccessible::Name);
            EXPECT_EQ(name, shown.trimmed().isEmpty() ? QStringLiteral("空") : shown)
                << row << "," << column;
        }
    }
    EXPECT_EQ(table->rowDescription(56), "057");
    EXPECT_EQ(table->cellAt(8, 9)->text(QAccessible::Name), "HOME");
    EXPECT_EQ(table->cellAt(56, 0)->text(QAccessible::Name), "空");
}

} // namespace
} // namespace ktr::app::testing
