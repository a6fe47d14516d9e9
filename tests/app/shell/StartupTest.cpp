#include "MSComm.h"
#include "ShellFixture.h"
#include "shell/ShellOptions.h"
#include "shell/Skins.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QTabWidget>

namespace ktr::app::testing {
namespace {

using Startup = ShellFixture;

// The check marks of one menu group, in menu order.
std::vector<bool> marks(std::span<QAction* const> group) {
    std::vector<bool> checked;
    for (const QAction* action : group)
        checked.push_back(action->isChecked());
    return checked;
}

TEST_F(Startup, WithoutConfigurationTheDefaultsAreMarkedAndWrittenBack) {
    start();
    const MainMenus& m = form->menus();
    EXPECT_EQ(marks(m.ports), (std::vector<bool>{true, false, false, false}));
    EXPECT_EQ(marks(m.modes), (std::vector<bool>{false, true}));
    EXPECT_EQ(marks(m.skins), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(marks(m.languages), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(form->MSComm1().commPort(), 1);
    EXPECT_EQ(qApp->styleSheet(), skinStyleSheet(1));
    // Empty band lists select nothing, so nothing has recomputed the title.
    EXPECT_EQ(form->windowTitle(), "WL3452");
    for (const BandField f :
         {BandField::band1Rx, BandField::band1Tx, BandField::band2Rx, BandField::band2Tx})
        EXPECT_TRUE(codeplug().settings.bandList(f).items.empty());

    exitProgram();
    const AppConfig stored = storedConfig();
    EXPECT_EQ(stored.com, 1);
    EXPECT_EQ(stored.commode, 13);
    EXPECT_EQ(stored.skin, 1);
    EXPECT_EQ(stored.lang, 1);
    EXPECT_EQ(stored.bands[0].selected, -1);
}

TEST_F(Startup, AStoredConfigurationIsReplayed) {
    writeConfig({"[open]", "com=3", "commode=12", "skin=2", "lang=0", "[list1_rx]", "listcount=2",
                 "combo0=400-470MHz", "combo1=136-174MHz", "listnow=1", "[serial]",
                 "com3=/dev/ttyS7"});
    start();
    const MainMenus& m = form->menus();
    EXPECT_EQ(marks(m.ports), (std::vector<bool>{false, false, true, false}));
    EXPECT_EQ(marks(m.modes), (std::vector<bool>{true, false}));
    EXPECT_EQ(marks(m.skins), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(marks(m.languages), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(form->MSComm1().commPort(), 3);
    EXPECT_EQ(form->MSComm1().device(), "/dev/ttyS7");
    EXPECT_EQ(qApp->styleSheet(), skinStyleSheet(2));
    EXPECT_EQ(codeplug().settings.bandRange(BandField::band1Rx), "136-174MHz");
    EXPECT_EQ(form->windowTitle(), "KTR640    [136-174MHz]");

    exitProgram();
    const AppConfig stored = storedConfig();
    EXPECT_EQ(stored.com, 3);
    EXPECT_EQ(stored.commode, 12);
    EXPECT_EQ(stored.skin, 2);
    EXPECT_EQ(stored.lang, 0);
    EXPECT_EQ(stored.bands[0].items, (std::vector<std::string>{"400-470MHz", "136-174MHz"}));
    EXPECT_EQ(stored.bands[0].selected, 1);
    EXPECT_EQ(stored.portDevices[2], "/dev/ttyS7");
}

TEST_F(Startup, StoredValuesThatNameNoMenuItemFallBackToTheDefaultsAndAreWrittenBackSo) {
    writeConfig({"[open]", "com=7", "commode=5", "skin=9", "lang=4"});
    start();
    const MainMenus& m = form->menus();
    EXPECT_EQ(marks(m.ports), (std::vector<bool>{true, false, false, false}));
    EXPECT_EQ(marks(m.modes), (std::vector<bool>{false, true}));
    EXPECT_EQ(marks(m.skins), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(marks(m.languages), (std::vector<bool>{false, false, false}));

    exitProgram();
    const AppConfig stored = storedConfig();
    EXPECT_EQ(stored.com, 1);
    EXPECT_EQ(stored.commode, 13);
    EXPECT_EQ(stored.skin, 1);
    EXPECT_EQ(stored.lang, 0);
}

TEST_F(Startup, MenuChoicesMoveTheCheckMarksAndAreSavedAtExit) {
    start();
    const MainMenus& m = form->menus();
    m.ports[2]->trigger();
    m.skins[2]->trigger();
    m.languages[1]->trigger(); // no pack in the directory: texts stay, the choice is kept
    m.ports[2]->trigger();     // choosing the marked item again keeps its mark
    EXPECT_EQ(marks(m.ports), (std::vector<bool>{false, false, true, false}));
    EXPECT_EQ(marks(m.skins), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(marks(m.languages), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(form->MSComm1().commPort(), 3);
    EXPECT_EQ(qApp->styleSheet(), skinStyleSheet(3));
    EXPECT_EQ(m.file->title(), QString::fromUtf8("文件(&F)"));

    exitProgram();
    const AppConfig stored = storedConfig();
    EXPECT_EQ(stored.com, 3);
    EXPECT_EQ(stored.skin, 3);
    EXPECT_EQ(stored.lang, 2);
}

TEST_F(Startup, SingleHeadHidesTheVoxGroupAndSwitchesChannelVoxOff) {
    writeConfig({"[open]", "commode=12"});
    start();
    form->pageControl()->setCurrentIndex(kFunctionOptionsPage);
    EXPECT_FALSE(control<QWidget>("bsSkinPanel7")->isVisible());
    EXPECT_EQ(form->options().commMode(), CommMode::SingleHead);
    EXPECT_FALSE(form->findChild<QMenu*>(QStringLiteral("N11"))->menuAction()->isVisible());
}

TEST_F(Startup, TheModeCommandsSwitchVoxOffAndToggleTheVoxGroup) {
    start();
    Codeplug& plug = codeplug();
    for (int row : {1, 128}) {
        plug.channels.setField(row, ChannelField::rxFrequency, "435.12500");
        plug.channels.applyNewChannelValues(row);
        plug.channels.setField(row, ChannelField::vox, plug.texts.onText());
    }
    form->pageControl()->setCurrentIndex(kFunctionOptionsPage);
    auto* voxGroup = control<QWidget>("bsSkinPanel7");
    ASSERT_TRUE(voxGroup->isVisible());

    form->menus().modes[0]->trigger(); // N12, single-head
    EXPECT_FALSE(voxGroup->isVisible());
    EXPECT_EQ(marks(form->menus().modes), (std::vector<bool>{true, false}));
    for (int row : {1, 128})
        EXPECT_EQ(plug.channels.field(row, ChannelField::vox), plug.texts.offText()) << row;

    form->menus().modes[1]->trigger(); // N13, dual-head
    EXPECT_TRUE(voxGroup->isVisible());
    EXPECT_EQ(marks(form->menus().modes), (std::vector<bool>{false, true}));
    EXPECT_EQ(plug.channels.field(1, ChannelField::vox), plug.texts.offText()) << "stays off";
    exitProgram();
    EXPECT_EQ(storedConfig().commode, 13);
}

TEST_F(Startup, TheShowStepPreparesTheCallListLinkColumnAndFirstPage) {
    start();
    EXPECT_EQ(form->pageControl()->currentIndex(), kChannelEditPage);
    EXPECT_EQ(codeplug().channels.cell(ChannelStore::Visible, ChannelTable::kLinkColumn, 1), ">>");
    EXPECT_EQ(codeplug().channels.cell(ChannelStore::Visible, ChannelTable::kLinkColumn, 128),
              ">>");
    EXPECT_EQ(codeplug().settings.text(callListEntry(0)), "1000");
    EXPECT_EQ(codeplug().settings.text(Setting::pttIdBeginCode), "84212");
    EXPECT_EQ(codeplug().settings.text(Setting::pttIdEndCode), "84212");
}

// A directory in the file's place can neither be read nor written, whoever runs the test; a
// fifo or a device would be refused alike, without waiting for it.
TEST_F(Startup, AConfigurationThatCannotBeReadOrWrittenIsReported) {
    const QString ini = path(QStringLiteral("myini.ini"));
    ASSERT_TRUE(QDir().mkdir(ini));
    QString shown;
    const auto take = [&shown](QMessageBox& box) {
        shown = box.text();
        box.accept();
    };
    onNextModal<QMessageBox>(take);
    start();
    EXPECT_EQ(shown, "Cannot read " + ini + ": it is not a regular file");
    EXPECT_EQ(marks(form->menus().modes), (std::vector<bool>{false, true})) << "the defaults";
    onNextModal<QMessageBox>(take);
    exitProgram();
    EXPECT_EQ(shown, "Unable to write to " + ini);
}

} // namespace
} // namespace ktr::app::testing
