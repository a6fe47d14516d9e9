/*
 * Tests pasting one text into one cell of the visible channel grid. pasteCell checks the text
 * against the column's allowed values, stores it (normalised where the column requires) and
 * reports whether it was accepted. completeCreatedChannel then fills the rest of a channel that a
 * paste created. The fixture sets band 1 to 400-470 MHz and programs channel 1 at 440.00000.
 */
#include "core/model/ChannelPaste.h"

#include "core/model/Codeplug.h"

#include <gtest/gtest.h>

namespace ktr::channel_paste {
namespace {

using F = ChannelField;
using S = ChannelStore;

class ChannelPaste : public testing::Test {
protected:
    ChannelPaste() {
        plug.settings.selectOrAddBand(BandField::band1Rx, "400-470MHz");
        plug.channels.setField(1, F::rxFrequency, "440.00000");
        plug.channels.applyNewChannelValues(1);
    }
    bool paste(int column, int row, const std::string& text) {
        return pasteCell(plug.channels, plug.texts, column, row, text);
    }
    const std::string& cell(int column, int row) {
        return plug.channels.cell(S::Visible, column, row);
    }

    Codeplug plug;
};

// Each case lists whether the paste is accepted and what the cell holds afterwards. Frequencies
// clamp to the band, so "999" becomes 470.00000, and the refused "4x0" leaves that value in place.
// Aliases are uppercased and refused when too long or when they hold disallowed characters.
// Columns 0 and 11 take nothing.
TEST_F(ChannelPaste, EachColumnTakesOnlyItsValues) {
    struct Case {
        int column;
        std::string text;
        bool accepted;
        std::string stored; // what the cell holds afterwards
    };
    const Case cases[] = {
        {1, "440.5", true, "440.50000"},
        {1, "999", true, "470.00000"},
        {1, "4x0", false, "470.00000"},
        {3, "", true, ""},
        {2, "67.0", true, "67.0"},
        {2, "70.0", false, "禁用"},
        {4, "D023I", true, "D023I"},
        {4, "", false, "禁用"},
        {5, "低功率", true, "低功率"},
        {5, "Low", false, "高功率"},
        {6, "窄带", true, "窄带"},
        {6, "启用", false, "宽带"},
        {7, "禁用", true, "禁用"},
        {9, "启用", true, "启用"},
        {8, "x", false, "禁用"},
        {10, "ab-1", true, "AB-1"},
        {10, "a!", false, ""},
        {10, "a#b", false, ""},
        {10, "中继台", false, ""},
        {10, "ABCDEFG", false, ""},
        {11, "x", false, ""},
        {0, "x", false, "001"},
    };
    for (const Case& c : cases) {
        plug.channels.applyNewChannelValues(1);
        EXPECT_EQ(paste(c.column, 1, c.text), c.accepted) << c.column << " " << c.text;
        EXPECT_EQ(cell(c.column, 1), c.stored) << c.column << " " << c.text;
    }
    // Pasting a tone text also sets that row's hidden tone index: "67.0" in column 2 gives
    // rxToneIndex "2", and "D023I" in column 4 gives txToneIndex "160".
    paste(2, 1, "67.0");
    paste(4, 1, "D023I");
    EXPECT_EQ(plug.channels.field(1, F::rxToneIndex), "2");
    EXPECT_EQ(plug.channels.field(1, F::txToneIndex), "160");
    // Row 129 is past the last channel, so the paste is refused.
    EXPECT_FALSE(paste(1, 129, "440"));
}

// A channel created by pasting keeps its pasted values and gains only the fields it lacks. tx is
// copied from rx, and the tones, tailElimination and rxToneIndex take new-channel values.
TEST_F(ChannelPaste, ChannelCreatedByPasteGetsNewChannelValuesItLacks) {
    ASSERT_TRUE(paste(1, 2, "450"));
    ASSERT_TRUE(paste(5, 2, "低功率"));
    completeCreatedChannel(plug.channels, 2);
    const ChannelRecord r = plug.channels.record(2);
    EXPECT_EQ(r[F::rxFrequency], "450.00000");
    EXPECT_EQ(r[F::txFrequency], "450.00000");
    EXPECT_EQ(r[F::txPower], "低功率");
    EXPECT_EQ(r[F::rxTone], "禁用");
    EXPECT_EQ(r[F::tailElimination], "启用");
    EXPECT_EQ(r[F::rxToneIndex], "0");

    // Row 3 received only an alias; with no receive frequency, completion leaves isEmpty true and
    // fills no tone.
    ASSERT_TRUE(paste(10, 3, "X")); // no receive frequency: stays an empty channel
    completeCreatedChannel(plug.channels, 3);
    EXPECT_TRUE(plug.channels.isEmpty(3));
    EXPECT_EQ(plug.channels.field(3, F::rxTone), "");
}

} // namespace
} // namespace ktr::channel_paste
