#include "settings/FunctionOptionsPage.h"

#include "app/settings/SettingsPageTestSupport.h"
#include "model/Codeplug.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

namespace ktr::app {
namespace {

using test::choose;
using test::find;

constexpr int kVfo = 1, kMr = 0;
constexpr int kMrChannel = 0, kMrFrequency = 1;
constexpr int kBand2 = 0, kBand1 = 1;

class FunctionOptionsPageTest : public ::testing::Test {
protected:
    Codeplug codeplug;
    FunctionOptionsPage page{codeplug};
    RadioSettings& settings = codeplug.settings;

    QComboBox& list(const char* name) { return find<QComboBox>(page, name); }
    QCheckBox& box(const char* name) { return find<QCheckBox>(page, name); }
    QLineEdit& password() { return find<QLineEdit>(page, "bsSkinEdit15"); }
};

TEST_F(FunctionOptionsPageTest, ShowsStartUpValuesAndStates) {
    EXPECT_EQ(page.objectName(), "bsSkinTabSheet2");
    EXPECT_EQ(list("bsSkinComboBox7").currentText(), "VFO");
    EXPECT_EQ(list("bsSkinComboBox12").currentText(), "MR freq.");
    EXPECT_EQ(list("bsSkinComboBox9").currentText(), "2");
    EXPECT_EQ(list("bsSkinComboBox10").currentIndex(), 3);
    EXPECT_EQ(list("bsSkinComboBox18").currentText(), "CTC/DCS与DTMF");
    EXPECT_EQ(list("bsSkinComboBox15").currentText(), "3");
    EXPECT_EQ(list("bsSkinComboBox17").currentText(), "3s");
    EXPECT_EQ(list("bsSkinComboBox22").currentText(), "频段1");
    EXPECT_EQ(password().text(), "730518");
    // VFO, expansion off and password change off at start-up.
    EXPECT_FALSE(list("bsSkinComboBox12").isEnabled());
    EXPECT_FALSE(list("bsSkinComboBox22").isEnabled());
    EXPECT_FALSE(password().isEnabled());
}

TEST_F(FunctionOptionsPageTest, EveryNamedElementExists) {
    for (const char* name : {"bsSkinStdLabel4", "bsSkinStdLabel10", "bsSkinStdLabel17",
                             "bsSkinStdLabel18", "bsSkinStdLabel21", "bsSkinStdLabel24",
                             "bsSkinStdLabel25", "bsSkinStdLabel15", "bsSkinStdLabel48"})
        EXPECT_NO_THROW(find<QLabel>(page, name)) << name;
    for (const char* name :
         {"bsSkinCheckRadioBox8", "bsSkinCheckRadioBox9", "bsSkinCheckRadioBox10",
          "bsSkinCheckRadioBox11", "bsSkinCheckRadioBox12", "bsSkinCheckRadioBox13",
          "bsSkinCheckRadioBox14", "bsSkinCheckRadioBox21"})
        EXPECT_NO_THROW(box(name)) << name;
    for (const char* name :
         {"bsSkinComboBox1", "bsSkinComboBox4", "bsSkinComboBox7", "bsSkinComboBox8",
          "bsSkinComboBox9", "bsSkinComboBox10", "bsSkinComboBox12", "bsSkinComboBox15",
          "bsSkinComboBox17", "bsSkinComboBox18", "bsSkinComboBox22"}) {
        EXPECT_NO_THROW(list(name)) << name;
        EXPECT_FALSE(list(name).isEditable()) << name;
    }
    EXPECT_NO_THROW(find<QWidget>(page, "bsSkinNotebook1"));
    EXPECT_NO_THROW(find<QFrame>(page, "bsSkinPanel7"));
}

TEST_F(FunctionOptionsPageTest, ChoosingVfoForcesMrFrequencyAndGreysTheList) {
    test::showActive(page);
    choose(list("bsSkinComboBox7"), kMr);
    choose(list("bsSkinComboBox12"), kMrChannel);
    ASSERT_EQ(settings.value(Setting::mrDisplayMode), kMrChannel);

    choose(list("bsSkinComboBox7"), kVfo);
    EXPECT_EQ(list("bsSkinComboBox12").currentIndex(), kMrFrequency);
    EXPECT_FALSE(list("bsSkinComboBox12").isEnabled());
    EXPECT_EQ(settings.value(Setting::mrDisplayMode), kMrFrequency);

    // Back to MR: the display list becomes editable and keeps "MR freq.".
    choose(list("bsSkinComboBox7"), kMr);
    EXPECT_TRUE(list("bsSkinComboBox12").isEnabled());
    EXPECT_EQ(list("bsSkinComboBox12").currentText(), "MR freq.");
    choose(list("bsSkinComboBox12"), kMrChannel);
    EXPECT_EQ(settings.value(Setting::mrDisplayMode), kMrChannel);
}

TEST_F(FunctionOptionsPageTest, ALoadReportingMrMakesTheDisplayListEditable) {
    // A radio read sets the mode first, then the display, without touching the page.
    settings.setValue(Setting::vfoMrMode, kMr);
    settings.setValue(Setting::mrDisplayMode, kMrChannel);
    EXPECT_TRUE(list("bsSkinComboBox12").isEnabled());
    EXPECT_EQ(list("bsSkinComboBox12").currentText(), "MR CH");

    // A load that brings VFO with "MR CH" shows "MR freq.", greyed.
    settings.setValue(Setting::vfoMrMode, kVfo);
    settings.setValue(Setting::mrDisplayMode, kMrChannel);
    EXPECT_FALSE(list("bsSkinComboBox12").isEnabled());
    EXPECT_EQ(list("bsSkinComboBox12").currentText(), "MR freq.");
}

TEST_F(FunctionOptionsPageTest, ExpandedFrequencyUnlocksBandTwoAndClearingItReturnsToBandOne) {
    test::showActive(page);
    test::click(box("bsSkinCheckRadioBox14"));
    ASSERT_TRUE(list("bsSkinComboBox22").isEnabled());
    choose(list("bsSkinComboBox22"), kBand2);
    EXPECT_EQ(settings.value(Setting::selectedBand), kBand2);
    EXPECT_EQ(list("bsSkinComboBox22").currentText(), "频段2");

    test::click(box("bsSkinCheckRadioBox14"));
    EXPECT_FALSE(list("bsSkinComboBox22").isEnabled());
    EXPECT_EQ(list("bsSkinComboBox22").currentText(), "频段1");
    EXPECT_EQ(settings.value(Setting::selectedBand), kBand1);
}

TEST_F(FunctionOptionsPageTest, PasswordTakesDigitsOnlyAndFallsBackWhenLeftIncomplete) {
    test::showActive(page);
    test::click(box("bsSkinCheckRadioBox21"));
    ASSERT_TRUE(password().isEnabled());

    password().setFocus();
    password().clear();
    QTest::keyClicks(&password(), "12a3-4");
    EXPECT_EQ(password().text(), "1234");
    QTest::keyClick(&password(), Qt::Key_Tab); // leave with four digits
    EXPECT_FALSE(password().hasFocus());
    EXPECT_EQ(password().text(), "730518");
    EXPECT_EQ(settings.text(Setting::password), "730518");

    password().setFocus();
    password().clear();
    QTest::keyClicks(&password(), "2468013");
    EXPECT_EQ(password().text(), "246801"); // a seventh digit is refused
    QTest::keyClick(&password(), Qt::Key_Tab);
    EXPECT_EQ(password().text(), "246801");
    EXPECT_EQ(settings.text(Setting::password), "246801");

    // Unchecking greys the field; the password stays.
    test::click(box("bsSkinCheckRadioBox21"));
    EXPECT_FALSE(password().isEnabled());
    EXPECT_EQ(password().text(), "246801");
}

TEST_F(FunctionOptionsPageTest, VoxGroupFollowsTheCommModeAcrossPageSwitches) {
    QTabWidget tabs;
    auto* pageInTabs = new FunctionOptionsPage(codeplug);
    tabs.addTab(new QWidget, QStringLiteral("信道编辑"));
    tabs.addTab(pageInTabs, QStringLiteral("功能选项"));
    tabs.show();
    auto& vox = find<QFrame>(*pageInTabs, "bsSkinPanel7");

    pageInTabs->setCommMode(CommMode::SingleHead);
    for (int index : {1, 0, 1}) {
        tabs.setCurrentIndex(index);
        EXPECT_FALSE(vox.isVisible());
        EXPECT_FALSE(vox.isVisibleTo(pageInTabs));
    }
    pageInTabs->setCommMode(CommMode::DualHead);
    EXPECT_TRUE(vox.isVisible());
    EXPECT_EQ(settings.value(Setting::voxLevel), 2); // the values stay as they were
}

TEST_F(FunctionOptionsPageTest, AlarmOptionIsNeverShownButNewStillSetsIt) {
    page.show();
    EXPECT_FALSE(box("bsSkinCheckRadioBox13").isVisible());
    settings.setValue(Setting::emergencyAlarm, 0);
    settings.resetToNew();
    EXPECT_TRUE(settings.flag(Setting::emergencyAlarm));
    EXPECT_TRUE(box("bsSkinCheckRadioBox13").isChecked());
    EXPECT_FALSE(box("bsSkinCheckRadioBox13").isVisible());
}

TEST_F(FunctionOptionsPageTest, LanguageChangeRefillsListsKeepingTheIndex) {
    settings.setValue(Setting::txTimeout, 3);
    codeplug.texts.setOptions(Setting::txTimeout,
                              {"OFF", "1min", "2min", "3min", "4min", "5min", "6min", "7min"});
    EXPECT_EQ(list("bsSkinComboBox10").currentText(), "3min");
    EXPECT_EQ(list("bsSkinComboBox10").count(), 8);
    EXPECT_EQ(settings.value(Setting::txTimeout), 3);
}

TEST_F(FunctionOptionsPageTest, TabOrderFollowsTheListsThenTheBoxesThenTheGroups) {
    test::showActive(page);
    const std::vector<const char*> expected = {
        "bsSkinComboBox1",       "bsSkinComboBox4",       "bsSkinComboBox8",
        "bsSkinComboBox7",       "bsSkinComboBox12",      "bsSkinComboBox9",
        "bsSkinComboBox10",      "bsSkinComboBox18",      "bsSkinCheckRadioBox8",
        "bsSkinCheckRadioBox11", "bsSkinCheckRadioBox10", "bsSkinCheckRadioBox12",
        "bsSkinComboBox15",      "bsSkinComboBox17",      "bsSkinCheckRadioBox9",
        "bsSkinCheckRadioBox14", "bsSkinCheckRadioBox21"};
    settings.setValue(Setting::vfoMrMode, kMr); // every list takes the focus
    list("bsSkinComboBox1").setFocus(Qt::TabFocusReason);
    for (const char* name : expected) {
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), name);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
}

} // namespace
} // namespace ktr::app
