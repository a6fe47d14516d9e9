// The button bar under the channel grid: move up and down, delete, clear, and auto add with its
// repeat timer (driven directly, never waited for).
#include "EditorFixture.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

namespace ktr::app::testing {
namespace {

using F = ChannelField;

// Finds the bar's widgets by object name anywhere under the tab widget; each lookup also fails the
// test if the widget is missing.
class ChannelListButtons : public EditorFixture {
protected:
    QPushButton* button(const char* name) const { return find<QPushButton>(name); }
    QTimer* timer1() const { return find<QTimer>("autoAddTimer"); }
    QLineEdit* frequencyEditor() const { return find<QLineEdit>("gridFrequencyEditor"); }

    void pressAutoAdd() { QTest::mousePress(button("autoAddButton"), Qt::LeftButton); }
    void releaseAutoAdd() { QTest::mouseRelease(button("autoAddButton"), Qt::LeftButton); }
    // Invokes the timer's timeout signal through the meta-object, so the repeat slot runs at once
    // and no interval is ever waited for.
    void tick() { QMetaObject::invokeMethod(timer1(), "timeout"); }
    std::string rx(int row) const { return field(row, F::rxFrequency); }
};

TEST_F(ChannelListButtons, ButtonsCarryTheirNamesAndCaptions) {
    const std::pair<const char*, const char*> buttons[] = {
        {"autoAddButton", "自动添加"},       {"clearChannelsButton", "清除信道"},
        {"moveUpButton", "信道上移"},        {"moveDownButton", "信道下移"},
        {"deleteChannelButton", "删除信道"},
    };
    for (const auto& [name, caption] : buttons)
        EXPECT_EQ(button(name)->text(), QString::fromUtf8(caption)) << name;
    // The repeat timer is idle until auto add is pressed.
    EXPECT_FALSE(timer1()->isActive());
}

// Busy lock and alias display are set on channel 4 so the two swapped records differ in more than
// their frequency.
TEST_F(ChannelListButtons, MovesCarryTheWholeChannelAndTheCursorFollowsIt) {
    makeChannel(3, "440.00000");
    makeChannel(4, "450.00000");
    plug.channels.setField(4, F::busyLock, "启用");
    plug.channels.setField(4, F::showAlias, "启用");
    const ChannelRecord moving = plug.channels.record(4);
    const ChannelRecord other = plug.channels.record(3);

    click(1, 4);
    QTest::mouseClick(button("moveUpButton"), Qt::LeftButton);
    EXPECT_EQ(plug.channels.record(3), moving);
    EXPECT_EQ(plug.channels.record(4), other);
    EXPECT_EQ(plug.channels.currentRow(), 3);
    EXPECT_EQ(frequencyEditor()->text(), "450.00000"); // the editor follows the channel
    EXPECT_EQ(grid().row(), 4);                        // the grid's selection stays
    paint();
    EXPECT_TRUE(frequencyEditor()->isHidden()); // no longer over its channel

    // The current row followed the channel to 3, so this moves it from 3 to 2, and moving down
    // brings it back to 3.
    QTest::mouseClick(button("moveUpButton"), Qt::LeftButton); // the same channel again
    EXPECT_EQ(plug.channels.record(2), moving);
    QTest::mouseClick(button("moveDownButton"), Qt::LeftButton);
    EXPECT_EQ(plug.channels.record(3), moving);
}

TEST_F(ChannelListButtons, MoveNeedsTextInTheSelectedCell) {
    makeChannel(3, "440.00000");
    const ChannelRecord three = plug.channels.record(3);
    // Column 10 is the alias column, empty here, so the move is refused even though the row has a
    // channel.
    click(10, 3); // no alias
    QTest::mouseClick(button("moveDownButton"), Qt::LeftButton);
    EXPECT_EQ(plug.channels.record(3), three);
    EXPECT_EQ(plug.channels.currentRow(), 3);

    makeChannel(1, "430.00000");
    click(1, 1);
    // Row 1 has text but no row above it, so the current row stays 1.
    QTest::mouseClick(button("moveUpButton"), Qt::LeftButton);
    EXPECT_EQ(plug.channels.currentRow(), 1);
}

TEST_F(ChannelListButtons, DeleteEmptiesTheChannelAndClosesTheEditors) {
    makeChannel(2, "440.00000");
    makeChannel(3, "441.00000");
    const ChannelRecord three = plug.channels.record(3);
    click(1, 2);
    QTest::mouseClick(button("deleteChannelButton"), Qt::LeftButton);
    // The deleted row becomes an empty record in place; the rows below it are not shifted up.
    EXPECT_EQ(plug.channels.record(2), ChannelRecord{});
    EXPECT_EQ(plug.channels.record(3), three);
    EXPECT_TRUE(frequencyEditor()->isHidden());
    EXPECT_EQ(frequencyEditor()->text(), "");
}

TEST_F(ChannelListButtons, ClearAsksTheWindow) {
    QSignalSpy requested(editPage, &ChannelEditPage::clearChannelsRequested);
    makeChannel(2, "440.00000");
    QTest::mouseClick(button("clearChannelsButton"), Qt::LeftButton);
    EXPECT_EQ(requested.count(), 1);
    // The button only emits the request, once; nothing is cleared without the window.
    EXPECT_FALSE(plug.channels.isEmpty(2)); // nothing changes before the window's OK
}

TEST_F(ChannelListButtons, AutoAddFillsAddsAndRepeatsWhileHeld) {
    // Column 5 is the power column, where a click on a complete channel toggles high and low; row
    // 1 is still empty here.
    click(5, 1);
    pressAutoAdd();
    EXPECT_EQ(rx(1), "400.00000");
    EXPECT_EQ(field(1, F::txPower), "高功率"); // the selection change flipped nothing
    EXPECT_TRUE(timer1()->isActive());
    // The first press starts a 1000 ms delay, and the first tick shortens the interval to 200 ms
    // for the repeats.
    EXPECT_EQ(timer1()->interval(), 1000);
    releaseAutoAdd();
    EXPECT_FALSE(timer1()->isActive());

    pressAutoAdd();
    // The second press fills the row after the last one filled, one 25 kHz step above it:
    // 400.00000 becomes 400.02500.
    EXPECT_EQ(rx(2), "400.02500");
    EXPECT_EQ(plug.channels.currentRow(), 2);
    EXPECT_EQ(grid().row(), 2);
    tick();
    EXPECT_EQ(timer1()->interval(), 200);
    tick();
    // Each tick adds one more row one step up: row 3 holds 400.05000 and row 4 holds 400.07500,
    // and the grid keeps column 5.
    EXPECT_EQ(rx(3), "400.05000");
    EXPECT_EQ(rx(4), "400.07500");
    EXPECT_EQ(grid().row(), 4);
    EXPECT_EQ(grid().col(), 5);
    for (int row = 1; row <= 4; ++row)
        EXPECT_EQ(field(row, F::txPower), "高功率") << row;
    releaseAutoAdd();
    EXPECT_FALSE(timer1()->isActive());
}

TEST_F(ChannelListButtons, AutoAddStepsAndWraps) {
    // The first press fills row 1 with 400.00000, and each of the three ticks adds 6.25 kHz on the
    // next row.
    plug.settings.setValue(Setting::frequencyStep, 1); // 6.25 kHz
    click(1, 1);
    pressAutoAdd();
    tick();
    tick();
    tick();
    releaseAutoAdd();
    EXPECT_EQ(rx(2), "400.00625");
    EXPECT_EQ(rx(3), "400.01250");
    EXPECT_EQ(rx(4), "400.01875");
    EXPECT_EQ(frequencyEditor()->text(), "400.01875");

    makeChannel(10, "470.00000");
    makeChannel(11, "455.00000");
    plug.channels.setField(11, F::alias, "GONE");
    click(1, 10);
    pressAutoAdd();
    releaseAutoAdd();
    // Row 10 is at 470 MHz, the top of the 400-470 MHz band, so the next step wraps to 400.00000
    // and replaces all of row 11, its alias included.
    EXPECT_EQ(rx(11), "400.00000"); // overwritten, from the bottom of band 1 again
    EXPECT_EQ(field(11, F::alias), "");
}

TEST_F(ChannelListButtons, AutoAddStopsAtTheLastChannel) {
    makeChannel(128, "460.00000");
    const ChannelRecord last = plug.channels.record(128);
    // The last row is selected through the page instead of by a click in the grid.
    editPage->selectCell(1, 128);
    pressAutoAdd();
    tick();
    tick();
    releaseAutoAdd();
    // With no row after 128, neither the press nor the ticks change the record or move the current
    // row.
    EXPECT_EQ(plug.channels.record(128), last);
    EXPECT_EQ(plug.channels.currentRow(), 128);
}

} // namespace
} // namespace ktr::app::testing
