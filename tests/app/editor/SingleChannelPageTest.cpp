// The single-channel page: loading empty and complete channels, its edits, lists and check
// boxes, the change of channel, and the single-head VOX rule.
#include "EditorFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

namespace ktr::app::testing {
namespace {

using F = ChannelField;

// Looks the page's controls up by object name, so a renamed control fails the lookup's own check.
class SingleChannel : public EditorFixture {
protected:
    QSpinBox* channelNumber() const { return find<QSpinBox>("channelNumberSpin"); }
    QLineEdit* rxEdit() const { return find<QLineEdit>("rxFrequencyEdit"); }
    QLineEdit* txEdit() const { return find<QLineEdit>("txFrequencyEdit"); }
    QLineEdit* aliasEdit() const { return find<QLineEdit>("aliasEdit"); }
    QComboBox* list(const char* name) const { return find<QComboBox>(name); }
    QCheckBox* box(const char* name) const { return find<QCheckBox>(name); }

    // Opens the page on a channel as the double click on ">>" does.
    void openOn(int row) {
        // Column 1 of the row is selected on the edit page, then the tab switch activates the
        // single page through the fixture's wiring.
        editPage->selectCell(1, row);
        showTab(kSingleTab);
    }
    void focusAndType(QLineEdit* edit, const QString& text) {
        // The click gives the edit focus before the characters are typed.
        QTest::mouseClick(edit, Qt::LeftButton);
        QTest::keyClicks(edit, text);
    }

    // Seven check boxes and five lists, used to check that all of them are enabled or disabled
    // together.
    static constexpr const char* kBoxes[] = {
        "busyLockCheck", "scanAddCheck", "tailEliminationCheck", "dtmfCheck", "showAliasCheck",
        "pttIdCheck",    "voxCheck"};
    static constexpr const char* kLists[] = {"rxToneList", "txToneList", "txPowerList",
                                             "bandwidthList", "voiceModeList"};
};

TEST_F(SingleChannel, ControlsAndLabelsCarryTheirNames) {
    EXPECT_EQ(singlePage->objectName(), "singleChannelPage");
    EXPECT_EQ(find<QGroupBox>("singleChannelGroup")->title(), "单信道");
    const std::pair<const char*, const char*> labels[] = {
        {"channelNumberLabel", "信道"},
        {"rxFrequencyLabel", "接收频率[MHz]"},
        {"txFrequencyLabel", "发射频率[MHz]"},
        {"rxToneLabel", "CTC/DCS解码"},
        {"txToneLabel", "CTC/DCS编码"},
        {"txPowerLabel", "发射功率"},
        {"bandwidthLabel", "宽/窄带"},
        {"voiceModeLabel", "语音模式"},
        {"aliasLabel", "信道别名"},
    };
    for (const auto& [name, text] : labels)
        EXPECT_EQ(find<QLabel>(name)->text(), QString::fromUtf8(text)) << name;
    EXPECT_EQ(channelNumber()->minimum(), 1);
    EXPECT_EQ(channelNumber()->maximum(), 128);
    EXPECT_EQ(aliasEdit()->maxLength(), 6);
    EXPECT_EQ(list("rxToneList")->count(), 266);
    EXPECT_EQ(list("txPowerList")->itemText(0), "低功率");
    EXPECT_EQ(list("bandwidthList")->itemText(1), "宽带");
    EXPECT_EQ(list("voiceModeList")->itemText(2), "扰频");
    for (const char* name : kBoxes)
        box(name);
}

// Only the receive frequency can be typed into; everything else is disabled and shows the
// new-channel values, and opening the page writes nothing to the empty record.
TEST_F(SingleChannel, EmptyChannelShowsTheNewChannelValuesDisabled) {
    openOn(5);
    EXPECT_EQ(channelNumber()->value(), 5);
    EXPECT_TRUE(rxEdit()->isEnabled());
    EXPECT_EQ(rxEdit()->text(), "");
    EXPECT_FALSE(txEdit()->isEnabled());
    EXPECT_FALSE(aliasEdit()->isEnabled());
    for (const char* name : kLists)
        EXPECT_FALSE(list(name)->isEnabled()) << name;
    for (const char* name : kBoxes)
        EXPECT_FALSE(box(name)->isEnabled()) << name;
    EXPECT_TRUE(box("scanAddCheck")->isChecked());
    EXPECT_TRUE(box("tailEliminationCheck")->isChecked());
    EXPECT_FALSE(box("voxCheck")->isChecked());
    EXPECT_EQ(list("txPowerList")->currentText(), "高功率");
    EXPECT_EQ(list("bandwidthList")->currentText(), "宽带");
    EXPECT_EQ(list("rxToneList")->currentIndex(), 0);
    EXPECT_EQ(plug.channels.record(5), ChannelRecord{});
}

TEST_F(SingleChannel, TypingAReceiveFrequencyCreatesTheChannel) {
    openOn(5);
    // The trailing x is not accepted, and the field is written while typing, before Return.
    focusAndType(rxEdit(), "446.00625x");
    EXPECT_EQ(field(5, F::rxFrequency), "446.00625");
    // Return completes the channel: the transmit frequency copies the receive one, the new-channel
    // values are filled in, and every check box becomes enabled.
    QTest::keyClick(rxEdit(), Qt::Key_Return);
    const ChannelRecord r = plug.channels.record(5);
    EXPECT_EQ(r[F::txFrequency], "446.00625");
    EXPECT_EQ(r[F::scanAdd], "启用");
    EXPECT_EQ(r[F::tailElimination], "启用");
    EXPECT_EQ(r[F::rxToneIndex], "0");
    EXPECT_TRUE(txEdit()->isEnabled());
    EXPECT_EQ(txEdit()->text(), "446.00625");
    for (const char* name : kBoxes)
        EXPECT_TRUE(box(name)->isEnabled()) << name;
    EXPECT_TRUE(box("scanAddCheck")->isChecked());
    EXPECT_TRUE(box("tailEliminationCheck")->isChecked());
    EXPECT_FALSE(box("busyLockCheck")->isChecked());
    EXPECT_EQ(grid().row(), 5); // entering the edit moved the grid's selection
}

TEST_F(SingleChannel, ListsStoreTextsAndToneIndexes) {
    makeChannel(2, "440.00000");
    openOn(2);
    // Each tone list stores both its text and its index: index 2 is "67.0" and index 160 is
    // "D023I".
    list("rxToneList")->setCurrentIndex(2);
    EXPECT_EQ(field(2, F::rxTone), "67.0");
    EXPECT_EQ(field(2, F::rxToneIndex), "2");
    list("txToneList")->setCurrentIndex(160);
    EXPECT_EQ(field(2, F::txTone), "D023I");
    EXPECT_EQ(field(2, F::txToneIndex), "160");
    list("txPowerList")->setCurrentIndex(0);
    list("bandwidthList")->setCurrentIndex(0);
    list("voiceModeList")->setCurrentIndex(2);
    EXPECT_EQ(field(2, F::txPower), "低功率");
    EXPECT_EQ(field(2, F::bandwidth), "窄带");
    EXPECT_EQ(field(2, F::voiceMode), "扰频");
    // The grid's column 2 shows the stored receive tone of row 2.
    EXPECT_EQ(grid().cells(2, 2), "67.0");
}

TEST_F(SingleChannel, LoadingSelectsByIndexAndNormalisesSwitches) {
    makeChannel(2, "440.00000");
    // The stored tone index 53 selects the list entry, which reads "D023N".
    plug.channels.setField(2, F::rxToneIndex, "53");
    plug.channels.setField(2, F::rxTone, "D023N");
    plug.channels.setField(2, F::txPower, "低功率");
    plug.channels.setField(2, F::voiceMode, "压扩");
    plug.channels.setField(2, F::busyLock, "yes"); // anything but off reads as on
    openOn(2);
    EXPECT_EQ(list("rxToneList")->currentText(), "D023N");
    EXPECT_EQ(list("txPowerList")->currentIndex(), 0);
    EXPECT_EQ(list("voiceModeList")->currentIndex(), 1);
    EXPECT_TRUE(box("busyLockCheck")->isChecked());
    EXPECT_EQ(field(2, F::busyLock), "启用");
}

// Value texts of another language are read as their values: opening the page never turns
// an English "High" or "ON" into low power or off.
TEST_F(SingleChannel, ValueTextsOfAnotherLanguageKeepTheirMeaning) {
    makeChannel(2, "440.00000");
    plug.channels.setField(2, F::txPower, "High");
    plug.channels.setField(2, F::bandwidth, "Wide");
    plug.channels.setField(2, F::voiceMode, "Comp");
    plug.channels.setField(2, F::dtmf, "OFF");
    plug.channels.setField(2, F::tailElimination, "ON");
    plug.channels.setField(2, F::showAlias, "啟用");
    openOn(2);
    // Lists leave a text they recognise as it is; check boxes write the current one.
    EXPECT_NE(field(2, F::txPower), "低功率");
    EXPECT_NE(field(2, F::bandwidth), "窄带");
    EXPECT_NE(field(2, F::voiceMode), "扰频");
    // "OFF" is rewritten as the off text, while "ON" and a variant spelling of the on text are
    // both rewritten as the on text.
    EXPECT_EQ(field(2, F::dtmf), "禁用");
    EXPECT_EQ(field(2, F::tailElimination), "启用");
    EXPECT_EQ(field(2, F::showAlias), "启用");
}

TEST_F(SingleChannel, CheckBoxesStoreOnAndOffAndSingleHeadKeepsVoxOff) {
    makeChannel(2, "440.00000");
    makeChannel(9, "450.00000");
    plug.channels.setField(9, F::vox, "启用");
    openOn(2);
    // A click toggles the box and stores the on or off text at once.
    QTest::mouseClick(box("voxCheck"), Qt::LeftButton);
    EXPECT_EQ(field(2, F::vox), "启用");
    QTest::mouseClick(box("busyLockCheck"), Qt::LeftButton);
    EXPECT_EQ(field(2, F::busyLock), "启用");
    QTest::mouseClick(box("scanAddCheck"), Qt::LeftButton);
    EXPECT_EQ(field(2, F::scanAdd), "禁用");

    // Single head turns vox off and disables its box, and it writes off into every channel,
    // including row 9, which is not shown.
    singlePage->setCommMode(CommMode::SingleHead);
    EXPECT_FALSE(box("voxCheck")->isChecked());
    EXPECT_FALSE(box("voxCheck")->isEnabled());
    EXPECT_EQ(field(2, F::vox), "禁用");
    EXPECT_EQ(field(9, F::vox), "禁用");
    // Reloading the page keeps vox disabled while the mode is single head.
    singlePage->load();
    EXPECT_FALSE(box("voxCheck")->isEnabled());

    singlePage->setCommMode(CommMode::DualHead);
    EXPECT_TRUE(box("voxCheck")->isEnabled());
}

TEST_F(SingleChannel, ErasingTheReceiveFrequencyEmptiesTheChannel) {
    makeChannel(2, "440.00000");
    openOn(2);
    QTest::mouseClick(rxEdit(), Qt::LeftButton);
    rxEdit()->end(false);
    // Nine backspaces from the end erase all nine characters of "440.00000"; Return then leaves an
    // empty record and disables the other controls.
    for (int i = 0; i < 9; ++i)
        QTest::keyClick(rxEdit(), Qt::Key_Backspace);
    QTest::keyClick(rxEdit(), Qt::Key_Return);
    EXPECT_EQ(plug.channels.record(2), ChannelRecord{});
    EXPECT_FALSE(txEdit()->isEnabled());
    EXPECT_FALSE(box("scanAddCheck")->isEnabled());
}

// As in the grid: with no band range to clamp into, a frequency the radio cannot hold is refused
// at Enter, and the channel and the edit keep what they held before the typing.
TEST_F(SingleChannel, AFrequencyTheRadioCannotHoldIsRefusedAtEntry) {
    // With the band list empty there is no band range to clamp into, so only the radio's own
    // limits apply.
    plug.settings.setBandList(BandField::band1Rx, {});
    makeChannel(2, "440.00000");
    openOn(2);
    const struct {
        QLineEdit* edit;
        F field;
        const char* typed;
        const char* message;
    } cases[] = {
        {rxEdit(), F::rxFrequency, "50",
         "'50' is outside the radio's frequency range of 100 to 999.99999 MHz"},
        {txEdit(), F::txFrequency, "999.9999",
         "'999.9999' is not a frequency the radio can hold: above 550 MHz it keeps steps of 250 "
         "Hz"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // The message box of the round before took the active window, so it is given back before
        // clicking.
        QApplication::setActiveWindow(tabs.get()); // back from the message box of the round before
        QTest::mouseClick(c.edit, Qt::LeftButton);
        c.edit->selectAll();
        QTest::keyClicks(c.edit, QString::fromLatin1(c.typed));
        // Built before Return, so its timer is already pending when the message box appears.
        MessageBoxCatcher box;
        QTest::keyClick(c.edit, Qt::Key_Return);
        EXPECT_EQ(box.text().toStdString(), c.message);
        EXPECT_EQ(field(2, c.field), "440.00000");
        EXPECT_EQ(c.edit->text(), "440.00000");
    }
}

TEST_F(SingleChannel, ChangingTheChannelNormalisesTheOneLeft) {
    makeChannel(2, "440.00000");
    makeChannel(3, "450.00000");
    openOn(2);
    QTest::mouseClick(txEdit(), Qt::LeftButton);
    txEdit()->selectAll();
    // The typed text is stored as it is while typing: "445.5".
    QTest::keyClicks(txEdit(), "445.5");
    EXPECT_EQ(field(2, F::txFrequency), "445.5");
    // Leaving channel 2 rewrites its transmit frequency with five decimals, and the current row
    // follows the spin box.
    channelNumber()->setValue(3);
    EXPECT_EQ(field(2, F::txFrequency), "445.50000");
    EXPECT_EQ(plug.channels.currentRow(), 3);
    EXPECT_EQ(rxEdit()->text(), "450.00000");

    plug.channels.setField(3, F::txFrequency, ""); // an erased transmit frequency stays empty
    channelNumber()->setValue(4);
    EXPECT_EQ(field(3, F::txFrequency), "");
}

TEST_F(SingleChannel, AliasIsUpperCasedAndShownInTheGrid) {
    makeChannel(2, "440.00000");
    openOn(2);
    // Letters are upper-cased, '#' and '!' are dropped and '-' is kept, so "ch#-1!" becomes
    // "CH-1".
    focusAndType(aliasEdit(), "ch#-1!");
    EXPECT_EQ(aliasEdit()->text(), "CH-1");
    EXPECT_EQ(field(2, F::alias), "CH-1");
    EXPECT_EQ(grid().cells(10, 2), "CH-1");
    // Typing in the alias edit moves the current column to 10, the alias column.
    EXPECT_EQ(plug.channels.currentColumn(), 10);
}

TEST_F(SingleChannel, EnteringAnEditFlipsNoToggleOfTheGrid) {
    makeChannel(2, "440.00000");
    click(5, 2); // grid on the power column: high -> low
    ASSERT_EQ(field(2, F::txPower), "低功率");
    showTab(kSingleTab);
    // Entering the edit moves the current column back to 1 without toggling the power again.
    QTest::mouseClick(rxEdit(), Qt::LeftButton);
    EXPECT_EQ(field(2, F::txPower), "低功率");
    EXPECT_EQ(plug.channels.currentColumn(), 1);
}

TEST_F(SingleChannel, AnUncompletedRowIsCompletedWhenThePageOpens) {
    click(1, 4);
    // On the grid, "4305" is clamped to the top of the 400-470 MHz band, 470.00000, and the row
    // stays incomplete, with no receive tone, until the page opens.
    type("4305");
    ASSERT_EQ(field(4, F::rxTone), "");
    showTab(kSingleTab);
    EXPECT_EQ(field(4, F::rxFrequency), "470.00000");
    EXPECT_EQ(field(4, F::rxToneIndex), "0");
    EXPECT_TRUE(box("scanAddCheck")->isEnabled());
}

TEST_F(SingleChannel, LanguageChangeKeepsListPositions) {
    makeChannel(2, "440.00000");
    openOn(2);
    list("txPowerList")->setCurrentIndex(0);
    // Changing value texts relabels the lists in place: the power list keeps index 0, and the
    // first entry of both tone lists, the grid's included, becomes the new off text.
    plug.texts.setValue(ValueText::lowPower, "Low");
    plug.texts.setValue(ValueText::off, "OFF");
    EXPECT_EQ(list("txPowerList")->currentIndex(), 0);
    EXPECT_EQ(list("txPowerList")->currentText(), "Low");
    EXPECT_EQ(list("rxToneList")->itemText(0), "OFF");
    EXPECT_EQ(find<QComboBox>("gridToneList")->itemText(0), "OFF");
}

} // namespace
} // namespace ktr::app::testing
