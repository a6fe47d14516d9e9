/*
 * Tests the channel-list operations that work on a ChannelTable through its cursor: moving a
 * channel up or down one row, deleting the current channel, and the auto-add press that fills,
 * completes or appends channels spaced by the frequency step. Each test starts from a Codeplug
 * whose band 1 receive range is 400-470 MHz and whose step index is 4. addChannel places complete
 * channels, and cursor(column,row) sets the selection. Moves and auto-add both read and update the
 * table's current row, so the tests check the records and also where the cursor ends up.
 */
#include "core/model/ChannelListOps.h"

#include "core/model/Codeplug.h"
#include "core/model/ConversionError.h"

#include <gtest/gtest.h>

namespace ktr::channel_ops {
namespace {

using F = ChannelField;

class ChannelListOps : public testing::Test {
protected:
    // Band 2 is added as 136-174 MHz so a later test can select it and see clamping; band 1 still
    // supplies the auto-add start frequency.
    ChannelListOps() {
        plug.settings.selectOrAddBand(BandField::band1Rx, "400-470MHz");
        plug.settings.selectOrAddBand(BandField::band2Rx, "136-174MHz");
        plug.settings.setValue(Setting::selectedBand, 1);
        plug.settings.setValue(Setting::frequencyStep, 4); // 25 kHz
    }

    ChannelTable& table() { return plug.channels; }
    // Sets the receive frequency and then fills the remaining new-channel values, so the row
    // becomes a complete channel rather than a bare frequency.
    void addChannel(int row, const std::string& rx) {
        table().setField(row, F::rxFrequency, rx);
        table().applyNewChannelValues(row);
    }
    // The column is set before the row; ChannelTable clamps both, as the cursor-bounds test in the
    // table tests shows.
    void cursor(int column, int row) {
        table().setCurrentColumn(column);
        table().setCurrentRow(row);
    }
    std::string rx(int row) { return table().field(row, F::rxFrequency); }

    Codeplug plug;
};

// autoAddStepMhz maps the frequencyStep index to a spacing in MHz. Index 4 gives 0.025, the 25 kHz
// set in the fixture. Index 5 and an out-of-range index such as -1 both give 0.
TEST_F(ChannelListOps, StepTable) {
    const double expected[] = {0.005, 0.00625, 0.01, 0.0125, 0.025, 0};
    for (int i = 0; i < 6; ++i)
        EXPECT_DOUBLE_EQ(autoAddStepMhz(i), expected[i]);
    EXPECT_EQ(autoAddStepMhz(-1), 0);
}

// A swap must move whole records, including the hidden vox, voiceMode and txToneIndex fields. The
// cursor row follows the moved channel, so repeated presses keep moving the same channel.
TEST_F(ChannelListOps, MovesCarryHiddenFieldsAndCursorFollows) {
    addChannel(4, "440.00000");
    addChannel(5, "450.00000");
    table().setField(5, F::vox, "启用");
    table().setField(5, F::voiceMode, "扰频");
    table().setField(5, F::txToneIndex, "7");
    const ChannelRecord four = table().record(4);
    const ChannelRecord five = table().record(5);

    cursor(5, 5);
    EXPECT_TRUE(moveUp(table()));
    EXPECT_EQ(table().record(4), five);
    EXPECT_EQ(table().record(5), four);
    EXPECT_EQ(table().currentRow(), 4);

    EXPECT_TRUE(moveUp(table())); // the same channel moves on
    EXPECT_EQ(table().record(3), five);
    // Row 3 was empty, so the second swap carries that empty record down into row 4.
    EXPECT_TRUE(table().isEmpty(4));

    // Two moves down take the channel past the empty row and back to 5, which restores the
    // original order.
    EXPECT_TRUE(moveDown(table()));
    EXPECT_TRUE(moveDown(table()));
    EXPECT_EQ(table().record(5), five);
    EXPECT_EQ(table().record(4), four);
    EXPECT_EQ(table().currentRow(), 5);
}

// A move needs text in the selected cell and a neighbouring row. Row 1 cannot move up and row 128
// cannot move down. An empty cell, whether the empty alias in column 10 or any cell of empty row
// 2, refuses the move and changes nothing.
TEST_F(ChannelListOps, MoveConditionIsOnTheSelectedCell) {
    addChannel(1, "440.00000");
    addChannel(128, "450.00000");
    const ChannelRecord first = table().record(1);

    cursor(1, 1);
    EXPECT_FALSE(moveUp(table()));
    cursor(1, 128);
    EXPECT_FALSE(moveDown(table()));
    cursor(10, 1); // no alias
    EXPECT_FALSE(moveDown(table()));
    cursor(3, 2); // empty channel
    EXPECT_FALSE(moveUp(table()));
    EXPECT_EQ(table().record(1), first);

    // fillLinkColumn writes ">>" into column 11 of every row, so selecting that column on empty
    // row 2 meets the condition and the empty channel swaps with channel 1.
    table().fillLinkColumn();
    cursor(11, 2); // ">>" always holds text: the empty channel moves
    EXPECT_TRUE(moveUp(table()));
    EXPECT_TRUE(table().isEmpty(1));
    EXPECT_EQ(table().record(2), first);
}

// Moving a row whose receive frequency was typed but never completed completes it first. "440.5"
// is normalised to "440.50000" and new-channel values such as scanAdd are filled before the record
// reaches row 4.
TEST_F(ChannelListOps, MoveCompletesTheRowFirst) {
    table().setField(3, F::rxFrequency, "440.5");
    cursor(1, 3);
    EXPECT_TRUE(moveDown(table()));
    EXPECT_EQ(rx(4), "440.50000");
    EXPECT_EQ(table().field(4, F::scanAdd), "启用");

    // When completion throws ConversionError the move is abandoned: row 6 keeps the typed text and
    // the cursor stays on row 6.
    table().setField(6, F::rxFrequency, "4x");
    cursor(1, 6);
    EXPECT_THROW(moveDown(table()), ConversionError);
    EXPECT_EQ(rx(6), "4x");
    EXPECT_EQ(table().currentRow(), 6);
}

// deleteChannel clears the record at the current row whatever the column is, leaves neighbouring
// rows untouched and keeps the cursor where it was.
TEST_F(ChannelListOps, DeleteEmptiesOnlyTheCurrentChannel) {
    addChannel(2, "440.00000");
    addChannel(3, "441.00000");
    const ChannelRecord three = table().record(3);
    cursor(4, 2);
    deleteChannel(table());
    EXPECT_EQ(table().record(2), ChannelRecord{});
    EXPECT_EQ(table().record(3), three);
    EXPECT_EQ(table().currentRow(), 2);
}

// autoAddPress has three outcomes here. On an empty current row it fills the band 1 lower edge,
// 400.00000, and copies it to tx. On a complete channel it adds the next channel one step higher
// in the following row and moves the cursor there: 400 + 0.025 gives 400.02500. On a row holding
// only a typed frequency it completes that row in place.
TEST_F(ChannelListOps, AutoAddPressFillsCompletesOrAdds) {
    cursor(1, 1);
    EXPECT_EQ(autoAddPress(table(), plug.settings), AutoAddResult::Filled);
    EXPECT_EQ(rx(1), "400.00000");
    EXPECT_EQ(table().field(1, F::txFrequency), "400.00000");
    EXPECT_EQ(table().field(1, F::tailElimination), "启用");

    EXPECT_EQ(autoAddPress(table(), plug.settings), AutoAddResult::Added);
    EXPECT_EQ(table().currentRow(), 2);
    EXPECT_EQ(rx(2), "400.02500");

    table().setField(3, F::rxFrequency, "430");
    cursor(1, 3);
    EXPECT_EQ(autoAddPress(table(), plug.settings), AutoAddResult::Completed);
    EXPECT_EQ(rx(3), "430.00000");
    EXPECT_EQ(table().currentRow(), 3);
}

// For each step index the list is cleared, the first press fills 400.00000, and each
// addNextChannel adds one step above the previous channel. Index 1, for example, gives 400 +
// 0.00625 = 400.00625, then 400.01250 and 400.01875.
TEST_F(ChannelListOps, AutoAddSteps) {
    struct Case {
        int stepIndex;
        std::vector<std::string> sequence;
    };
    const Case cases[] = {
        {4, {"400.00000", "400.02500", "400.05000", "400.07500"}},
        {1, {"400.00000", "400.00625", "400.01250", "400.01875"}},
        {0, {"400.00000", "400.00500", "400.01000"}},
        {3, {"400.00000", "400.01250", "400.02500"}},
    };
    for (const Case& c : cases) {
        // clearAllChannels also returns the cursor to row 1, so every case starts filling from
        // channel 1.
        table().clearAllChannels();
        plug.settings.setValue(Setting::frequencyStep, c.stepIndex);
        autoAddPress(table(), plug.settings);
        for (std::size_t i = 1; i < c.sequence.size(); ++i)
            ASSERT_TRUE(addNextChannel(table(), plug.settings));
        for (std::size_t i = 0; i < c.sequence.size(); ++i)
            EXPECT_EQ(rx(static_cast<int>(i) + 1), c.sequence[i]) << "step " << c.stepIndex;
    }
}

// Above 550 MHz no raster applies: each channel is the exact step above the one before.
TEST_F(ChannelListOps, AutoAddAbove550MHzKeepsExactSteps) {
    // Replacing band 1 moves the auto-add start to its lower edge, 851 MHz.
    plug.settings.selectOrAddBand(BandField::band1Rx, "851-870MHz");
    plug.settings.setValue(Setting::frequencyStep, 1); // 6.25 kHz
    autoAddPress(table(), plug.settings);
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(addNextChannel(table(), plug.settings));
    for (const auto& [row, expected] :
         {std::pair{1, "851.00000"}, {2, "851.00625"}, {3, "851.01250"}, {4, "851.01875"}})
        EXPECT_EQ(rx(row), expected);
}

// From row 10 the next channel goes into row 11 even though row 11 is programmed. Because 470 +
// 0.025 exceeds the 470 edge, the frequency wraps to 400.00000 and the whole old record, alias
// included, is replaced. At row 128 there is no next row, so both calls do nothing and the record
// and cursor stay as they were.
TEST_F(ChannelListOps, AutoAddWrapsOverwritesAndStopsAtTheLastChannel) {
    addChannel(10, "470.00000");
    addChannel(11, "450.00000");
    table().setField(11, F::alias, "OLD");
    cursor(1, 10);
    EXPECT_TRUE(addNextChannel(table(), plug.settings));
    EXPECT_EQ(rx(11), "400.00000");
    EXPECT_EQ(table().field(11, F::txFrequency), "400.00000");
    EXPECT_EQ(table().field(11, F::alias), "");

    addChannel(128, "460.00000");
    const ChannelRecord last = table().record(128);
    cursor(1, 128);
    EXPECT_EQ(autoAddPress(table(), plug.settings), AutoAddResult::Nothing);
    EXPECT_FALSE(addNextChannel(table(), plug.settings));
    EXPECT_EQ(table().record(128), last);
    EXPECT_EQ(table().currentRow(), 128);
}

// The start comes from band 1 (400), but clamping uses the selected band. With band 2 (136-174)
// selected, 400 is pulled down to that band's upper edge, 174.00000.
TEST_F(ChannelListOps, AutoAddUsesBand1BoundsButTheSelectedBandClamps) {
    plug.settings.setValue(Setting::selectedBand, 0); // band 2 selected: 136-174 clamps
    cursor(1, 1);
    autoAddPress(table(), plug.settings);
    EXPECT_EQ(rx(1), "174.00000");
}

// Without a band 1 range, auto-add has no start or bounds. Pressing on a complete channel or on an
// empty row adds nothing, and row 2 stays empty.
TEST_F(ChannelListOps, AutoAddWithoutBand1RangeDoesNothing) {
    Codeplug bare;
    bare.channels.setField(1, F::rxFrequency, "440.00000");
    bare.channels.applyNewChannelValues(1);
    EXPECT_EQ(autoAddPress(bare.channels, bare.settings), AutoAddResult::Nothing);
    bare.channels.setCurrentRow(2);
    EXPECT_EQ(autoAddPress(bare.channels, bare.settings), AutoAddResult::Nothing);
    EXPECT_TRUE(bare.channels.isEmpty(2));
}

} // namespace
} // namespace ktr::channel_ops
