// The channel grid as a screen reader reads it: every channel and field of a full channel
// list, with the headers the grid shows.
#include "EditorFixture.h"
#include "app/widgets/GridAccessible.h"

#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <algorithm>
#include <vector>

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

// What a screen reader hears from the grid: each event with its target's name.
struct Heard {
    QAccessible::Event type;
    QAccessibleInterface* target;
    QString name;
};

TEST_F(ChannelGridAccess, EditorsAreNamedByTheirCellAndWhatTheyStoreIsAnnounced) {
    std::vector<Heard> heard;
    setGridAccessibleEventSpy([&heard](const QAccessibleEvent& event) {
        QAccessibleInterface* target = event.accessibleInterface();
        heard.push_back({event.type(), target, target->text(QAccessible::Name)});
    });
    makeChannel(5, "440.00000");
    QAccessibleTableInterface* table =
        QAccessible::queryAccessibleInterface(&grid())->tableInterface();
    const auto cellOf = [table](int column, int row) { return table->cellAt(row - 1, column - 1); };
    const auto focused = [](QAccessible::Text text) {
        return QAccessible::queryAccessibleInterface(QApplication::focusWidget())->text(text);
    };
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&grid())->text(QAccessible::Name), "信道表");

    const struct {
        int column;
        const char* typed;
        const char* stored;
    } editors[] = {{1, "445", "445.00000"}, {10, "ab", "AB"}};
    for (const auto& e : editors) {
        click(e.column, 5);
        heard.clear();
        type(QString::fromLatin1(e.typed)); // the first key moves the focus into the editor
        ASSERT_TRUE(qobject_cast<QLineEdit*>(QApplication::focusWidget())) << e.column;
        EXPECT_EQ(focused(QAccessible::Name), grid().cells(e.column, 0) + "，信道 005");
        EXPECT_EQ(focused(QAccessible::Description), focused(QAccessible::Name));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), &grid());
        // The stored text, then the focus back on the cell.
        ASSERT_GE(heard.size(), 2u) << e.column;
        const Heard& stored = heard[heard.size() - 2];
        EXPECT_EQ(stored.type, QAccessible::NameChanged);
        EXPECT_EQ(stored.target, cellOf(e.column, 5));
        EXPECT_EQ(stored.name, e.stored);
        EXPECT_EQ(heard.back().type, QAccessible::Focus);
        EXPECT_EQ(heard.back().target, cellOf(e.column, 5));
    }
    EXPECT_EQ(cellOf(1, 5)->text(QAccessible::Name), "445.00000");

    // The tone list: given a description when it has the focus (Qt names a list on Linux by
    // its entry), its choice announced on the cell it closes on.
    click(2, 5);
    auto* tones = find<QComboBox>("gridToneList");
    tones->setFocus();
    EXPECT_EQ(focused(QAccessible::Description), grid().cells(2, 0) + "，信道 005");
    tones->setCurrentIndex(53);
    heard.clear();
    click(1, 5);
    EXPECT_TRUE(tones->isHidden());
    const bool toneAnnounced = std::any_of(heard.begin(), heard.end(), [&](const Heard& h) {
        return h.type == QAccessible::NameChanged && h.target == cellOf(2, 5) && h.name == "D023N";
    });
    EXPECT_TRUE(toneAnnounced);
    setGridAccessibleEventSpy({});
}

} // namespace
} // namespace ktr::app::testing
