/*
 * Exercises DtmfPage against a real Codeplug by finding widgets through their object names,
 * checking layout, field ranges, key filtering and the two-way binding between widgets and
 * RadioSettings. Each fixture test builds a fresh Codeplug and page, drives the widgets with QTest
 * key and mouse events after showActive, then checks both the widget and the stored setting. The
 * call-list tests share one model: the grid has a header row above ten entry rows, and a single
 * overlay line editor is moved over the selected entry's cell, which editorCovers verifies. Some
 * tests write to settings directly to show that the page follows model changes it did not make.
 */
#include "app/settings/DtmfPage.h"

#include "app/settings/SettingsPageTestSupport.h"
#include "core/model/Codeplug.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <string>

namespace ktr::app {
namespace {

using test::choose;
using test::find;

// Members initialise in declaration order, so codeplug exists before page takes it by reference,
// and settings aliases codeplug.settings.
class DtmfSettings : public ::testing::Test {
protected:
    Codeplug codeplug;
    DtmfPage page{codeplug};
    RadioSettings& settings = codeplug.settings;

    QTableWidget& grid() { return find<QTableWidget>(page, "callListGrid"); }
    QLineEdit& editor() { return find<QLineEdit>(page, "callListEditor"); }
    QLineEdit& edit(const char* name) { return find<QLineEdit>(page, name); }
    // Entry i of the call list appears in grid row i + 1, because row 0 holds the fixed column
    // headers.
    std::string entry(int i) const { return settings.text(callListEntry(i)); }

    // The editor sits exactly over the grid cell of this entry.
    bool editorCovers(int entryIndex) {
        // The number sits in column 1 of row entryIndex + 1. visualItemRect is in viewport
        // coordinates.
        const QRect cell = grid().visualItemRect(grid().item(entryIndex + 1, 1));
        // The editor's geometry is relative to its own parent, not the viewport, so the cell's
        // corner is mapped into that parent before comparing.
        const QPoint topLeft = grid().viewport()->mapTo(editor().parentWidget(), cell.topLeft());
        // Position and size must match exactly, so a one-pixel offset fails.
        return editor().geometry() == QRect(topLeft, cell.size());
    }
};

TEST_F(DtmfSettings, LaysOutTheTwoTabsWithTheirNamedElements) {
    EXPECT_EQ(page.objectName(), "dtmfPage");
    for (const char* name :
         {"dtmfDigitTimeLabel", "dtmfDigitSpaceLabel", "dtmfFirstDigitDelayLabel",
          "dtmfPreCarrierTimeLabel", "dtmfStarHashTimeLabel", "pttIdModeLabel", "pttIdBeginLabel",
          "pttIdEndLabel", "dtmfGroupCodeLabel", "dtmfLocalIdLabel", "dtmfAutoResetTimeLabel",
          "stunCodeLabel", "stunTypeLabel"})
        EXPECT_NO_THROW(find<QLabel>(page, name)) << name;
    for (const char* name :
         {"dtmfAckDecodeCheck", "dtmfSideToneCheck", "pttIdDisplayCheck", "dtmfAutoAckCheck",
          "dtmfDecodeBeepCheck", "dtmfWithToneCheck", "stunEnabledCheck", "decodeActivationCheck"})
        EXPECT_NO_THROW(find<QCheckBox>(page, name)) << name;
    for (const char* name : {"dtmfTimesGroup", "callListGroup", "dtmfDecodeGroup", "stunGroup"})
        EXPECT_NO_THROW(find<QWidget>(page, name)) << name;

    auto& tabs = find<QTabWidget>(page, "dtmfTabs");
    ASSERT_EQ(tabs.count(), 2);
    EXPECT_EQ(tabs.widget(0)->objectName(), "dtmfSystemTab");
    EXPECT_EQ(tabs.tabText(0), "系统");
    EXPECT_EQ(tabs.widget(1)->objectName(), "dtmfDecodeTab");
    EXPECT_EQ(tabs.tabText(1), "参数");
    EXPECT_FALSE(editor().isVisibleTo(&page)); // hidden until an entry is selected
}

TEST_F(DtmfSettings, CallListGridHasFixedHeadersAndRowLabels) {
    // There are 11 rows: one header row plus entries 0 to 9 in rows 1 to 10.
    ASSERT_EQ(grid().rowCount(), 11);
    ASSERT_EQ(grid().columnCount(), 2);
    EXPECT_EQ(grid().columnWidth(0), 40);
    EXPECT_EQ(grid().columnWidth(1), 153);
    EXPECT_EQ(grid().rowHeight(5), 20);
    EXPECT_EQ(grid().item(0, 0)->text(), "序号");
    EXPECT_EQ(grid().item(0, 1)->text(), "自动拨号号码");
    // The row labels carry their leading spaces in the item text itself, for example "   0" in row
    // 1.
    EXPECT_EQ(grid().item(1, 0)->text(), "   0");
    EXPECT_EQ(grid().item(10, 0)->text(), "   9");
    // A new codeplug's entry 0 holds "1000", which is the same value initialiseOnShow restores in
    // the next test.
    EXPECT_EQ(grid().item(1, 1)->text(), "1000");
}

// Non-default values and tab 1 are set first, so the reset and the return to tab 0 are both
// visible.
TEST_F(DtmfSettings, InitialiseOnShowResetsCallListAndPttCodesAndShowsTheSystemTab) {
    settings.setText(callListEntry(0), "55");
    settings.setText(callListEntry(9), "99");
    settings.setText(Setting::pttIdBeginCode, "1");
    settings.setText(Setting::pttIdEndCode, "2");
    find<QTabWidget>(page, "dtmfTabs").setCurrentIndex(1);

    page.initialiseOnShow();
    EXPECT_EQ(entry(0), "1000");
    for (int i = 1; i < 10; ++i)
        EXPECT_EQ(entry(i), "") << i;
    // Row 10 shows entry 9, so the grid cell is cleared along with the setting.
    EXPECT_EQ(grid().item(10, 1)->text(), "");
    // Both PTT ID codes return to the same "84212", whatever they held before.
    EXPECT_EQ(edit("pttIdBeginEdit").text(), "84212");
    EXPECT_EQ(edit("pttIdEndEdit").text(), "84212");
    EXPECT_EQ(find<QTabWidget>(page, "dtmfTabs").currentIndex(), 0);
}

TEST_F(DtmfSettings, NumberFieldsKeepTheirRangeAndStep) {
    struct Case {
        const char* field;
        const char* typed;
        int expected;
    };
    test::showActive(page);
    // Cases run in order on shared fields, so dtmfDigitTime ends at 50 from its second case.
    // Out-of-range input clamps to the nearest bound (250 gives 200, 30 gives 50), and the letter
    // in "4a5" is refused, leaving 45.
    for (const Case& c :
         {Case{"dtmfDigitTimeField", "250", 200}, Case{"dtmfDigitTimeField", "30", 50},
          Case{"dtmfDigitSpaceField", "125", 125}, Case{"dtmfFirstDigitDelayField", "499", 499},
          Case{"dtmfPreCarrierTimeField", "1500", 1000},
          Case{"dtmfAutoResetTimeField", "1199", 119}, // a fourth digit is refused
          Case{"dtmfStarHashTimeField", "4a5", 45}}) {
        auto& field = find<QSpinBox>(page, c.field);
        field.setFocus();
        field.selectAll();
        // The typed text replaces the old value because selectAll ran first; Return then commits
        // it.
        QTest::keyClicks(&field, c.typed);
        QTest::keyClick(&field, Qt::Key_Return);
        EXPECT_EQ(field.value(), c.expected) << c.field << " " << c.typed;
    }
    // Only the last committed value reaches the setting: dtmfDigitTime was given 200 and then 50.
    EXPECT_EQ(settings.value(Setting::dtmfDigitTime), 50);
    EXPECT_EQ(settings.value(Setting::dtmfPreCarrierTime), 1000);

    auto& preCarrier = find<QSpinBox>(page, "dtmfPreCarrierTimeField");
    // The step is 100 for pre-carrier time, so Up moves 400 to 500, and the value is stored
    // without Return.
    preCarrier.setValue(400);
    QTest::keyClick(&preCarrier, Qt::Key_Up);
    EXPECT_EQ(settings.value(Setting::dtmfPreCarrierTime), 500);
    auto& reset = find<QSpinBox>(page, "dtmfAutoResetTimeField");
    // The range 3 to 120 explains why "1199" gave 119: the fourth digit is refused by length, and
    // 119 is still in range.
    EXPECT_EQ(reset.minimum(), 3);
    EXPECT_EQ(reset.maximum(), 120);
}

// Each code field uppercases a to d, drops characters outside digits, A to D, * and #, and stops
// at a fixed length (15, 15, 15 and 8 in these cases). For example, e, f and the space vanish from
// "12ab*#ef 9".
TEST_F(DtmfSettings, CodeFieldsFilterKeysAndStopAtTheirLength) {
    struct Case {
        const char* field;
        Setting setting;
        const char* typed;
        const char* expected;
    };
    settings.setValue(Setting::pttIdMode, 2); // both PTT ID codes editable
    test::showActive(page);
    for (const Case& c : {
             // This input has sixteen characters, so the trailing # is refused once fifteen are in
             // the field.
             Case{"pttIdBeginEdit", Setting::pttIdBeginCode, "12ab*#ef 9", "12AB*#9"},
             Case{"pttIdEndEdit", Setting::pttIdEndCode, "1234567890ABCD*#", "1234567890ABCD*"},
             Case{"dtmfLocalIdEdit", Setting::dtmfLocalId, "dcba0000000000099", "DCBA00000000000"},
             Case{"stunCodeEdit", Setting::stunCode, "123456789", "12345678"},
         }) {
        auto& field = edit(c.field);
        field.setFocus();
        field.clear();
        QTest::keyClicks(&field, c.typed);
        EXPECT_EQ(field.text(), c.expected) << c.field;
        // The setting matches the field without pressing Return, so every accepted keystroke is
        // stored.
        EXPECT_EQ(settings.text(c.setting), c.expected) << c.field;
    }
}

// Mode 0 enables only the begin code, mode 1 only the end code, and mode 2 both; greying a field
// out leaves its text and setting untouched.
TEST_F(DtmfSettings, PttIdModeEnablesTheCodeFieldsAndKeepsDisabledText) {
    test::showActive(page);
    auto& mode = find<QComboBox>(page, "pttIdModeList");
    // A new codeplug's mode enables only the begin code field.
    EXPECT_TRUE(edit("pttIdBeginEdit").isEnabled());
    EXPECT_FALSE(edit("pttIdEndEdit").isEnabled());

    choose(mode, 2); // both
    EXPECT_TRUE(edit("pttIdBeginEdit").isEnabled());
    EXPECT_TRUE(edit("pttIdEndEdit").isEnabled());
    edit("pttIdBeginEdit").setFocus();
    edit("pttIdBeginEdit").clear();
    QTest::keyClicks(&edit("pttIdBeginEdit"), "777");

    choose(mode, 1); // end of transmission
    EXPECT_FALSE(edit("pttIdBeginEdit").isEnabled());
    EXPECT_TRUE(edit("pttIdEndEdit").isEnabled());
    EXPECT_EQ(edit("pttIdBeginEdit").text(), "777");
    // The begin code typed while it was editable stays stored after the field is greyed out.
    EXPECT_EQ(settings.text(Setting::pttIdBeginCode), "777");

    // A load sets the states from the loaded value.
    settings.setValue(Setting::pttIdMode, 0);
    EXPECT_TRUE(edit("pttIdBeginEdit").isEnabled());
    EXPECT_FALSE(edit("pttIdEndEdit").isEnabled());
    // The mode list also follows the model, showing the text of index 0.
    EXPECT_EQ(mode.currentText(), "发射开始");
}

// A new codeplug has stun enabled, so the first click unticks it; the code and type keep their
// values while greyed out.
TEST_F(DtmfSettings, StunCheckBoxEnablesCodeAndType) {
    test::showActive(page);
    auto& enabled = find<QCheckBox>(page, "stunEnabledCheck");
    auto& type = find<QComboBox>(page, "stunTypeList");
    // The code is set before the click so the test can show that disabling keeps it.
    settings.setText(Setting::stunCode, "1234");

    test::click(enabled);
    EXPECT_FALSE(settings.flag(Setting::stunEnabled));
    EXPECT_FALSE(edit("stunCodeEdit").isEnabled());
    EXPECT_FALSE(type.isEnabled());
    EXPECT_EQ(edit("stunCodeEdit").text(), "1234");
    EXPECT_EQ(type.currentText(), "遥晕");

    settings.resetToNew(); // a load ticks it again
    EXPECT_TRUE(enabled.isChecked());
    EXPECT_TRUE(edit("stunCodeEdit").isEnabled());
    EXPECT_TRUE(type.isEnabled());
    // resetToNew also clears the stun code text.
    EXPECT_EQ(edit("stunCodeEdit").text(), "");
}

TEST_F(DtmfSettings, EditFieldsOfferNoContextMenu) {
    // pttIdModeList is a combo box, looked up as a plain QWidget to share the loop.
    for (const char* name : {"callListEditor", "pttIdBeginEdit", "pttIdEndEdit", "dtmfLocalIdEdit",
                             "stunCodeEdit", "pttIdModeList"})
        EXPECT_EQ(find<QWidget>(page, name).contextMenuPolicy(), Qt::PreventContextMenu) << name;
}

// Each case restores entry 0 to "1000", then sends one key to the grid. The key replaces the whole
// entry: b becomes "B", '*' is kept, and Backspace clears it. E and space are refused but still
// clear the entry and open the editor. Return then hides the editor and gives focus back to the
// grid.
TEST_F(DtmfSettings, KeyTypedOnTheGridReplacesTheCurrentEntry) {
    struct Case {
        const char* name;
        Qt::Key key;
        char text; // 0: the key's own text
        const char* expected;
    };
    test::showActive(page);
    for (const Case& c :
         {Case{"lower-case b", Qt::Key_B, 'b', "B"}, Case{"digit", Qt::Key_7, '7', "7"},
          Case{"star", Qt::Key_Asterisk, '*', "*"}, Case{"backspace", Qt::Key_Backspace, 0, ""},
          Case{"dropped E", Qt::Key_E, 'E', ""}, Case{"dropped space", Qt::Key_Space, ' ', ""}}) {
        settings.setText(callListEntry(0), "1000");
        grid().setFocus();
        // A nonzero text character is sent as a character; zero sends the key code instead, for
        // keys such as Backspace that have no printable text.
        if (c.text)
            QTest::keyClick(&grid(), c.text);
        else
            QTest::keyClick(&grid(), c.key);
        EXPECT_EQ(entry(0), c.expected) << c.name;
        EXPECT_EQ(editor().text(), c.expected) << c.name;
        EXPECT_TRUE(editor().isVisible()) << c.name;
        EXPECT_TRUE(editor().hasFocus()) << c.name;
        // The grid's current cell starts on entry 0, so the editor opens over row 1.
        EXPECT_TRUE(editorCovers(0)) << c.name;
        QTest::keyClick(&editor(), Qt::Key_Return);
        EXPECT_FALSE(editor().isVisible()) << c.name;
        EXPECT_TRUE(grid().hasFocus()) << c.name;
    }
}

// Down moves the selection from entry 0 to entry 1 and shows the editor there. The first digit,
// typed on the grid, replaces the entry and moves focus to the editor, so the remaining characters
// go to the editor directly.
TEST_F(DtmfSettings, EditorTypingStoresEveryKeyAndStopsAtFifteen) {
    test::showActive(page);
    grid().setFocus();
    QTest::keyClick(&grid(), Qt::Key_Down); // entry 1
    ASSERT_TRUE(editorCovers(1));
    QTest::keyClick(&grid(), '1');
    // The first fourteen characters here plus the leading "1" make fifteen, so "0x5" is refused.
    QTest::keyClicks(&editor(), "23456789abcd*#0x5");
    EXPECT_EQ(editor().text(), "123456789ABCD*#");
    EXPECT_EQ(entry(1), "123456789ABCD*#");
    // Entry 1 is grid row 2, and its cell updates on every stored key.
    EXPECT_EQ(grid().item(2, 1)->text(), "123456789ABCD*#");
    QTest::keyClick(&editor(), Qt::Key_Backspace);
    EXPECT_EQ(entry(1), "123456789ABCD*");
    EXPECT_EQ(entry(0), "1000");
}

// Entries hold i * 11 (0, 11, ..., 99), so each row shows a distinct value. Down moves the editor
// while focus stays on the grid and no entry changes.
TEST_F(DtmfSettings, ArrowKeysMoveTheEditorWithoutChangingEntries) {
    for (int i = 0; i < 10; ++i)
        settings.setText(callListEntry(i), std::to_string(i * 11));
    test::showActive(page);
    grid().setFocus();
    for (int i = 1; i < 10; ++i) {
        QTest::keyClick(&grid(), Qt::Key_Down);
        EXPECT_TRUE(editor().isVisible());
        EXPECT_TRUE(editorCovers(i)) << i;
        EXPECT_EQ(editor().text(), QString::number(i * 11));
        EXPECT_TRUE(grid().hasFocus());
    }
    QTest::keyClick(&grid(), Qt::Key_Down); // past the last entry
    QTest::keyClick(&grid(), Qt::Key_Left); // onto the fixed column: not selectable
    // Neither moving past entry 9 nor moving onto column 0 shifts the selection.
    EXPECT_TRUE(editorCovers(9));
    QTest::keyClick(&grid(), Qt::Key_Up);
    EXPECT_TRUE(editorCovers(8));
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(entry(i), std::to_string(i * 11));
}

TEST_F(DtmfSettings, ClickingAnEntryLoadsTheEditorAndKeepsTheFocusOnTheGrid) {
    settings.setText(callListEntry(4), "44");
    test::showActive(page);
    // Row 5, column 1 is the number cell of entry 4.
    const QRect cell = grid().visualItemRect(grid().item(5, 1));
    QTest::mouseClick(grid().viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_TRUE(editor().isVisible());
    EXPECT_TRUE(editorCovers(4));
    EXPECT_EQ(editor().text(), "44");
    EXPECT_TRUE(grid().hasFocus());

    // Clicks on the fixed row or column select nothing.
    const QRect header = grid().visualItemRect(grid().item(0, 1));
    QTest::mouseClick(grid().viewport(), Qt::LeftButton, {}, header.center());
    const QRect rowLabel = grid().visualItemRect(grid().item(2, 0));
    QTest::mouseClick(grid().viewport(), Qt::LeftButton, {}, rowLabel.center());
    // The current cell is still row 5, column 1 after the clicks on the header and on the row
    // label.
    EXPECT_EQ(grid().currentRow(), 5);
    EXPECT_EQ(grid().currentColumn(), 1);
    EXPECT_TRUE(editorCovers(4));

    // The editor follows a model change of the entry it shows.
    settings.setText(callListEntry(4), "4#");
    // Both the open editor and the grid cell pick up the new value.
    EXPECT_EQ(editor().text(), "4#");
    EXPECT_EQ(grid().item(5, 1)->text(), "4#");
}

TEST_F(DtmfSettings, HideCallListEditorAndEnterInCodeFieldsLeaveTheCallListAlone) {
    test::showActive(page);
    grid().setFocus();
    // Typing '5' on the grid replaces entry 0's "1000" with "5".
    QTest::keyClick(&grid(), '5');
    ASSERT_TRUE(editor().isVisible());
    // hideCallListEditor only hides the editor; the entry keeps "5".
    page.hideCallListEditor();
    EXPECT_FALSE(editor().isVisible());

    edit("pttIdBeginEdit").setFocus();
    // Return in a code field must neither reopen the call-list editor nor change an entry.
    QTest::keyClick(&edit("pttIdBeginEdit"), Qt::Key_Return);
    EXPECT_FALSE(editor().isVisible());
    EXPECT_EQ(entry(0), "5");
}

// Not a fixture test: the codeplug is filled before the page exists, so the constructor must show
// existing values rather than only follow later changes.
TEST(DtmfPageCreation, ShowsTheCodeplugWithoutChangingIt) {
    Codeplug codeplug;
    codeplug.settings.setText(callListEntry(0), "77");
    codeplug.settings.setText(callListEntry(3), "#3");
    codeplug.settings.setValue(Setting::pttIdMode, 1);
    DtmfPage page(codeplug);
    // Building the page must not reset the call list the way initialiseOnShow does.
    EXPECT_EQ(codeplug.settings.text(callListEntry(0)), "77");
    EXPECT_EQ(find<QTableWidget>(page, "callListGrid").item(4, 1)->text(), "#3");
    // Mode 1 greys the begin code field and enables the end code field.
    EXPECT_FALSE(find<QLineEdit>(page, "pttIdBeginEdit").isEnabled());
    EXPECT_TRUE(find<QLineEdit>(page, "pttIdEndEdit").isEnabled());
}

} // namespace
} // namespace ktr::app
