// Undo and redo restore whole codeplugs exactly, whatever changed them, across a language
// change, and within a bounded history.
#include "core/model/EditHistory.h"

#include "core/files/ChannelFile.h"
#include "core/files/TestFiles.h"
#include "core/i18n/LanguagePack.h"
#include "core/i18n/PackTexts.h"
#include "core/link/LinkTransfer.h"
#include "core/model/ChannelListOps.h"
#include "core/model/ChannelPaste.h"
#include "core/model/Codeplug.h"
#include "sim/FactoryImage.h"
#include "sim/VirtualClockPort.h"

#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace ktr {
namespace {

using F = ChannelField;

// Everything a codeplug holds, to compare two of them whole.
struct Whole {
    // All rows from 1 to ChannelTable::kChannels in row order, so a move that keeps the same
    // records but shifts them still compares unequal.
    std::vector<ChannelRecord> channels;
    RadioSettings::State settings;
    friend bool operator==(const Whole&, const Whole&) = default;
};

// Only reads: it copies the settings state, then every row's record, empty rows included.
Whole whole(const Codeplug& plug) {
    Whole w{{}, plug.settings.state()};
    for (int row = 1; row <= ChannelTable::kChannels; ++row)
        w.channels.push_back(plug.channels.record(row));
    return w;
}

// A codeplug with some work in it: three channels, a band, changed settings.
void startingWork(Codeplug& plug) {
    // Gives the band 1 receive list a selected entry. Rows from 4 on stay empty for the actions
    // that create channels at rows 5 to 8.
    plug.settings.selectOrAddBand(BandField::band1Rx, "400-470MHz");
    for (const auto& [row, rx] : {std::pair{1, "435.12500"}, {2, "446.00625"}, {3, "400.00000"}}) {
        plug.channels.setField(row, F::rxFrequency, rx);
        plug.channels.applyNewChannelValues(row);
    }
    plug.channels.setField(2, F::alias, "RPT");
    // These values differ from what the setting actions write (squelch 5 against 9, vfoMrMode 0
    // against 1). mrDisplayMode 0 lets the rule forced by vfoMrMode 1 move a second field.
    plug.settings.setValue(Setting::squelchLevel, 5);
    plug.settings.setValue(Setting::vfoMrMode, 0);
    plug.settings.setValue(Setting::mrDisplayMode, 0);
    plug.settings.setText(Setting::dtmfLocalId, "123");
}

// Points the current cell at a row and column for the operations that act on the current row. The
// column defaults to 1.
void onRow(Codeplug& plug, int row, int column = 1) {
    plug.channels.setCurrentRow(row);
    plug.channels.setCurrentColumn(column);
}

// name labels each loop pass's SCOPED_TRACE. run takes the codeplug to change, so the same list
// serves the fixture's plug and a fresh codeplug.
struct Action {
    const char* name;
    std::function<void(Codeplug&)> run;
};

// One user action of each kind, as the editors, commands and the link perform it.
std::vector<Action> actions(const std::filesystem::path& scratch) {
    return {
        {"a cell edit completing a new channel",
         [](Codeplug& p) {
             p.channels.setCell(ChannelStore::Visible, 1, 5, "435.2");
             // setCell wrote column 1 of the empty row 5, and onRow must point at that row before
             // completeCurrentRow.
             onRow(p, 5);
             p.channels.completeCurrentRow();
         }},
        {"a frequency edit of a channel",
         [](Codeplug& p) {
             p.channels.setCell(ChannelStore::Visible, 3, 1, "436");
             onRow(p, 1, 3);
             p.channels.completeCurrentRow();
         }},
        {"a tone pick",
         [](Codeplug& p) {
             p.channels.setField(1, F::rxTone, "67.0");
             // Two separate writes, but the tests checkpoint only after run returns, so they make
             // one step.
             p.channels.setField(1, F::rxToneIndex, "2");
         }},
        {"a toggle",
         [](Codeplug& p) { p.channels.setField(2, F::txPower, p.texts.lowPowerText()); }},
        {"an alias", [](Codeplug& p) { p.channels.setField(3, F::alias, "NEW"); }},
        {"a paste of a block",
         [](Codeplug& p) {
             for (int row = 6; row <= 8; ++row) {
                 // Nine calls over rows 6 to 8, all of which must fall into the single step
                 // checked below.
                 channel_paste::pasteCell(p.channels, p.texts, 1, row, "439.5");
                 channel_paste::pasteCell(p.channels, p.texts, 10, row, "pasted");
                 channel_paste::completeCreatedChannel(p.channels, row);
             }
         }},
        {"a move down",
         [](Codeplug& p) {
             onRow(p, 1);
             channel_ops::moveDown(p.channels);
         }},
        {"a delete",
         [](Codeplug& p) {
             onRow(p, 2);
             channel_ops::deleteChannel(p.channels);
         }},
        {"an auto-add hold",
         [](Codeplug& p) {
             onRow(p, 3);
             // Five presses from row 3, as a held key gives them. One checkpoint follows, so they
             // make one step.
             for (int press = 0; press < 5; ++press)
                 channel_ops::autoAddPress(p.channels, p.settings);
         }},
        {"clear channels", [](Codeplug& p) { p.channels.clearAllChannels(); }},
        {"a choice setting", [](Codeplug& p) { p.settings.setValue(Setting::txTimeout, 6); }},
        {"a setting whose rule moves another",
         [](Codeplug& p) { p.settings.setValue(Setting::vfoMrMode, 1); }},
        {"a number setting", [](Codeplug& p) { p.settings.setValue(Setting::squelchLevel, 9); }},
        {"a DTMF code", [](Codeplug& p) { p.settings.setText(Setting::callList3, "4711"); }},
        {"a band range",
         [](Codeplug& p) { p.settings.selectOrAddBand(BandField::band2Rx, "136-174MHz"); }},
        {"New",
         [](Codeplug& p) {
             p.settings.resetToNew();
             p.channels.clearAllChannels();
         }},
        {"Open",
         [scratch](Codeplug& p) {
             // A second codeplug is saved to the scratch file and opened into p, so undo must
             // restore everything the open replaced.
             Codeplug other;
             other.settings.selectOrAddBand(BandField::band1Rx, "430-440MHz");
             other.channels.setField(9, F::rxFrequency, "433.50000");
             other.channels.applyNewChannelValues(9);
             other.settings.setValue(Setting::keyBeep, 0);
             const auto path = scratch / "other.vkx";
             channelfile::save(path, other);
             channelfile::open(path, p);
         }},
        {"a read from the radio",
         [](Codeplug& p) {
             sim::VirtualRadio radio(sim::factoryImage());
             sim::VirtualClockPort port(radio);
             LinkTransfer transfer(port, p, CommMode::DualHead);
             // On failure, ASSERT_TRUE returns only from this lambda, but the failure is still
             // recorded against the test.
             ASSERT_TRUE(transfer.run(TransferDirection::Read));
         }},
    };
}

class UndoHistory : public ::testing::Test {
protected:
    // scratch is declared before plug, so the temporary directory is created before the codeplug
    // and outlives it.
    UndoHistory() { startingWork(plug); }
    test::TempDir scratch;
    Codeplug plug;
};

TEST_F(UndoHistory, EveryKindOfChangeIsUndoneAndRedoneExactly) {
    for (const Action& action : actions(scratch.path())) {
        SCOPED_TRACE(action.name);
        // A fresh history per action, taken after the previous pass was undone, so undoSteps
        // counts this action alone.
        EditHistory history(plug);
        const Whole before = whole(plug);
        action.run(plug);
        history.checkpoint();
        const Whole after = whole(plug);
        ASSERT_NE(after, before) << "the action changes the codeplug";
        EXPECT_EQ(history.undoSteps(), 1) << "one action is one step";

        ASSERT_TRUE(history.undo());
        EXPECT_EQ(whole(plug), before);
        EXPECT_FALSE(history.canUndo());
        ASSERT_TRUE(history.redo());
        EXPECT_EQ(whole(plug), after);
        EXPECT_FALSE(history.canRedo());
        // This last undo returns plug to the starting work, so every pass's before snapshot is the
        // same state.
        ASSERT_TRUE(history.undo());
    }
}

TEST_F(UndoHistory, StepsEndAtCheckpointsAndAHoldMakesOneStep) {
    EditHistory history(plug);
    EXPECT_FALSE(history.canUndo());
    history.checkpoint();
    EXPECT_EQ(history.undoSteps(), 0) << "nothing changed, no step";

    plug.settings.setValue(Setting::squelchLevel, 1);
    EXPECT_TRUE(history.canUndo()) << "a change in progress can be undone";
    plug.settings.setValue(Setting::squelchLevel, 2);
    history.checkpoint();
    plug.settings.setValue(Setting::squelchLevel, 5);
    // Squelch went 5, 1, 2 and back to 5. The step is counted against the last checkpoint (2), not
    // the starting 5.
    history.checkpoint(); // back to the starting value is a step too
    EXPECT_EQ(history.undoSteps(), 2);

    {
        // While a hold lives, canUndo is false and checkpoints end no step. Only when outer goes,
        // nested inner included, do the three clears become one step.
        const EditHistory::Hold outer(history);
        EXPECT_FALSE(history.canUndo()) << "no undo while an action runs";
        plug.channels.clearChannel(1);
        history.checkpoint();
        {
            const EditHistory::Hold inner(history);
            plug.channels.clearChannel(2);
        }
        plug.channels.clearChannel(3);
        history.checkpoint();
        EXPECT_EQ(history.undoSteps(), 2);
    }
    EXPECT_EQ(history.undoSteps(), 3) << "the hold's changes are one step";

    // The first undo reverses the whole hold, bringing back rows 1 and 3. The second undo returns
    // squelch to 2.
    history.undo();
    EXPECT_FALSE(plug.channels.isEmpty(1));
    EXPECT_FALSE(plug.channels.isEmpty(3));
    history.undo();
    EXPECT_EQ(plug.settings.value(Setting::squelchLevel), 2);
    EXPECT_EQ(history.redoSteps(), 2);

    plug.settings.setValue(Setting::keyBeep, 0);
    EXPECT_FALSE(history.canRedo()) << "a new change ends what could be redone";
    history.checkpoint();
    EXPECT_EQ(history.redoSteps(), 0);
}

TEST_F(UndoHistory, ALanguageChangeIsNoStepAndUndoStaysExact) {
    const auto english = LanguagePack::load(KTR640_LANG_DIR, "english");
    ASSERT_TRUE(english);
    // Builds the expected result: the starting work, an optional change, then the pack. An empty
    // function gives the starting work alone.
    const auto inEnglish = [&](const std::function<void(Codeplug&)>& change) {
        Codeplug reference;
        startingWork(reference);
        if (change)
            change(reference);
        applyPackToCodeplug(*english, reference);
        return whole(reference);
    };
    for (const Action& action : actions(scratch.path())) {
        SCOPED_TRACE(action.name);
        Codeplug work;
        startingWork(work);
        EditHistory history(work);
        action.run(work);
        history.checkpoint();

        applyPackToCodeplug(*english, work);
        history.rebase();
        EXPECT_EQ(history.undoSteps(), 1);
        EXPECT_FALSE(history.canRedo());

        ASSERT_TRUE(history.undo());
        // Undo must land on the starting work as it reads in English, not on the texts held before
        // the pack was applied.
        EXPECT_EQ(whole(work), inEnglish({}));
        ASSERT_TRUE(history.redo());
        EXPECT_EQ(whole(work), inEnglish(action.run));
    }
}

TEST_F(UndoHistory, TheHistoryIsBoundedAndKeepsTheNewestSteps) {
    EditHistory history(plug);
    ASSERT_GE(EditHistory::kDefaultDepth, 200);
    // With a depth of 200, 205 changes leave 200 steps with the first five dropped, so undoing
    // them all stops at change 5's text.
    const int changes = EditHistory::kDefaultDepth + 5;
    for (int i = 1; i <= changes; ++i) {
        plug.settings.setText(Setting::callList0, std::to_string(i));
        history.checkpoint();
    }
    EXPECT_EQ(history.undoSteps(), EditHistory::kDefaultDepth);
    while (history.undo()) {
    }
    EXPECT_EQ(plug.settings.text(Setting::callList0), "5") << "the oldest steps went";
    EXPECT_EQ(history.redoSteps(), EditHistory::kDefaultDepth);
    while (history.redo()) {
    }
    EXPECT_EQ(plug.settings.text(Setting::callList0), std::to_string(changes));
}

TEST_F(UndoHistory, TheSavedMarkFollowsTheContentNotTheLanguage) {
    EditHistory history(plug);
    EXPECT_TRUE(history.matchesSaved());
    plug.channels.setField(1, F::alias, "X");
    EXPECT_FALSE(history.matchesSaved());
    history.markSaved();
    EXPECT_TRUE(history.matchesSaved());
    const auto english = LanguagePack::load(KTR640_LANG_DIR, "english");
    ASSERT_TRUE(english);
    applyPackToCodeplug(*english, plug);
    EXPECT_TRUE(history.matchesSaved()) << "re-labelled texts are the same content";
    // Undo goes back before the saved alias X, so the content no longer matches the mark.
    history.undo();
    EXPECT_FALSE(history.matchesSaved());
}

} // namespace
} // namespace ktr
