/*
 * Tests ChannelTable itself: its headers and channel numbers, the mapping of fields to visible and
 * hidden columns, the clamping and normalising of frequencies by sendcell and completeCurrentRow,
 * and table-wide edits. The fixture adds band 1 as 400-470 MHz and band 2 as 136-174 MHz. typeRx
 * writes a receive frequency and puts the cursor on column 1 of that row. complete then runs
 * completeCurrentRow, which acts on the cursor's row and column. Several tests use a bare Codeplug
 * with no band range.
 */
#include "core/model/Codeplug.h"
#include "core/model/ConversionError.h"

#include <gtest/gtest.h>
#include <tuple>
#include <vector>

namespace ktr {
namespace {

using F = ChannelField;
using S = ChannelStore;

class ChannelTableEdits : public testing::Test {
protected:
    ChannelTableEdits() {
        plug.settings.selectOrAddBand(BandField::band1Rx, "400-470MHz");
        plug.settings.selectOrAddBand(BandField::band2Rx, "136-174MHz");
    }

    // A channel as the grid leaves it once a receive frequency was typed into row.
    void typeRx(int row, std::string text) {
        table().setField(row, F::rxFrequency, std::move(text));
        table().setCurrentRow(row);
        table().setCurrentColumn(1);
    }
    void complete(int row, std::string rx) {
        typeRx(row, std::move(rx));
        table().completeCurrentRow();
    }
    ChannelTable& table() { return plug.channels; }

    Codeplug plug;
};

// A new table has the 12 visible and 8 hidden headers in row 0, three-digit channel numbers in
// column 0 of rows 1-128, every record empty, and the cursor at row 1, column 1.
TEST_F(ChannelTableEdits, StartsWithHeadersNumbersAndEmptyChannels) {
    const std::vector<std::string> visible = {"信道",       "接收频率", "QT/DQT解码", "发射频率",
                                              "QT/DQT编码", "发射功率", "宽/窄带",    "扫描添加",
                                              "DTMF",       "PTT ID",   "信道别名",   "更多..."};
    for (int c = 0; c < ChannelTable::kVisibleColumns; ++c)
        EXPECT_EQ(table().cell(S::Visible, c, 0), visible[c]);
    const std::vector<std::string> hidden = {"信道",    "尾音消除", "VOX",      "繁忙锁定",
                                             "RX Code", "TX Code",  "语音模式", "别名"};
    for (int c = 0; c < ChannelTable::kHiddenColumns; ++c)
        EXPECT_EQ(table().cell(S::Hidden, c, 0), hidden[c]);
    EXPECT_EQ(table().cell(S::Visible, 0, 1), "001");
    EXPECT_EQ(table().cell(S::Visible, 0, 128), "128");
    for (int row = 1; row <= ChannelTable::kChannels; ++row)
        EXPECT_EQ(table().record(row), ChannelRecord{});
    EXPECT_EQ(table().currentRow(), 1);
    EXPECT_EQ(table().currentColumn(), 1);
}

// The alias appears in visible column 10 and showAlias in hidden column 7. Row 0 is the header
// row, not a channel, and hidden column 8 is past the eight hidden columns, so both calls throw
// std::out_of_range.
TEST_F(ChannelTableEdits, FieldsLiveInTheirColumns) {
    table().setField(5, F::alias, "HOME");
    table().setField(5, F::showAlias, "启用");
    EXPECT_EQ(table().cell(S::Visible, 10, 5), "HOME");
    EXPECT_EQ(table().cell(S::Hidden, 7, 5), "启用");
    EXPECT_THROW(table().field(0, F::alias), std::out_of_range);
    EXPECT_THROW(table().setCell(S::Hidden, 8, 1, "x"), std::out_of_range);
}

// sendcell normalises the frequency at a column and row and pulls out-of-band values to the
// nearest edge of the active band: 480 becomes 470 and 350 becomes 400. With expandedFrequency set
// and band 2 selected, 480 becomes 174 and 100 becomes 136.
TEST_F(ChannelTableEdits, SendcellClampsIntoTheActiveBandForBothFrequencies) {
    table().setField(1, F::rxFrequency, "480");
    table().setField(1, F::txFrequency, "350");
    table().sendcell(1, 1);
    table().sendcell(3, 1);
    EXPECT_EQ(table().field(1, F::rxFrequency), "470.00000");
    EXPECT_EQ(table().field(1, F::txFrequency), "400.00000");

    ASSERT_TRUE(plug.settings.setValue(Setting::expandedFrequency, 1));
    ASSERT_TRUE(plug.settings.setValue(Setting::selectedBand, 0)); // band 2
    table().setField(2, F::rxFrequency, "480");
    table().setField(2, F::txFrequency, "100");
    table().sendcell(1, 2);
    table().sendcell(3, 2);
    EXPECT_EQ(table().field(2, F::rxFrequency), "174.00000");
    EXPECT_EQ(table().field(2, F::txFrequency), "136.00000");
}

// With no band range there is no clamping: "145.0127" is only normalised, to "145.01500".
TEST_F(ChannelTableEdits, SendcellWithoutABandRangeOnlyAppliesTheRaster) {
    Codeplug bare;
    bare.channels.setField(1, F::rxFrequency, "145.0127");
    bare.channels.sendcell(1, 1);
    EXPECT_EQ(bare.channels.field(1, F::rxFrequency), "145.01500");
}

// With no band range known there is nothing to clamp into; what the radio cannot hold is
// refused as it is entered, and the cell gets back the text it held before the typing.
TEST_F(ChannelTableEdits, ATypedFrequencyTheRadioCannotHoldIsRefusedAndTheCellKeepsItsText) {
    constexpr TextId outside = TextId::frequencyOutsideCoverage;
    constexpr TextId offStep = TextId::frequencyOffStep;
    Codeplug bare;
    ChannelTable& table = bare.channels;
    table.setField(2, F::rxFrequency, "400.12500");
    table.applyNewChannelValues(2);
    // Each refused text is typed a keystroke at a time into its row. Completing must throw
    // ConversionError with the expected TextId and the typed text as its only value. The cell then
    // returns to what it held before: empty for row 1, and 400.12500 for the complete row 2.
    const struct {
        int row;
        const char* typed;
        TextId refusal;
        const char* kept;
    } refused[] = {
        {1, "50", outside, ""},          {1, "99.99", outside, ""},
        {1, "123456789", outside, ""},   {1, "1000", outside, ""},
        {1, "999.9999", offStep, ""},    {2, "600.0003", offStep, "400.12500"},
        {2, "50", outside, "400.12500"},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.typed);
        table.setCurrentRow(r.row);
        table.setCurrentColumn(1);
        std::string typing;
        for (const char c : std::string_view(r.typed))
            table.typeFrequency(1, r.row, typing += c); // keystroke by keystroke
        try {
            table.completeCurrentRow();
            ADD_FAILURE() << "accepted as " << table.field(r.row, F::rxFrequency);
        } catch (const ConversionError& e) {
            EXPECT_EQ(e.id(), r.refusal);
            EXPECT_EQ(e.values(), std::vector<std::string>{r.typed});
        }
        EXPECT_EQ(table.field(r.row, F::rxFrequency), r.kept);
    }
    // The refused typing never reached row 2's tx frequency.
    EXPECT_TRUE(table.isEmpty(1));
    EXPECT_EQ(table.field(2, F::txFrequency), "400.12500");

    // The same entry path accepts values within coverage and on the step, storing them with five
    // decimals.
    const struct {
        const char* typed;
        const char* held;
    } accepted[] = {{"100", "100.00000"}, {"999.99", "999.99000"}, {"600.0025", "600.00250"}};
    for (const auto& a : accepted) {
        // The whole text arrives at once; row 2, column 1 is still current from the last refused
        // case.
        table.typeFrequency(1, 2, a.typed);
        table.completeCurrentRow();
        EXPECT_EQ(table.field(2, F::rxFrequency), a.held);
    }
}

// Only typed text is put back after a refusal. A value set straight into the cell still makes
// sendcell throw, but it stays in the cell unchanged.
TEST_F(ChannelTableEdits, AFrequencyTheRadioCannotHoldThatWasNotTypedStaysAsItIs) {
    Codeplug bare;
    bare.channels.setField(1, F::rxFrequency, "50.000000"); // from a file edited by hand
    EXPECT_THROW(bare.channels.sendcell(1, 1), ConversionError);
    EXPECT_EQ(bare.channels.field(1, F::rxFrequency), "50.000000");
}

// A non-numeric receive frequency makes completion throw with the text quoted. The row keeps only
// that text and gets no new-channel values.
TEST_F(ChannelTableEdits, NonNumericFrequencyThrowsAndChangesNothing) {
    typeRx(3, "4x0");
    try {
        table().completeCurrentRow();
        FAIL() << "expected ConversionError";
    } catch (const ConversionError& e) {
        EXPECT_STREQ(e.what(), "'4x0' is not a valid floating point value");
    }
    ChannelRecord expected;
    expected[F::rxFrequency] = "4x0";
    EXPECT_EQ(table().record(3), expected);
}

// A new channel gets the normalised receive frequency, the same value for transmit, and
// new-channel values elsewhere. The tenth field, the alias, stays empty and both tone indexes are
// "0".
TEST_F(ChannelTableEdits, CompletingANewChannelFillsTheNewChannelValues) {
    complete(7, "435.0126");
    ChannelRecord expected;
    expected.fields = {"435.01500", "禁用", "435.01500", "禁用", "高功率", "宽带",
                       "启用",      "禁用", "禁用",      "",     "启用",   "禁用",
                       "禁用",      "0",    "0",         "禁用", "禁用"};
    EXPECT_EQ(table().record(7), expected);
}

// For a channel that was not yet complete, completion normalises rx and copies it to tx whichever
// column the cursor is on.
TEST_F(ChannelTableEdits, CompletingANewChannelNormalisesRxWhateverColumnIsCurrent) {
    for (const int column : {3, 5, 11}) {
        typeRx(1, "435.0126");
        table().setCurrentColumn(column);
        table().completeCurrentRow();
        EXPECT_EQ(table().field(1, F::rxFrequency), "435.01500") << column;
        EXPECT_EQ(table().field(1, F::txFrequency), "435.01500") << column;
        table().clearChannel(1);
    }
}

// Once the channel is complete, only the cell in the cursor column is normalised. rx "440.003"
// becomes "440.00500" while tx keeps "435.00000". Then tx "445.006" in column 3 becomes
// "445.00625" and rx is left as it is.
TEST_F(ChannelTableEdits, EditingAFrequencyOfACompleteChannelNormalisesOnlyThatCell) {
    complete(2, "435");
    table().setField(2, F::rxFrequency, "440.003");
    table().completeCurrentRow();
    EXPECT_EQ(table().field(2, F::rxFrequency), "440.00500");
    EXPECT_EQ(table().field(2, F::txFrequency), "435.00000");

    table().setField(2, F::txFrequency, "445.006");
    table().setCurrentColumn(3);
    table().completeCurrentRow();
    EXPECT_EQ(table().field(2, F::txFrequency), "445.00625");
    EXPECT_EQ(table().field(2, F::rxFrequency), "440.00500");
}

// Erasing rx of a complete channel and completing empties the whole record, alias included.
TEST_F(ChannelTableEdits, ErasingTheReceiveFrequencyEmptiesTheChannel) {
    complete(4, "435");
    table().setField(4, F::alias, "ABC");
    table().setField(4, F::rxFrequency, "");
    table().completeCurrentRow();
    EXPECT_EQ(table().record(4), ChannelRecord{});
}

// With the cursor on tx or on bandwidth of a complete channel, an erased tx stays empty and the
// other values are kept.
TEST_F(ChannelTableEdits, CompleteChannelWithAnotherColumnCurrentIsLeftAlone) {
    complete(4, "435");
    table().setField(4, F::txFrequency, "");
    table().setCurrentColumn(3); // an erased tx frequency is not refilled
    table().completeCurrentRow();
    table().setCurrentColumn(6);
    table().completeCurrentRow();
    EXPECT_EQ(table().field(4, F::txFrequency), "");
    EXPECT_EQ(table().field(4, F::bandwidth), "宽带");
}

// cellChanged fires only when a cell's text actually differs. Setting an already empty vox fires
// nothing, typing rx fires once, the first completion fires 16 times, and completing again fires
// nothing.
TEST_F(ChannelTableEdits, CellChangedReportsOnlyActualChanges) {
    std::vector<std::tuple<S, int, int>> changes;
    const ScopedConnection c(table().cellChanged, [&](S s, int column, int row) {
        changes.emplace_back(s, column, row);
    });
    table().setField(9, F::vox, "");
    EXPECT_TRUE(changes.empty());
    typeRx(9, "400");
    EXPECT_EQ(changes.size(), 1u);
    changes.clear();
    table().completeCurrentRow();
    EXPECT_EQ(changes.size(), 16u); // rx normalised, tx copied, fourteen values (alias stays "")
    changes.clear();
    table().completeCurrentRow(); // already normalised
    EXPECT_TRUE(changes.empty());
}

// clearAllChannels empties all 128 records, returns the cursor to row 1, column 1, and keeps the
// channel numbers in column 0.
TEST_F(ChannelTableEdits, ClearAllChannelsEmptiesEverythingAndResetsTheCursor) {
    complete(1, "435");
    complete(128, "436");
    table().setCurrentColumn(7);
    table().clearAllChannels();
    for (int row = 1; row <= ChannelTable::kChannels; ++row)
        ASSERT_EQ(table().record(row), ChannelRecord{}) << row;
    EXPECT_EQ(table().currentRow(), 1);
    EXPECT_EQ(table().currentColumn(), 1);
    EXPECT_EQ(table().cell(S::Visible, 0, 128), "128");
}

// Only programmed channels end as "禁用": row 1 changes, row 2 already held it, and empty row 3
// stays empty.
TEST_F(ChannelTableEdits, SwitchOffAllVoxTurnsOnlyOnToOff) {
    complete(1, "435");
    complete(2, "436");
    table().setField(1, F::vox, "启用");
    table().switchOffAllVox();
    EXPECT_EQ(table().field(1, F::vox), "禁用");
    EXPECT_EQ(table().field(2, F::vox), "禁用");
    EXPECT_EQ(table().field(3, F::vox), "");
}

// fillLinkColumn puts ">>" in the link column of rows 1-128 and leaves the header alone. The
// cursor is clamped: row 500 becomes 128 and column 0 becomes 1.
TEST_F(ChannelTableEdits, LinkColumnAndCursorBounds) {
    table().fillLinkColumn();
    EXPECT_EQ(table().cell(S::Visible, ChannelTable::kLinkColumn, 1), ">>");
    EXPECT_EQ(table().cell(S::Visible, ChannelTable::kLinkColumn, 128), ">>");
    EXPECT_EQ(table().cell(S::Visible, ChannelTable::kLinkColumn, 0), "更多...");
    table().setCurrentRow(500);
    table().setCurrentColumn(0);
    EXPECT_EQ(table().currentRow(), 128);
    EXPECT_EQ(table().currentColumn(), 1);
}

} // namespace
} // namespace ktr
