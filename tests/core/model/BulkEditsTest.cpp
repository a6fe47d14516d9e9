// Edits of several channels at once: each kind sets exactly what it says on the channels that
// can take it, passes over empty channels, refuses what typing would refuse (then changing
// nothing), and is one undo step.
#include "core/model/BulkEdits.h"

#include "core/model/Codeplug.h"
#include "core/model/EditHistory.h"

#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace ktr {
namespace {

using F = ChannelField;
namespace bulk = bulk_edits;

// Snapshots every channel record, so a whole-table comparison shows that no channel at all
// changed.
std::vector<ChannelRecord> allChannels(const Codeplug& plug) {
    std::vector<ChannelRecord> channels;
    for (int row = 1; row <= ChannelTable::kChannels; ++row)
        channels.push_back(plug.channels.record(row));
    return channels;
}

// Channels 1, 2 and 4 complete, 3 empty, 5 complete but never selected.
class BulkEdits : public ::testing::Test {
protected:
    // The 400-470 MHz band is what the transmit-offset refusals test against, and the edits on
    // channels 1, 2 and 4 must stay inside it.
    BulkEdits() {
        plug.settings.selectOrAddBand(BandField::band1Rx, "400-470MHz");
        for (const auto& [row, rx] :
             {std::pair{1, "435.12500"}, {2, "446.00625"}, {4, "468.00000"}, {5, "400.00000"}})
            makeChannel(row, rx);
        // Clearing makes the constructor's own edits unreachable by undo, so each test counts only
        // its own steps.
        history.clear();
    }

    void makeChannel(int row, const std::string& rx) {
        plug.channels.setField(row, F::rxFrequency, rx);
        plug.channels.applyNewChannelValues(row);
    }
    std::string field(int row, F f) const { return plug.channels.field(row, f); }

    // The list is deliberately unsorted and includes empty channel 3; outcomes list changed
    // channels in ascending order, and fill down copies from channel 1, not from the first listed.
    const std::vector<int> selected{4, 1, 3, 2}; // as the grid may list them
    Codeplug plug;
    // EditHistory takes plug by name at construction, so it must be declared after plug, which
    // members initialise in declaration order.
    EditHistory history{plug};
};

// One kind of bulk edit: how to run it, which field to inspect on each changed channel, and the
// text that field must then hold.
struct Edit {
    const char* name;
    std::function<bulk::Outcome(Codeplug&, const std::vector<int>&)> run;
    F field;
    // What each changed channel holds afterwards (row -> text); empty: its value for all.
    std::function<std::string(int row)> expected;
};

std::vector<Edit> edits() {
    // Builds a runner that sets one field to one text on the given rows.
    const auto set = [](F f, std::string text) {
        return [f, text](Codeplug& p, const std::vector<int>& rows) {
            return bulk::setField(p, rows, f, text);
        };
    };
    const auto same = [](std::string text) { return [text](int) { return text; }; };
    // The transmit-tone entry sets the tone but inspects the paired index, which must follow it to
    // "53".
    return {
        {"power", set(F::txPower, "低功率"), F::txPower, same("低功率")},
        {"bandwidth", set(F::bandwidth, "窄带"), F::bandwidth, same("窄带")},
        {"scan add", set(F::scanAdd, "禁用"), F::scanAdd, same("禁用")},
        {"a hidden switch", set(F::busyLock, "启用"), F::busyLock, same("启用")},
        {"voice mode", set(F::voiceMode, "扰频"), F::voiceMode, same("扰频")},
        {"receive tone", set(F::rxTone, "67.0"), F::rxTone, same("67.0")},
        {"transmit tone index", set(F::txTone, "D023N"), F::txToneIndex, same("53")},
        {"fill down",
         [](Codeplug& p, const std::vector<int>& rows) {
             // Channel 1 is given a tone and its index before filling down, so the check on the
             // index shows the pair is copied together.
             p.channels.setField(1, F::rxTone, "100.0");
             p.channels.setField(1, F::rxToneIndex, "14");
             return bulk::fillDown(p, rows, F::rxTone);
         },
         F::rxToneIndex, same("14")},
        {"offset",
         [](Codeplug& p, const std::vector<int>& rows) {
             // Offsets are in units of 0.00001 MHz, so -500000 is -5 MHz: for example, 435.12500
             // becomes 430.12500. Entries 0 and 3 of the expected list are never read.
             return bulk::setTransmitOffset(p, rows, -500000);
         },
         F::txFrequency,
         [](int row) {
             return std::vector<std::string>{"", "430.12500", "441.00625", "", "463.00000"}.at(
                 static_cast<std::size_t>(row));
         }},
        {"aliases",
         [](Codeplug& p, const std::vector<int>& rows) {
             // Aliases are upper-cased and numbered in row order from 9: RP9, RP10 and RP11 go to
             // channels 1, 2 and 4. Empty channel 3 uses up no number.
             return bulk::renumberAliases(p, rows, "rp", 9);
         },
         F::alias,
         [](int row) {
             return std::vector<std::string>{"", "RP9", "RP10", "", "RP11"}.at(
                 static_cast<std::size_t>(row));
         }},
    };
}

TEST_F(BulkEdits, EachKindChangesTheSelectedChannelsAndIsOneUndoStep) {
    const auto before = allChannels(plug);
    for (const Edit& edit : edits()) {
        SCOPED_TRACE(edit.name);
        const bulk::Outcome outcome = edit.run(plug, selected);
        // The checkpoint turns the edit into an undo step, and the test expects exactly one.
        history.checkpoint();
        // Fill down leaves its first channel, the one it copies, as it is.
        const bool fills = std::string_view(edit.name) == "fill down";
        const std::vector<int> changed = fills ? std::vector{2, 4} : std::vector{1, 2, 4};
        EXPECT_EQ(outcome.changed, changed);
        EXPECT_TRUE(outcome.refused.empty());
        for (const int row : outcome.changed)
            EXPECT_EQ(field(row, edit.field), edit.expected(row)) << "channel " << row;
        EXPECT_TRUE(plug.channels.record(3) == ChannelRecord{}) << "an empty channel stays empty";
        // before is zero-based, so before[4] is channel 5.
        EXPECT_EQ(plug.channels.record(5), before[4]) << "a channel not selected stays";

        EXPECT_EQ(history.undoSteps(), 1);
        ASSERT_TRUE(history.undo());
        EXPECT_EQ(allChannels(plug), before);
        // Undo has restored the table and clearing drops the redo step, so each edit starts from
        // the same channels.
        history.clear();
    }
}

// A refusal names each channel with the reason typed entry gives, and changes no channel at
// all, those that could take the value included.
TEST_F(BulkEdits, ARefusedEditNamesEachChannelWithItsReasonAndChangesNothing) {
    // Channel 4 is set to 468 MHz, which the +5 MHz case needs in order to cross the 470 MHz band
    // edge.
    plug.channels.setField(4, F::rxFrequency, "468.00000");
    // refused lists the channels that would break a rule; firstReason is the English text for the
    // first of them.
    const struct {
        const char* name;
        std::function<bulk::Outcome()> run;
        std::vector<int> refused;
        std::string firstReason; // English, for the first refused channel
    } cases[] = {
        {"not a value of the field",
         [&] { return bulk::setField(plug, selected, F::txPower, "超高"); },
         {1, 2, 4},
         "'超高' is not one of this field's values"},
        {"another field's value",
         [&] { return bulk::setField(plug, selected, F::bandwidth, "高功率"); },
         {1, 2, 4},
         "'高功率' is not one of this field's values"},
        {"a tone off the tone table",
         [&] { return bulk::setField(plug, selected, F::rxTone, "67.1"); },
         {1, 2, 4},
         "its receive tone '67.1' is not in the tone list"},
        {"the tone index alone",
         [&] { return bulk::setField(plug, selected, F::rxToneIndex, "2"); },
         {1, 2, 4},
         "'2' is not one of this field's values"},
        {"transmit beyond the band",
         [&] { return bulk::setTransmitOffset(plug, selected, 500000); },
         {4},
         "the transmit frequency 473.00000 is above the band, which ends at 470 MHz"},
        {"transmit below the band",
         [&] { return bulk::setTransmitOffset(plug, selected, -4000000); },
         {1},
         "the transmit frequency 395.12500 is below the band, which starts at 400 MHz"},
        {"transmit below 0 MHz",
         [&] { return bulk::setTransmitOffset(plug, selected, -50000000); },
         {1, 2, 4},
         "'-64.87500' is outside the radio's frequency range of 100 to 999.99999 MHz"},
        {"an alias too long (REPT100 has seven characters)",
         [&] { return bulk::renumberAliases(plug, selected, "REPT", 99); },
         {2, 4},
         "'REPT100' is longer than the 6 characters an alias holds"},
        {"an alias outside the set",
         [&] { return bulk::renumberAliases(plug, selected, "A!", 1); },
         {1, 2, 4},
         "'A!1' holds a character an alias cannot hold"},
        {"an alias the radio cannot store",
         [&] { return bulk::renumberAliases(plug, selected, "A#", 1); },
         {1, 2, 4},
         "'A#1' holds a character an alias cannot hold"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto before = allChannels(plug);
        const bulk::Outcome outcome = c.run();
        EXPECT_EQ(outcome.refused, c.refused);
        EXPECT_TRUE(outcome.changed.empty());
        // There is one reason per refused channel, in the same order.
        ASSERT_EQ(outcome.reasons.size(), c.refused.size());
        EXPECT_EQ(outcome.reasons.front().what(), c.firstReason);
        EXPECT_EQ(allChannels(plug), before);
        history.checkpoint();
        // Nothing changed, so the checkpoint records no step.
        EXPECT_FALSE(history.canUndo()) << "a refused edit is no undo step";
    }
}

TEST_F(BulkEdits, TheRefusalMessageHasALinePerChannelInTheInterfaceLanguage) {
    // An outcome without refusals makes no message.
    EXPECT_FALSE(bulk::refusalMessage({{1, 2}, {}, {}}));
    const bulk::Outcome outcome = bulk::renumberAliases(plug, selected, "REPT", 99);
    const auto message = bulk::refusalMessage(outcome);
    ASSERT_TRUE(message);
    EXPECT_STREQ(message->what(),
                 "Nothing was changed: these channels cannot take the new value:\n"
                 "Channel 2: 'REPT100' is longer than the 6 characters an alias holds\n"
                 "Channel 4: 'REPT101' is longer than the 6 characters an alias holds");
    // what() gives the English text; message() renders the same refusal through the codeplug's
    // texts in the interface language.
    EXPECT_EQ(message->message(plug.texts), "未做任何更改：以下信道不能接受新值：\n"
                                            "信道 2：'REPT100' 超过别名可容纳的 6 个字符\n"
                                            "信道 4：'REPT101' 超过别名可容纳的 6 个字符");
}

TEST_F(BulkEdits, FillDownFromAnEmptyFirstChannelDoesNothing) {
    const auto before = allChannels(plug);
    // Channel 3 is empty, so there is nothing to copy and channels 4 and 5 keep their aliases.
    const bulk::Outcome outcome = bulk::fillDown(plug, std::vector<int>{3, 4, 5}, F::alias);
    EXPECT_TRUE(outcome.changed.empty());
    EXPECT_EQ(allChannels(plug), before);
}

TEST_F(BulkEdits, AnOffsetIsReadAsTypedWithItsSign) {
    const struct {
        const char* text;
        std::optional<long long> units;
    } cases[] = {
        {"5", 500000},         {"-5", -500000},      {"+0.6", 60000},       {"-7.6", -760000},
        {"0.00625", 625},      {"", std::nullopt},   {"-", std::nullopt},   {"--1", std::nullopt},
        {"1e3", std::nullopt}, {" 5", std::nullopt}, {"5,0", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(bulk::parseOffset(c.text), c.units) << '"' << c.text << '"';
}

// A repeater pair above 550 MHz: every exact 250 Hz step of the result is taken, as typed.
TEST_F(BulkEdits, AnOffsetAbove550MHzKeepsTheRadiosExactSteps) {
    plug.settings.selectOrAddBand(BandField::band1Rx, "800-870MHz");
    makeChannel(6, "851.77500");
    makeChannel(7, "860.73725");
    const std::vector<int> rows{6, 7};
    // -45 MHz applied to 860.73725 gives 815.73725, kept to the last digit.
    const bulk::Outcome outcome = bulk::setTransmitOffset(plug, rows, *bulk::parseOffset("-45"));
    EXPECT_EQ(outcome.changed, rows);
    EXPECT_EQ(field(6, F::txFrequency), "806.77500");
    EXPECT_EQ(field(7, F::txFrequency), "815.73725");
}

} // namespace
} // namespace ktr
