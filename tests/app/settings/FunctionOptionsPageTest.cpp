/*
 * Exercises FunctionOptionsPage against a fresh Codeplug, finding widgets by object name and
 * driving them with QTest clicks and keys after showActive. The tests cover start-up values and
 * the links between controls: VFO forces the MR display to "MR freq." and greys it out, the
 * expanded-frequency box unlocks band selection, and the change-password box unlocks a six-digit
 * password. Several tests write settings or option texts directly, sometimes in a set order, to
 * check that the page follows model changes it did not make. The index constants name the list
 * positions, which are also the stored setting values.
 */
#include "app/settings/FunctionOptionsPage.h"

#include "app/settings/SettingsPageTestSupport.h"
#include "core/model/Codeplug.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

namespace ktr::app {
namespace {

using test::choose;
using test::find;

// vfoMrList index 1 is VFO and index 0 is MR; the same numbers are written to Setting::vfoMrMode.
constexpr int kVfo = 1, kMr = 0;
constexpr int kMrChannel = 0, kMrFrequency = 1;
// The band order is reversed: band 2 is index 0 and band 1 is index 1.
constexpr int kBand2 = 0, kBand1 = 1;

class FunctionOptions : public ::testing::Test {
protected:
    Codeplug codeplug;
    FunctionOptionsPage page{codeplug};
    RadioSettings& settings = codeplug.settings;

    QComboBox& list(const char* name) { return find<QComboBox>(page, name); }
    QCheckBox& box(const char* name) { return find<QCheckBox>(page, name); }
    QLineEdit& password() { return find<QLineEdit>(page, "passwordEdit"); }
};

TEST_F(FunctionOptions, ShowsStartUpValuesAndStates) {
    EXPECT_EQ(page.objectName(), "functionOptionsPage");
    EXPECT_EQ(list("vfoMrList").currentText(), "VFO");
    EXPECT_EQ(list("mrDisplayList").currentText(), "MR freq.");
    EXPECT_EQ(list("squelchLevelList").currentText(), "2");
    // txTimeoutList is checked by index because a later test replaces its labels.
    EXPECT_EQ(list("txTimeoutList").currentIndex(), 3);
    EXPECT_EQ(list("squelchModeList").currentText(), "CTC/DCS与DTMF");
    EXPECT_EQ(list("voxLevelList").currentText(), "3");
    EXPECT_EQ(list("voxDelayList").currentText(), "3s");
    EXPECT_EQ(list("selectedBandList").currentText(), "频段1");
    EXPECT_EQ(password().text(), "730518");
    // VFO, expansion off and password change off at start-up.
    EXPECT_FALSE(list("mrDisplayList").isEnabled());
    EXPECT_FALSE(list("selectedBandList").isEnabled());
    EXPECT_FALSE(password().isEnabled());
}

TEST_F(FunctionOptions, EveryNamedElementExists) {
    for (const char* name : {"squelchLevelLabel", "txTimeoutLabel", "scanModeLabel",
                             "autoPowerOffLabel", "frequencyStepLabel", "voxLevelLabel",
                             "voxDelayLabel", "selectedBandLabel", "squelchModeLabel"})
        EXPECT_NO_THROW(find<QLabel>(page, name)) << name;
    for (const char* name :
         {"keyBeepCheck", "voxInhibitOnRxCheck", "batterySaveCheck", "keyLockCheck", "fmRadioCheck",
          "emergencyAlarmCheck", "expandedFrequencyCheck", "changePasswordCheck"})
        EXPECT_NO_THROW(box(name)) << name;
    for (const char* name : {"autoPowerOffList", "scanModeList", "vfoMrList", "frequencyStepList",
                             "squelchLevelList", "txTimeoutList", "mrDisplayList", "voxLevelList",
                             "voxDelayList", "squelchModeList", "selectedBandList"}) {
        EXPECT_NO_THROW(list(name)) << name;
        // None of the lists is editable, so only their listed entries can be chosen.
        EXPECT_FALSE(list(name).isEditable()) << name;
    }
    EXPECT_NO_THROW(find<QWidget>(page, "basicFunctionsGroup"));
    EXPECT_NO_THROW(find<QFrame>(page, "voxPanel"));
}

// MR channel is stored first; choosing VFO must then override both the widget and the stored value
// to MR frequency.
TEST_F(FunctionOptions, ChoosingVfoForcesMrFrequencyAndGreysTheList) {
    test::showActive(page);
    choose(list("vfoMrList"), kMr);
    choose(list("mrDisplayList"), kMrChannel);
    ASSERT_EQ(settings.value(Setting::mrDisplayMode), kMrChannel);

    choose(list("vfoMrList"), kVfo);
    EXPECT_EQ(list("mrDisplayList").currentIndex(), kMrFrequency);
    EXPECT_FALSE(list("mrDisplayList").isEnabled());
    EXPECT_EQ(settings.value(Setting::mrDisplayMode), kMrFrequency);

    // Back to MR: the display list becomes editable and keeps "MR freq.".
    choose(list("vfoMrList"), kMr);
    EXPECT_TRUE(list("mrDisplayList").isEnabled());
    EXPECT_EQ(list("mrDisplayList").currentText(), "MR freq.");
    choose(list("mrDisplayList"), kMrChannel);
    EXPECT_EQ(settings.value(Setting::mrDisplayMode), kMrChannel);
}

TEST_F(FunctionOptions, ALoadReportingMrMakesTheDisplayListEditable) {
    // A radio read sets the mode first, then the display, without touching the page.
    settings.setValue(Setting::vfoMrMode, kMr);
    settings.setValue(Setting::mrDisplayMode, kMrChannel);
    // Setting MR through the model alone enables the display list, with no page interaction.
    EXPECT_TRUE(list("mrDisplayList").isEnabled());
    EXPECT_EQ(list("mrDisplayList").currentText(), "MR CH");

    // A load that brings VFO with "MR CH" shows "MR freq.", greyed.
    settings.setValue(Setting::vfoMrMode, kVfo);
    // The display is written after the mode, yet VFO still forces "MR freq." over the loaded "MR
    // CH".
    settings.setValue(Setting::mrDisplayMode, kMrChannel);
    EXPECT_FALSE(list("mrDisplayList").isEnabled());
    EXPECT_EQ(list("mrDisplayList").currentText(), "MR freq.");
}

// Clearing expanded frequency forces band 1 in both the list and the stored setting.
TEST_F(FunctionOptions, ExpandedFrequencyUnlocksBandTwoAndClearingItReturnsToBandOne) {
    test::showActive(page);
    test::click(box("expandedFrequencyCheck"));
    ASSERT_TRUE(list("selectedBandList").isEnabled());
    choose(list("selectedBandList"), kBand2);
    EXPECT_EQ(settings.value(Setting::selectedBand), kBand2);
    EXPECT_EQ(list("selectedBandList").currentText(), "频段2");

    test::click(box("expandedFrequencyCheck"));
    EXPECT_FALSE(list("selectedBandList").isEnabled());
    EXPECT_EQ(list("selectedBandList").currentText(), "频段1");
    EXPECT_EQ(settings.value(Setting::selectedBand), kBand1);
}

// The letter and '-' in "12a3-4" are refused, leaving "1234". Leaving the field with fewer than
// six digits brings back "730518", six digits are kept, and a seventh is refused.
TEST_F(FunctionOptions, PasswordTakesDigitsOnlyAndFallsBackWhenLeftIncomplete) {
    test::showActive(page);
    test::click(box("changePasswordCheck"));
    ASSERT_TRUE(password().isEnabled());

    password().setFocus();
    password().clear();
    QTest::keyClicks(&password(), "12a3-4");
    EXPECT_EQ(password().text(), "1234");
    QTest::keyClick(&password(), Qt::Key_Tab); // leave with four digits
    EXPECT_FALSE(password().hasFocus());
    EXPECT_EQ(password().text(), "730518");
    // The setting holds "730518" too, so the incomplete four-digit password never reaches the
    // model.
    EXPECT_EQ(settings.text(Setting::password), "730518");

    password().setFocus();
    password().clear();
    QTest::keyClicks(&password(), "2468013");
    EXPECT_EQ(password().text(), "246801"); // a seventh digit is refused
    QTest::keyClick(&password(), Qt::Key_Tab);
    EXPECT_EQ(password().text(), "246801");
    EXPECT_EQ(settings.text(Setting::password), "246801");

    // Unchecking greys the field; the password stays.
    test::click(box("changePasswordCheck"));
    EXPECT_FALSE(password().isEnabled());
    EXPECT_EQ(password().text(), "246801");
}

// The page sits inside a QTabWidget, so switching tabs hides and shows it. SingleHead hides the
// vox panel and tab switches must not bring it back; DualHead shows it again without changing
// voxLevel.
TEST_F(FunctionOptions, VoxGroupFollowsTheCommModeAcrossPageSwitches) {
    QTabWidget tabs;
    auto* pageInTabs = new FunctionOptionsPage(codeplug);
    tabs.addTab(new QWidget, QStringLiteral("信道编辑"));
    tabs.addTab(pageInTabs, QStringLiteral("功能选项"));
    tabs.show();
    auto& vox = find<QFrame>(*pageInTabs, "voxPanel");

    pageInTabs->setCommMode(CommMode::SingleHead);
    for (int index : {1, 0, 1}) {
        tabs.setCurrentIndex(index);
        EXPECT_FALSE(vox.isVisible());
        // isVisibleTo checks the panel's own hidden state even while its tab is not the current
        // one.
        EXPECT_FALSE(vox.isVisibleTo(pageInTabs));
    }
    pageInTabs->setCommMode(CommMode::DualHead);
    EXPECT_TRUE(vox.isVisible());
    EXPECT_EQ(settings.value(Setting::voxLevel), 2); // the values stay as they were
}

// The alarm box stays hidden, but resetToNew still sets the flag from 0 and ticks the box.
TEST_F(FunctionOptions, AlarmOptionIsNeverShownButNewStillSetsIt) {
    page.show();
    EXPECT_FALSE(box("emergencyAlarmCheck").isVisible());
    settings.setValue(Setting::emergencyAlarm, 0);
    settings.resetToNew();
    EXPECT_TRUE(settings.flag(Setting::emergencyAlarm));
    EXPECT_TRUE(box("emergencyAlarmCheck").isChecked());
    EXPECT_FALSE(box("emergencyAlarmCheck").isVisible());
}

// New option texts from codeplug.texts refill the list with eight entries while index 3 stays
// selected and stored.
TEST_F(FunctionOptions, LanguageChangeRefillsListsKeepingTheIndex) {
    settings.setValue(Setting::txTimeout, 3);
    codeplug.texts.setOptions(Setting::txTimeout,
                              {"OFF", "1min", "2min", "3min", "4min", "5min", "6min", "7min"});
    EXPECT_EQ(list("txTimeoutList").currentText(), "3min");
    EXPECT_EQ(list("txTimeoutList").count(), 8);
    EXPECT_EQ(settings.value(Setting::txTimeout), 3);
}

// Starting from autoPowerOffList, each Tab must move focus to the next name in the list.
TEST_F(FunctionOptions, TabOrderFollowsTheListsThenTheBoxesThenTheGroups) {
    test::showActive(page);
    const std::vector<const char*> expected = {
        "autoPowerOffList",   "scanModeList",     "frequencyStepList",   "vfoMrList",
        "mrDisplayList",      "squelchLevelList", "txTimeoutList",       "squelchModeList",
        "keyBeepCheck",       "keyLockCheck",     "batterySaveCheck",    "fmRadioCheck",
        "voxLevelList",       "voxDelayList",     "voxInhibitOnRxCheck", "expandedFrequencyCheck",
        "changePasswordCheck"};
    settings.setValue(Setting::vfoMrMode, kMr); // every list takes the focus
    list("autoPowerOffList").setFocus(Qt::TabFocusReason);
    for (const char* name : expected) {
        // ASSERT stops the loop before a lost focus leads to a null dereference on the next line.
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), name);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
}

} // namespace
} // namespace ktr::app
