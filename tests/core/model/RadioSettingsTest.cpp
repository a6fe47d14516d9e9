/*
 * Tests RadioSettings: its start-up values, how setValue and setText refuse or clamp input, the
 * rules by which one setting forces and locks another, and which fields are editable. It also
 * checks when the changed and bandChanged signals fire, what resetToNew resets, and how band lists
 * select and parse ranges. The fixture records every Setting passed to changed, in order, so each
 * test can check exactly which writes produced a change.
 */
#include "core/model/RadioSettings.h"

#include <gtest/gtest.h>
#include <vector>

namespace ktr {
namespace {

using enum Setting;

class RadioSettingValues : public testing::Test {
protected:
    // connection is declared last, so it is destroyed first, before the settings it listens to and
    // the vector its callback fills.
    RadioSettingValues() {
        connection =
            ScopedConnection(settings.changed, [this](Setting s) { changes.push_back(s); });
    }

    RadioSettings settings;
    std::vector<Setting> changes;
    ScopedConnection connection;
};

TEST_F(RadioSettingValues, StartUpValues) {
    EXPECT_EQ(settings.value(vfoMrMode), 1);
    EXPECT_EQ(settings.value(mrDisplayMode), 1);
    EXPECT_EQ(settings.value(selectedBand), 1);
    EXPECT_EQ(settings.value(txTimeout), 3);
    EXPECT_EQ(settings.value(dtmfPreCarrierTime), 400);
    EXPECT_TRUE(settings.flag(emergencyAlarm));
    EXPECT_FALSE(settings.flag(expandedFrequency));
    EXPECT_EQ(settings.text(password), "730518");
    EXPECT_EQ(settings.text(callList0), "1000");
    EXPECT_EQ(settings.text(callList9), "");
    EXPECT_EQ(settings.text(pttIdBeginCode), "84212");
    EXPECT_EQ(settings.text(stunCode), "");
    // Expected start-up value of side keys 1 to 5, indexed by key - 1.
    const int keys[] = {0, 5, 2, 4, 1};
    for (int key = 1; key <= 5; ++key)
        EXPECT_EQ(settings.value(sideKey(key)), keys[key - 1]) << key;
    for (const auto f :
         {BandField::band1Rx, BandField::band1Tx, BandField::band2Rx, BandField::band2Tx})
        EXPECT_EQ(settings.bandList(f), BandList{});
    // With every band list empty, there is no active receive range.
    EXPECT_EQ(settings.activeRxRange(), std::nullopt);
}

TEST_F(RadioSettingValues, DomainChecks) {
    // Choice settings refuse values outside their range and keep the old value, as the last two
    // checks show. setValue on the text setting password fails.
    EXPECT_FALSE(settings.setValue(autoPowerOff, 16));
    EXPECT_FALSE(settings.setValue(scanMode, -1));
    EXPECT_FALSE(settings.setValue(keyBeep, 2));
    EXPECT_FALSE(settings.setValue(password, 1));
    EXPECT_TRUE(settings.setValue(sideKeyP1, 7)); // three bits per key
    EXPECT_FALSE(settings.setValue(sideKeyP1, 8));
    // Number settings instead accept the value and clamp it: 5 becomes 50 for dtmfDigitTime, and
    // 5000 becomes 1000 for dtmfPreCarrierTime.
    EXPECT_TRUE(settings.setValue(dtmfDigitTime, 5));
    EXPECT_EQ(settings.value(dtmfDigitTime), 50);
    EXPECT_TRUE(settings.setValue(dtmfPreCarrierTime, 5000));
    EXPECT_EQ(settings.value(dtmfPreCarrierTime), 1000);
    EXPECT_EQ(settings.value(autoPowerOff), 0);
    EXPECT_EQ(settings.value(scanMode), 1);
}

TEST_F(RadioSettingValues, TextChecks) {
    // Letters are stored upper-case, and E is refused.
    EXPECT_TRUE(settings.setText(callList3, "12ab*#"));
    EXPECT_EQ(settings.text(callList3), "12AB*#");
    EXPECT_FALSE(settings.setText(callList3, "12E"));
    // Length limits: 15 characters for dtmfLocalId and 8 for stunCode. An empty call list entry is
    // allowed.
    EXPECT_FALSE(settings.setText(dtmfLocalId, "1234567890123456"));
    EXPECT_TRUE(settings.setText(dtmfLocalId, "123456789012345"));
    EXPECT_FALSE(settings.setText(stunCode, "123456789"));
    EXPECT_TRUE(settings.setText(stunCode, "12345678"));
    EXPECT_TRUE(settings.setText(callList0, ""));
    // password takes exactly six digits, and setText on a choice setting fails. Refused texts
    // leave the earlier value, as the last two checks show.
    EXPECT_FALSE(settings.setText(password, "12345"));
    EXPECT_FALSE(settings.setText(password, "12345a"));
    EXPECT_FALSE(settings.setText(password, "1234567"));
    EXPECT_TRUE(settings.setText(password, "000000"));
    EXPECT_FALSE(settings.setText(keyBeep, "1"));
    EXPECT_EQ(settings.text(callList3), "12AB*#");
    EXPECT_EQ(settings.text(password), "000000");
}

TEST_F(RadioSettingValues, VfoForcesMrFrequencyDisplay) {
    ASSERT_TRUE(settings.setValue(vfoMrMode, 0));
    EXPECT_TRUE(settings.isEditable(mrDisplayMode));
    ASSERT_TRUE(settings.setValue(mrDisplayMode, 0));
    changes.clear();
    // Moving to 1 forces mrDisplayMode to 1 and locks it. The signal fires for both settings,
    // vfoMrMode first.
    ASSERT_TRUE(settings.setValue(vfoMrMode, 1));
    EXPECT_EQ(settings.value(mrDisplayMode), 1);
    EXPECT_FALSE(settings.isEditable(mrDisplayMode));
    EXPECT_EQ(changes, (std::vector{vfoMrMode, mrDisplayMode}));

    changes.clear();
    // While locked, a write returns true but keeps 1 and fires nothing.
    EXPECT_TRUE(settings.setValue(mrDisplayMode, 0));
    EXPECT_EQ(settings.value(mrDisplayMode), 1);
    EXPECT_TRUE(changes.empty());

    // Back to MR: the display keeps "MR freq." and becomes editable.
    ASSERT_TRUE(settings.setValue(vfoMrMode, 0));
    EXPECT_EQ(settings.value(mrDisplayMode), 1);
    EXPECT_TRUE(settings.isEditable(mrDisplayMode));
}

TEST_F(RadioSettingValues, LoadOfVfoWithMrChannelEndsWithMrFrequency) {
    ASSERT_TRUE(settings.setValue(vfoMrMode, 0));
    ASSERT_TRUE(settings.setValue(mrDisplayMode, 0));
    // Loads set vfoMrMode first.
    settings.setValue(vfoMrMode, 1);
    settings.setValue(mrDisplayMode, 0);
    EXPECT_EQ(settings.value(mrDisplayMode), 1);
    EXPECT_FALSE(settings.isEditable(mrDisplayMode));
}

TEST_F(RadioSettingValues, ClearingExpandedFrequencySelectsBand1OnEverySet) {
    ASSERT_TRUE(settings.setValue(expandedFrequency, 1));
    EXPECT_TRUE(settings.isEditable(selectedBand));
    ASSERT_TRUE(settings.setValue(selectedBand, 0));
    // Clearing expandedFrequency puts selectedBand back to 1 and locks it.
    ASSERT_TRUE(settings.setValue(expandedFrequency, 0));
    EXPECT_EQ(settings.value(selectedBand), 1);
    EXPECT_FALSE(settings.isEditable(selectedBand));

    // Already false: the rule still runs.
    ASSERT_TRUE(settings.setValue(selectedBand, 0));
    ASSERT_TRUE(settings.setValue(expandedFrequency, 0));
    EXPECT_EQ(settings.value(selectedBand), 1);
}

TEST_F(RadioSettingValues, SelectedBandLoadedAfterExpandedFrequencyIsKept) {
    settings.setValue(expandedFrequency, 0); // the file open sets it first
    settings.setValue(selectedBand, 0);
    EXPECT_EQ(settings.value(selectedBand), 0);
    // The radio read sets the band first; clearing the expansion then returns to band 1.
    settings.setValue(expandedFrequency, 0);
    EXPECT_EQ(settings.value(selectedBand), 1);
}

TEST_F(RadioSettingValues, EditableStatesFollowTheirFields) {
    EXPECT_FALSE(settings.isEditable(password));
    settings.setValue(changePassword, 1);
    EXPECT_TRUE(settings.isEditable(password));

    // Editable begin and end codes for pttIdMode 0, 1 and 2.
    const bool begin[] = {true, false, true};
    const bool end[] = {false, true, true};
    for (int mode = 0; mode < 3; ++mode) {
        settings.setValue(pttIdMode, mode);
        EXPECT_EQ(settings.isEditable(pttIdBeginCode), begin[mode]) << mode;
        EXPECT_EQ(settings.isEditable(pttIdEndCode), end[mode]) << mode;
    }

    EXPECT_TRUE(settings.isEditable(stunCode));
    // Turning stun off locks stunCode and stunType but not decodeActivation.
    settings.setValue(stunEnabled, 0);
    EXPECT_FALSE(settings.isEditable(stunCode));
    EXPECT_FALSE(settings.isEditable(stunType));
    EXPECT_TRUE(settings.isEditable(decodeActivation));
}

TEST_F(RadioSettingValues, ChangedOnlyForActualChanges) {
    // The squelch write and callList0's start-up text produce no signal. The second dtmfDigitTime
    // write clamps to the same 200 and fires nothing.
    settings.setValue(squelchLevel, 2);
    settings.setText(callList0, "1000");
    settings.setValue(dtmfDigitTime, 300); // clamps to 200
    settings.setValue(dtmfDigitTime, 250); // clamps to 200 again
    EXPECT_EQ(changes, (std::vector{dtmfDigitTime}));
}

TEST_F(RadioSettingValues, NewResetsMostFieldsAndKeepsTheRest) {
    settings.selectOrAddBand(BandField::band1Rx, "400-470MHz");
    settings.selectOrAddBand(BandField::band2Rx, "136-174MHz");
    const auto bands = settings.bandList(BandField::band2Rx);
    settings.setValue(vfoMrMode, 0);
    settings.setValue(mrDisplayMode, 0);
    settings.setValue(expandedFrequency, 1);
    settings.setValue(selectedBand, 0);
    settings.setValue(emergencyAlarm, 0);
    settings.setValue(decodeActivation, 0);
    settings.setValue(stunEnabled, 0);
    settings.setValue(dtmfAutoResetTime, 99);
    settings.setText(callList5, "555");
    settings.setText(stunCode, "99");
    settings.setText(password, "123456");
    settings.setValue(changePassword, 1);
    for (int key = 1; key <= 5; ++key)
        settings.setValue(sideKey(key), 7);

    // resetToNew restores most start-up values. Side key 2 becomes 1 rather than its start-up 5,
    // keys 1, 3, 4 and 5 keep 7, decodeActivation keeps 0, and the band lists stay.
    settings.resetToNew();

    EXPECT_EQ(settings.value(vfoMrMode), 1);
    EXPECT_EQ(settings.value(mrDisplayMode), 1);
    EXPECT_FALSE(settings.flag(expandedFrequency));
    EXPECT_EQ(settings.value(selectedBand), 1);
    EXPECT_TRUE(settings.flag(emergencyAlarm));
    EXPECT_TRUE(settings.flag(stunEnabled));
    EXPECT_FALSE(settings.flag(changePassword));
    EXPECT_EQ(settings.value(dtmfAutoResetTime), 10);
    EXPECT_EQ(settings.text(callList5), "");
    EXPECT_EQ(settings.text(stunCode), "");
    EXPECT_EQ(settings.text(password), "730518");
    EXPECT_EQ(settings.value(sideKeyP2), 1); // "LED", not the start-up "呼叫键"
    for (const int key : {1, 3, 4, 5})
        EXPECT_EQ(settings.value(sideKey(key)), 7) << key;
    EXPECT_FALSE(settings.flag(decodeActivation));
    EXPECT_EQ(settings.bandList(BandField::band2Rx), bands);
    EXPECT_EQ(settings.bandRange(BandField::band1Rx), "400-470MHz");
}

TEST_F(RadioSettingValues, SelectOrAddBand) {
    std::vector<BandField> bandChanges;
    // c is scoped to this test and records each band field passed to bandChanged.
    const ScopedConnection c(settings.bandChanged, [&](BandField f) { bandChanges.push_back(f); });
    // The list holds a duplicate entry, with the first of the two selected.
    settings.setBandList(BandField::band1Rx, {{"400-470MHz", "136-174MHz", "400-470MHz"}, 0});
    bandChanges.clear();

    settings.selectOrAddBand(BandField::band1Rx, "400-470MHz"); // exact and already selected
    EXPECT_TRUE(bandChanges.empty());
    settings.selectOrAddBand(BandField::band1Rx, "136-174MHz");
    EXPECT_EQ(settings.bandList(BandField::band1Rx).selected, 1);
    settings.selectOrAddBand(BandField::band1Rx, "400-470MHz"); // first match
    EXPECT_EQ(settings.bandList(BandField::band1Rx).selected, 0);
    settings.selectOrAddBand(BandField::band1Rx, "400-470mhz"); // exact comparison: appended
    const BandList expected{{"400-470MHz", "136-174MHz", "400-470MHz", "400-470mhz"}, 3};
    EXPECT_EQ(settings.bandList(BandField::band1Rx), expected);
    // Three signals, one for each call that moved the selection or grew the list.
    EXPECT_EQ(bandChanges.size(), 3u);
    EXPECT_EQ(settings.bandList(BandField::band1Tx), BandList{});
}

TEST_F(RadioSettingValues, BandSelectionsOutsideTheListMeanNone) {
    // An index past the end of the list is stored as -1, and so is an out-of-range selectBand,
    // giving an empty range text.
    settings.setBandList(BandField::band2Tx, {{"400-470MHz"}, 4});
    EXPECT_EQ(settings.bandList(BandField::band2Tx).selected, -1);
    EXPECT_EQ(settings.bandRange(BandField::band2Tx), "");
    settings.selectBand(BandField::band2Tx, 0);
    EXPECT_EQ(settings.bandRange(BandField::band2Tx), "400-470MHz");
    settings.selectBand(BandField::band2Tx, 1);
    EXPECT_EQ(settings.bandRange(BandField::band2Tx), "");
}

TEST_F(RadioSettingValues, ActiveRxRangeFollowsTheSelectedBand) {
    settings.selectOrAddBand(BandField::band1Rx, "400-470MHz");
    settings.selectOrAddBand(BandField::band2Rx, "136-174MHz");
    // With expandedFrequency off, the band 1 receive list is used. Turning it on and choosing
    // selectedBand 0 switches to band 2.
    EXPECT_EQ(settings.activeRxRange(), (BandRange{400, 470}));
    settings.setValue(expandedFrequency, 1);
    settings.setValue(selectedBand, 0);
    EXPECT_EQ(settings.activeRxRange(), (BandRange{136, 174}));
    // A selected text that does not parse as a range leaves no active range.
    settings.selectOrAddBand(BandField::band2Rx, "garbage");
    EXPECT_EQ(settings.activeRxRange(), std::nullopt);
}

TEST(BandRange, ParseAndText) {
    EXPECT_EQ(BandRange::parse("400-470MHz"), (BandRange{400, 470}));
    EXPECT_EQ(BandRange::parse("136-174MHz"), (BandRange{136, 174}));
    // A two-digit bound is refused, and text() pads each bound to three digits.
    EXPECT_EQ(BandRange::parse("40-470MHz"), std::nullopt);
    EXPECT_EQ(BandRange::parse("400-47"), std::nullopt);
    EXPECT_EQ(BandRange::parse(""), std::nullopt);
    EXPECT_EQ((BandRange{136, 174}).text(), "136-174MHz");
    EXPECT_EQ((BandRange{50, 99}).text(), "050-099MHz");
}

} // namespace
} // namespace ktr
