// Whole channel rows: a copy carries every field in any language and pastes through the entry
// rules, all or nothing; inserting and deleting rows shift the rows below.
#include "core/model/ChannelRows.h"

#include "core/model/Codeplug.h"
#include "core/model/CodeplugState.h"
#include "core/model/ToneTable.h"
#include "core/util/TextFormat.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace ktr::channel_rows {
namespace {

using F = ChannelField;

// English texts for every ValueText in enum order; ACopyInOneLanguagePastesInAnother installs them
// to switch languages after copying.
const std::array<std::string, kValueTextCount> kEnglish = {"OFF",  "ON",     "High", "Low",
                                                           "Wide", "Narrow", "Comp", "scrambler"};

class ChannelRows : public testing::Test {
protected:
    // Rows 1-5 hold 401-405 MHz and rows 127 and 128 hold 427 and 428, so shifts at both ends of
    // the table are visible. Rows 6-126 stay empty.
    ChannelRows() {
        plug.settings.selectOrAddBand(BandField::band1Rx, "400-470MHz");
        for (int row = 1; row <= 5; ++row)
            program(row, "40" + std::to_string(row) + ".00000");
        program(127, "427.00000");
        program(128, "428.00000");
        // Channel 1 holds a value other than the new-channel one in every field, hidden ones
        // included.
        set(1, F::rxTone, tones::entryText(60, texts().offText()), F::rxToneIndex, "60");
        set(1, F::txTone, tones::entryText(7, texts().offText()), F::txToneIndex, "7");
        set(1, F::txFrequency, "405.50000", F::alias, "RPT-1");
        set(1, F::txPower, texts().lowPowerText(), F::bandwidth, texts().narrowText());
        set(1, F::scanAdd, texts().offText(), F::dtmf, texts().onText());
        set(1, F::pttId, texts().onText(), F::tailElimination, texts().onText());
        set(1, F::vox, texts().onText(), F::busyLock, texts().onText());
        set(1, F::voiceMode, texts().scrambleText(), F::showAlias, texts().offText());
    }

    UiTexts& texts() { return plug.texts; }
    ChannelTable& table() { return plug.channels; }
    void program(int row, const std::string& rx) {
        table().setField(row, F::rxFrequency, rx);
        table().applyNewChannelValues(row);
    }
    // Sets two fields of one row; the constructor uses it to pair each tone text with its hidden
    // index.
    void set(int row, F a, std::string textA, F b, std::string textB) {
        table().setField(row, a, std::move(textA));
        table().setField(row, b, std::move(textB));
    }
    std::string rx(int row) const { return plug.channels.field(row, F::rxFrequency); }
    // Snapshots all 128 records so a test can show that a refused paste changed no row.
    std::vector<ChannelRecord> all() const {
        std::vector<ChannelRecord> records;
        for (int row = 1; row <= ChannelTable::kChannels; ++row)
            records.push_back(plug.channels.record(row));
        return records;
    }

    Codeplug plug;
};

// Rows 1-3 are copied with row 2 cleared and round-tripped through the text payload, then pasted
// at 10 over a programmed row 11. Every field of row 1 lands in row 10. Row 11 is emptied because
// the copy held an empty channel there. Row 13 is untouched because only three rows were copied.
TEST_F(ChannelRows, APasteTakesEveryFieldAndEmptiesWhereTheCopyWasEmpty) {
    table().clearChannel(2);
    const ChannelRecord first = table().record(1);
    const auto copied = fromPayload(toPayload(copy(plug, 1, 3)));
    ASSERT_TRUE(copied);
    program(11, "411.00000");

    const PasteOutcome outcome = paste(plug, 10, *copied);
    EXPECT_EQ(outcome.count, 3);
    EXPECT_FALSE(refusalMessage(outcome));
    EXPECT_EQ(table().record(10), first);
    EXPECT_TRUE(table().record(11) == ChannelRecord{}) << "the copied empty channel";
    EXPECT_EQ(table().record(12), table().record(3));
    EXPECT_EQ(rx(13), "") << "nothing beyond the copy";
}

// The payload is taken while values are in the first language. After the texts are switched to
// English, the paste stores each copied value as its English text, so row 20 equals the
// retranslated row 1 and its voice mode reads "scrambler".
TEST_F(ChannelRows, ACopyInOneLanguagePastesInAnother) {
    const auto payload = toPayload(copy(plug, 1, 2));
    for (int v = 0; v < kValueTextCount; ++v)
        texts().setValue(static_cast<ValueText>(v), kEnglish[static_cast<std::size_t>(v)]);
    // retranslateChannels rewrites the table's existing value texts in the new language, which
    // lets row 1 be compared with the pasted row.
    table().retranslateChannels();

    const PasteOutcome outcome = paste(plug, 20, *fromPayload(payload));
    EXPECT_EQ(outcome.count, 2);
    EXPECT_EQ(table().record(20), table().record(1));
    EXPECT_EQ(table().field(20, F::voiceMode), "scrambler");
    EXPECT_EQ(table().field(21, F::rxTone), "OFF") << "a tone's off too";
}

// An alias holding tab, backslash and line-end characters, together with a field stored as a
// ValueText, survives toPayload and fromPayload unchanged.
TEST_F(ChannelRows, PayloadsRoundTripAndForeignTextIsNoPayload) {
    CopiedChannels odd(1);
    odd[0][static_cast<std::size_t>(F::alias)].text = "A\tB\\C\nD\r";
    odd[0][static_cast<std::size_t>(F::txPower)].value = ValueText::highPower;
    EXPECT_EQ(fromPayload(toPayload(odd)), odd);

    const std::string header = "KTR640 channels 1\n";
    // Sixteen tabs separate one channel line's 17 fields, all empty here.
    const std::string emptyChannel(16, '\t');
    std::string tooMany = header;
    for (int i = 0; i < 129; ++i)
        tooMany += emptyChannel + "\n";
    // Each foreign text breaks one part of that shape: empty text, no header, a header with no
    // channel, a line of 15 tabs, a first field fromPayload does not take, another header number,
    // or 129 channel lines.
    for (const std::string& foreign :
         {std::string(), std::string("435.00000\tOFF\n"), header,
          header + std::string(15, '\t') + "\n", header + "=maybe" + emptyChannel + "\n",
          header + "435" + emptyChannel + "\n", header + "'a\\x" + emptyChannel + "\n",
          "KTR640 channels 2\n" + emptyChannel + "\n", tooMany})
        EXPECT_FALSE(fromPayload(foreign)) << foreign;
    // Lines ending in CR LF are still accepted.
    EXPECT_TRUE(fromPayload(header + emptyChannel + "\r\n")) << "CR LF line ends";
}

// One value in row 2 of a two-row copy is replaced with something its field cannot take. Pasting
// at 40 must paste nothing, report 41 as refused and keep all 128 records. The message must name
// channel 41, the reason, and the field's label in the current texts.
TEST_F(ChannelRows, ARefusedValueIsReportedAndNothingIsPasted) {
    struct Case {
        F field;
        CopiedField value;
        const char* says; // in the English message
    };
    const Case cases[] = {
        {F::alias, {std::nullopt, "BAD!"}, "holds a character an alias cannot hold"},
        {F::alias, {std::nullopt, "TOOLONG"}, "longer than the 6 characters"},
        {F::rxTone, {std::nullopt, "12.3"}, "receive tone '12.3' is not in the tone list"},
        {F::txFrequency, {std::nullopt, "4x5.000"}, "'4x5.000' is not a valid floating point"},
        {F::txPower, {ValueText::wide, {}}, "is not one of this field's values"},
        {F::bandwidth, {std::nullopt, "Medium"}, "'Medium' is not one of this field's values"},
    };
    const auto before = all();
    for (const Case& c : cases) {
        CopiedChannels copied = copy(plug, 1, 2);
        copied[1][static_cast<std::size_t>(c.field)] = c.value;
        const PasteOutcome outcome = paste(plug, 40, copied);
        EXPECT_EQ(outcome.count, 0) << c.says;
        EXPECT_EQ(outcome.refused, std::vector<int>{41}) << c.says;
        EXPECT_EQ(all(), before) << c.says;
        const auto message = refusalMessage(outcome);
        ASSERT_TRUE(message);
        EXPECT_NE(std::string(message->what()).find("Channel 41: "), std::string::npos);
        EXPECT_NE(std::string(message->what()).find(c.says), std::string::npos) << message->what();
        EXPECT_NE(message->message(texts()).find(trimSpaces(texts().fieldLabel(c.field))),
                  std::string::npos)
            << "names the field: " << message->message(texts());
    }
}

// As typed, and told as typed: but only for a paste that is made.
TEST_F(ChannelRows, AFrequencyOutsideTheBandIsPulledOntoItsEdgeAsTyped) {
    // frequencyClamped reports each frequency that was stored at a band edge; the connection lasts
    // for this test's scope.
    std::vector<std::string> told;
    const ScopedConnection notices(
        table().frequencyClamped, [&](const ClampedEntry& entry) { told.push_back(entry.stored); });
    CopiedChannels copied = copy(plug, 2, 2);
    copied[0][static_cast<std::size_t>(F::rxFrequency)].text = "480.00000";
    // 480 lies above the 400-470 band, so row 30 gets 470.00000 and exactly one notice is sent.
    EXPECT_EQ(paste(plug, 30, copied).count, 1);
    EXPECT_EQ(rx(30), "470.00000");
    EXPECT_EQ(told, std::vector<std::string>{"470.00000"});

    told.clear();
    copied = copy(plug, 2, 3);
    copied[0][static_cast<std::size_t>(F::rxFrequency)].text = "480.00000";
    copied[1][static_cast<std::size_t>(F::alias)].text = "BAD!";
    // The second row's alias is refused, so nothing is pasted and the first row's clamp is neither
    // stored nor reported.
    EXPECT_EQ(paste(plug, 40, copied).count, 0);
    EXPECT_TRUE(rx(40).empty());
    EXPECT_TRUE(told.empty()) << "a paste that was not made pulled nothing onto the edge";
}

// Three channels pasted from 127 would need rows 127-129. One of them lies past 128, so the whole
// paste is refused and no row changes.
TEST_F(ChannelRows, ChannelsThatWouldGoBeyond128AreNotPasted) {
    const auto before = all();
    const PasteOutcome outcome = paste(plug, 127, copy(plug, 1, 3));
    EXPECT_EQ(outcome.beyondLast, 1);
    EXPECT_EQ(all(), before);
    const auto message = refusalMessage(outcome);
    ASSERT_TRUE(message);
    EXPECT_STREQ(message->what(), "Nothing was pasted: from channel 127, 1 of the copied "
                                  "channels would go beyond channel 128.");
}

// Insert shifts the given row and those below it down by count, drops whatever passes 128 and
// leaves the inserted rows empty. Delete shifts the rows below up and empties count rows at the
// end. For example, inserting 1 at row 2 moves 405 to row 6, 427 to row 128, and drops 428.
TEST_F(ChannelRows, InsertAndDeleteShiftTheRowsBelow) {
    enum class Op { Insert, Delete };
    struct Case {
        Op op;
        int row;
        int count;
        // rxFrequency of rows 1..6, 127, 128 afterwards ("" for empty).
        std::array<const char*, 8> rx;
    };
    const char* e = "";
    const Case cases[] = {
        {Op::Insert, 2, 1, {"401", e, "402", "403", "404", "405", e, "427"}},
        {Op::Insert, 1, 3, {e, e, e, "401", "402", "403", e, e}},
        {Op::Insert, 128, 1, {"401", "402", "403", "404", "405", e, "427", e}},
        {Op::Delete, 2, 1, {"401", "403", "404", "405", e, e, "428", e}},
        {Op::Delete, 1, 2, {"403", "404", "405", e, e, e, e, e}},
        {Op::Delete, 127, 2, {"401", "402", "403", "404", "405", e, e, e}},
    };
    const std::array<int, 8> rows = {1, 2, 3, 4, 5, 6, 127, 128};
    for (const Case& c : cases) {
        // Each case works on a copy, so every case starts from the fixture's rows.
        Codeplug fresh;
        copyCodeplug(plug, fresh);
        (c.op == Op::Insert ? insertRows : deleteRows)(fresh.channels, c.row, c.count);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            // An empty entry expects an empty cell; any other entry expects its five-decimal form,
            // so "403" becomes "403.00000".
            const std::string expected = *c.rx[i] ? std::string(c.rx[i]) + ".00000" : "";
            EXPECT_EQ(fresh.channels.field(rows[i], F::rxFrequency), expected)
                << (c.op == Op::Insert ? "insert " : "delete ") << c.count << " at " << c.row
                << ", row " << rows[i];
        }
    }
}

// Inserting at 1 carries row 1's whole record, hidden fields included, to row 2 and leaves row 1
// fully empty. Deleting row 1 brings the record back and leaves row 128 empty.
TEST_F(ChannelRows, AMovedChannelKeepsItsHiddenFieldsAndEmptiedRowsHoldNothing) {
    const ChannelRecord first = table().record(1);
    insertRows(table(), 1, 1);
    EXPECT_EQ(table().record(2), first);
    EXPECT_TRUE(table().record(1) == ChannelRecord{});
    deleteRows(table(), 1, 1);
    EXPECT_EQ(table().record(1), first);
    EXPECT_TRUE(table().record(128) == ChannelRecord{});
}

// programmedBeyond lists the programmed channels that an insert of count rows would push past 128.
// With 427 and 428 set, one row names 128 and three rows name 127 and 128. A row holding only an
// alias does not count.
TEST_F(ChannelRows, InsertNamesTheProgrammedChannelsItWouldPushOffTheEnd) {
    EXPECT_EQ(programmedBeyond(table(), 1), std::vector<int>{128});
    EXPECT_EQ(programmedBeyond(table(), 3), (std::vector<int>{127, 128}));
    table().clearChannel(128);
    EXPECT_EQ(programmedBeyond(table(), 1), std::vector<int>{});
    table().setField(128, F::alias, "NAME");
    EXPECT_EQ(programmedBeyond(table(), 1), std::vector<int>{}) << "an alias alone is no channel";
}

// visibleText for rows 2-3 gives one newline-terminated line per row. Each line holds the ten
// visible data columns separated by nine tabs and starts with the receive frequency.
TEST_F(ChannelRows, TheVisibleTextIsTheGridsTenColumnsARow) {
    const std::string text = visibleText(plug, 2, 3);
    const std::string row2 = text.substr(0, text.find('\n'));
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2);
    EXPECT_EQ(std::count(row2.begin(), row2.end(), '\t'), 9);
    EXPECT_EQ(row2.substr(0, row2.find('\t')), "402.00000");
}

} // namespace
} // namespace ktr::channel_rows
