/*
 * Checks the side-key page and the band page against one Codeplug's settings. Each test builds a
 * Codeplug and a page on it, then finds controls by objectName. It then either drives them by
 * keyboard or changes the model directly and reads the lists back. Side-key lists must stay tied
 * to one stored index per key, even when a language pack replaces their entries. Band lists must
 * follow selectOrAddBand and setBandList, and write a picked range back through bandChanged.
 * Keyboard tests first make the page the active window, so that key clicks reach the focused list.
 */
#include "app/settings/BandPage.h"
#include "app/settings/RadioPicture.h"
#include "app/settings/SettingsPageTestSupport.h"
#include "app/settings/SideKeysPage.h"
#include "core/model/Codeplug.h"

#include <QLabel>
#include <array>

namespace ktr::app {
namespace {

using test::choose;
using test::find;
using test::itemsOf;

// Top to bottom: P1..P5.
constexpr std::array kKeyLists = {"sideKeyP1List", "sideKeyP2List", "sideKeyP3List",
                                  "sideKeyP4List", "sideKeyP5List"};

// Members are built in declaration order: the codeplug exists before the page takes it, and before
// settings is bound to its settings member.
class SideKeys : public ::testing::Test {
protected:
    Codeplug codeplug;
    SideKeysPage page{codeplug};
    RadioSettings& settings = codeplug.settings;

    // Keys count from 1 as printed on the radio. Key 3 maps to kKeyLists[2], "sideKeyP3List", and
    // find throws if the page lacks that control.
    QComboBox& list(int key) { return find<QComboBox>(page, kKeyLists[std::size_t(key - 1)]); }
};

TEST_F(SideKeys, ShowsBuiltInListsAndStartUpFunctions) {
    EXPECT_EQ(page.objectName(), "sideKeysPage");
    EXPECT_NO_THROW(find<QWidget>(page, "sideKeysGroup"));
    // P2 carries one more built-in entry than the other four keys: 8 against 7.
    EXPECT_EQ(list(2).count(), 8);
    for (int key : {1, 3, 4, 5})
        EXPECT_EQ(list(key).count(), 7) << key;
    EXPECT_EQ(list(1).currentText(), "FM");
    EXPECT_EQ(list(2).currentText(), "呼叫键");
    EXPECT_EQ(list(3).currentText(), "DTFM");
    EXPECT_EQ(list(4).currentText(), "呼叫键");
    EXPECT_EQ(list(5).currentText(), "LED");
    EXPECT_EQ(list(3).itemText(3), "监听");
}

TEST_F(SideKeys, ChoosingAFunctionStoresItsIndexAndNewResetsOnlyP2) {
    test::showActive(page);
    // From Home, six Down presses land on index 6, and that index is what the settings then hold
    // for key 4.
    choose(list(4), 6);
    EXPECT_EQ(settings.value(sideKey(4)), 6);
    // The lists must follow resetToNew: P2 moves to its new-codeplug entry, while P4 keeps the
    // index chosen above.
    settings.resetToNew();
    EXPECT_EQ(list(2).currentText(), "LED");
    EXPECT_EQ(list(4).currentIndex(), 6);
}

TEST_F(SideKeys, RebuiltListsKeepEachKeysIndex) {
    // Index 3 is stored before the pack's options replace every list. The rebuilt P3 list must
    // therefore select the fourth pack entry, SCAN, by index rather than by text.
    settings.setValue(sideKey(3), 3);
    const std::vector<std::string> packList = {"FM",   "LED",   "DTMF",   "SCAN",
                                               "Call", "Alarm", "1750Hz", "Light"};
    for (int key = 1; key <= 5; ++key)
        codeplug.texts.setOptions(sideKey(key), packList);
    for (int key = 1; key <= 5; ++key) {
        EXPECT_EQ(list(key).count(), 8) << key;
        EXPECT_EQ(list(key).currentIndex(), settings.value(sideKey(key))) << key;
    }
    EXPECT_EQ(list(3).currentText(), "SCAN");
    EXPECT_EQ(settings.value(sideKey(3)), 3);
}

TEST_F(SideKeys, TabOrderIsP1P3P4P5P2) {
    test::showActive(page);
    // The loop checks the focus before each Tab, so it starts with P1 focused and expects the
    // order P1, P3, P4, P5, P2.
    list(1).setFocus(Qt::TabFocusReason);
    for (int key : {1, 3, 4, 5, 2}) {
        EXPECT_EQ(QApplication::focusWidget(), &list(key)) << key;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
}

TEST_F(SideKeys, RadioPictureKeepsItsProportionsInsideItsArea) {
    // At 798 by 480 the picture must fit a 305 by 457 area, and heightForWidth must keep that
    // ratio. grab shows that it paints at that size.
    page.resize(798, 480);
    page.show();
    auto& picture = find<RadioPicture>(page, "radioPicture");
    EXPECT_LE(picture.width(), 305);
    EXPECT_LE(picture.height(), 457);
    EXPECT_EQ(picture.heightForWidth(305), 457);
    EXPECT_FALSE(picture.grab().isNull());
}

// There is no page member, so each test builds its BandPage itself. This lets a test set a band
// list before the page first reads it.
class BandRanges : public ::testing::Test {
protected:
    Codeplug codeplug;
    RadioSettings& settings = codeplug.settings;
};

TEST_F(BandRanges, ListsStartEmptyAndFollowSelectOrAddBand) {
    BandPage page(codeplug);
    EXPECT_EQ(page.objectName(), "bandsPage");
    for (const char* name : {"band1RxLabel", "band1TxLabel", "band2RxLabel", "band2TxLabel"})
        EXPECT_NO_THROW(find<QLabel>(page, name)) << name;
    for (const char* name : {"bandsGroup", "band1Group", "band2Group"})
        EXPECT_NO_THROW(find<QWidget>(page, name)) << name;
    auto& band1Rx = find<QComboBox>(page, "band1RxList");
    EXPECT_EQ(band1Rx.count(), 0);
    EXPECT_EQ(band1Rx.currentText(), "");

    // A range not yet listed is appended and selected. One already listed is only selected, so the
    // third call keeps two entries and moves the current index back to 0.
    settings.selectOrAddBand(BandField::band1Rx, "400-470MHz");
    settings.selectOrAddBand(BandField::band1Rx, "136-174MHz");
    EXPECT_EQ(itemsOf(band1Rx), QStringList({"400-470MHz", "136-174MHz"}));
    EXPECT_EQ(band1Rx.currentText(), "136-174MHz");
    settings.selectOrAddBand(BandField::band1Rx, "400-470MHz");
    EXPECT_EQ(band1Rx.currentIndex(), 0);
    EXPECT_EQ(find<QComboBox>(page, "band2TxList").count(), 0);
}

TEST_F(BandRanges, PickingARangeSelectsItInTheModel) {
    // The list and its selected index are set before the page exists, so the page must pick them
    // up when it is built.
    settings.setBandList(BandField::band2Tx, {{"400-470MHz", "350-390MHz"}, 0});
    BandPage page(codeplug);
    auto& band2Tx = find<QComboBox>(page, "band2TxList");
    EXPECT_EQ(band2Tx.currentText(), "400-470MHz");
    EXPECT_FALSE(band2Tx.isEditable());

    int reported = 0;
    // Only band2Tx notices are counted, so one keyboard pick must produce exactly one.
    ScopedConnection listener(settings.bandChanged, [&](BandField f) {
        if (f == BandField::band2Tx)
            ++reported;
    });
    test::showActive(page);
    choose(band2Tx, 1);
    EXPECT_EQ(settings.bandRange(BandField::band2Tx), "350-390MHz");
    EXPECT_EQ(reported, 1);
}

} // namespace
} // namespace ktr::app
