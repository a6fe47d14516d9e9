/*
 * Tests how the main window starts from myini.ini and writes it back at exit. It checks the check
 * marks for port, head mode, skin and language, the serial link's port and device, and the skin
 * palette, band list and title. It also checks the pages built after the first frame, and the
 * reports shown when the configuration or a language pack is not a regular file. Most tests write
 * a configuration or none, start through the fixture, and read the stored configuration after
 * exitProgram destroys the window, which is when the file is written.
 */
#include "ShellFixture.h"
#include "app/common/QtText.h"
#include "app/settings/DtmfPage.h"
#include "app/shell/ShellOptions.h"
#include "app/shell/Skins.h"
#include "core/files/ChannelFile.h"
#include "core/i18n/TextCatalog.h"
#include "core/util/TextFormat.h"
#include "serial/SerialLink.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <iostream>
#include <sstream>
#include <sys/stat.h>

namespace ktr::app::testing {
namespace {

// The menu groups with check marks, in menu order.
constexpr std::array kPorts = {"port1Item", "port2Item", "port3Item", "port4Item"};
// Single head is stored as commode 12 and dual head as 13, the default.
constexpr std::array kModes = {"singleHeadItem", "dualHeadItem"};
// Stored skin n marks item n-1 and selects skinPalette(n): skin=2 marks the steel item.
constexpr std::array kSkins = {"blueSkinItem", "steelSkinItem", "coffeeSkinItem"};
// Stored lang n marks item n-1: the default lang=1 marks the first item and englishItem stores 2.
// lang=0 marks no item.
constexpr std::array kLanguages = {"simplifiedChineseItem", "englishItem",
                                   "traditionalChineseItem"};

class Startup : public ShellFixture {
protected:
    // The check marks of one menu group, in menu order.
    template <std::size_t N> std::vector<bool> marks(const std::array<const char*, N>& group) {
        // Reads each action's isChecked in the group's order, so expected vectors follow menu
        // order.
        std::vector<bool> checked;
        for (const char* item : group)
            checked.push_back(action(item)->isChecked());
        return checked;
    }
};

TEST_F(Startup, WithoutConfigurationTheDefaultsAreMarkedAndWrittenBack) {
    start();
    // With no myini.ini: COM 1, dual head, skin 1 and lang 1.
    EXPECT_EQ(marks(kPorts), (std::vector<bool>{true, false, false, false}));
    EXPECT_EQ(marks(kModes), (std::vector<bool>{false, true}));
    EXPECT_EQ(marks(kSkins), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(marks(kLanguages), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(control<SerialLink>("serialLink")->commPort(), 1);
    EXPECT_EQ(QApplication::palette().color(QPalette::Window),
              skinPalette(1).color(QPalette::Window));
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
    // The first band list is empty, so its selection is stored as -1.
    EXPECT_EQ(stored.bands[0].selected, -1);
}

TEST_F(Startup, AStoredConfigurationIsReplayed) {
    // listnow=1 selects the second item of the first receive list, so the band range and the title
    // show 136-174MHz, not the first item.
    writeConfig({"[open]", "com=3", "commode=12", "skin=2", "lang=0", "[list1_rx]", "listcount=2",
                 "combo0=400-470MHz", "combo1=136-174MHz", "listnow=1", "[serial]",
                 "com3=/dev/ttyS7"});
    start();
    EXPECT_EQ(marks(kPorts), (std::vector<bool>{false, false, true, false}));
    EXPECT_EQ(marks(kModes), (std::vector<bool>{true, false}));
    EXPECT_EQ(marks(kSkins), (std::vector<bool>{false, true, false}));
    // lang=0 names no item, so no language is marked, and 0 is written back as it was.
    EXPECT_EQ(marks(kLanguages), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(control<SerialLink>("serialLink")->commPort(), 3);
    EXPECT_EQ(control<SerialLink>("serialLink")->device(), "/dev/ttyS7");
    EXPECT_EQ(QApplication::palette().color(QPalette::Window),
              skinPalette(2).color(QPalette::Window));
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
    // com 7 and skin 9 fall back to 1, and commode 5 to 13. lang 4 leaves no language marked and
    // is stored as 0, not 1.
    writeConfig({"[open]", "com=7", "commode=5", "skin=9", "lang=4"});
    start();
    EXPECT_EQ(marks(kPorts), (std::vector<bool>{true, false, false, false}));
    EXPECT_EQ(marks(kModes), (std::vector<bool>{false, true}));
    EXPECT_EQ(marks(kSkins), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(marks(kLanguages), (std::vector<bool>{false, false, false}));

    exitProgram();
    const AppConfig stored = storedConfig();
    EXPECT_EQ(stored.com, 1);
    EXPECT_EQ(stored.commode, 13);
    EXPECT_EQ(stored.skin, 1);
    EXPECT_EQ(stored.lang, 0);
}

TEST_F(Startup, MenuChoicesMoveTheCheckMarksAndAreSavedAtExit) {
    start();
    action(kPorts[2])->trigger();
    action(kSkins[2])->trigger();
    action(kLanguages[1])->trigger(); // no pack in the directory: texts stay, the choice is kept
    action(kPorts[2])->trigger();     // choosing the marked item again keeps its mark
    EXPECT_EQ(marks(kPorts), (std::vector<bool>{false, false, true, false}));
    EXPECT_EQ(marks(kSkins), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(marks(kLanguages), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(control<SerialLink>("serialLink")->commPort(), 3);
    EXPECT_EQ(QApplication::palette().color(QPalette::Window),
              skinPalette(3).color(QPalette::Window));
    EXPECT_EQ(control<QMenu>("fileMenu")->title(), QString::fromUtf8("文件(&F)"));

    exitProgram();
    const AppConfig stored = storedConfig();
    EXPECT_EQ(stored.com, 3);
    EXPECT_EQ(stored.skin, 3);
    // englishItem, the second language, is stored as 2.
    EXPECT_EQ(stored.lang, 2);
}

TEST_F(Startup, SingleHeadHidesTheVoxGroupAndSwitchesChannelVoxOff) {
    // commode=12 alone starts in single-head mode, which also hides the cable menu's action.
    writeConfig({"[open]", "commode=12"});
    start();
    pageControl()->setCurrentIndex(kFunctionOptionsPage);
    EXPECT_FALSE(control<QWidget>("voxPanel")->isVisible());
    EXPECT_EQ(form->findChild<ShellOptions*>()->commMode(), CommMode::SingleHead);
    EXPECT_FALSE(form->findChild<QMenu*>(QStringLiteral("cableMenu"))->menuAction()->isVisible());
}

TEST_F(Startup, TheModeCommandsSwitchVoxOffAndToggleTheVoxGroup) {
    start();
    Codeplug& plug = codeplug();
    // Channels 1 and 128 get a frequency, the new-channel values and VOX on, so the switch to
    // single head has something to turn off.
    for (int row : {1, 128}) {
        plug.channels.setField(row, ChannelField::rxFrequency, "435.12500");
        plug.channels.applyNewChannelValues(row);
        plug.channels.setField(row, ChannelField::vox, plug.texts.onText());
    }
    pageControl()->setCurrentIndex(kFunctionOptionsPage);
    auto* voxGroup = control<QWidget>("voxPanel");
    ASSERT_TRUE(voxGroup->isVisible());

    action("singleHeadItem")->trigger(); // single-head
    EXPECT_FALSE(voxGroup->isVisible());
    EXPECT_EQ(marks(kModes), (std::vector<bool>{true, false}));
    for (int row : {1, 128})
        EXPECT_EQ(plug.channels.field(row, ChannelField::vox), plug.texts.offText()) << row;

    action("dualHeadItem")->trigger(); // dual-head
    EXPECT_TRUE(voxGroup->isVisible());
    EXPECT_EQ(marks(kModes), (std::vector<bool>{false, true}));
    // Back in dual head the group shows again, but VOX is not switched back on for any channel.
    EXPECT_EQ(plug.channels.field(1, ChannelField::vox), plug.texts.offText()) << "stays off";
    exitProgram();
    // The mode last chosen, dual head, is what gets stored.
    EXPECT_EQ(storedConfig().commode, 13);
}

TEST_F(Startup, TheShowStepPreparesTheCallListLinkColumnAndFirstPage) {
    start();
    EXPECT_EQ(pageControl()->currentIndex(), kChannelEditPage);
    // The link column shows ">>" in rows 1 and 128. Call list entry 0 becomes "1000" and both PTT
    // ID codes become "84212"; the show step puts in these start-up texts.
    EXPECT_EQ(codeplug().channels.cell(ChannelStore::Visible, ChannelTable::kLinkColumn, 1), ">>");
    EXPECT_EQ(codeplug().channels.cell(ChannelStore::Visible, ChannelTable::kLinkColumn, 128),
              ">>");
    EXPECT_EQ(codeplug().settings.text(callListEntry(0)), "1000");
    EXPECT_EQ(codeplug().settings.text(Setting::pttIdBeginCode), "84212");
    EXPECT_EQ(codeplug().settings.text(Setting::pttIdEndCode), "84212");
}

// The pages behind the channel page wait for the first frame, under their captions. Then each
// is in its tab, in the interface language, and building them is no edit.
TEST_F(Startup, ThePagesBehindTheFirstAreBuiltOnceTheFirstFrameIsOut) {
    ASSERT_NO_FATAL_FAILURE(copyLanguagePacks());
    writeConfig({"[open]", "lang=2"});
    // The window is created and shown without start(), so the state before the first frame is
    // exposed can be checked.
    form = std::make_unique<MainWindow>(dir.path());
    form->show();
    QTabWidget* tabs = pageControl();
    // All six tabs exist before the first frame, and the Side Keys caption is already English
    // because lang=2 and the packs were copied. The DTMF page itself is not built yet.
    ASSERT_EQ(tabs->count(), 6);
    EXPECT_EQ(form->findChild<DtmfPage*>(), nullptr) << "built before the first frame";
    EXPECT_EQ(tabs->tabText(kSideKeysPage), "Side Keys");

    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    QCoreApplication::processEvents();
    // Object names in tab order, indexed by tab position.
    const char* pages[] = {"channelEditPage",   "functionOptionsPage", "dtmfPage",
                           "singleChannelPage", "sideKeysPage",        "bandsPage"};
    for (int i = 0; i < tabs->count(); ++i) {
        EXPECT_NE(qobject_cast<MainPage*>(tabs->widget(i)), nullptr) << pages[i];
        EXPECT_EQ(tabs->widget(i)->objectName(), pages[i]);
    }
    EXPECT_EQ(tabs->currentIndex(), kChannelEditPage);
    EXPECT_EQ(tabs->tabText(kSideKeysPage), "Side Keys");
    EXPECT_EQ(control<QLabel>("channelNumberLabel")->text(), "Channel");
    auto* dtmfTabs = control<QTabWidget>("dtmfTabs");
    EXPECT_EQ(dtmfTabs->tabText(0), "System");
    // Undo is disabled and the history still matches the saved state, so building the pages
    // recorded no edit.
    EXPECT_FALSE(action("undoItem")->isEnabled());
    EXPECT_TRUE(form->history().matchesSaved());
}

// A page asked for before the first frame is built at once, and a file opened meanwhile (a
// file named on the command line) keeps what it holds where the show step puts start-up
// texts.
TEST_F(Startup, APageAskedForEarlyIsBuiltThenAndAFileOpenedEarlyKeepsItsCallList) {
    // These values differ from the show step's "1000" and "84212", so the check after the first
    // frame tells whether the file's values were kept.
    Codeplug saved;
    saved.settings.setText(callListEntry(0), "555");
    saved.settings.setText(Setting::pttIdBeginCode, "123");
    channelfile::save(nativePath(path(QStringLiteral("dtmf.vkx"))), saved);
    form = std::make_unique<MainWindow>(dir.path());
    form->show();
    // Opened before the first frame, as a file named on the command line is. Asking for the DTMF
    // page next builds it at once.
    form->openFile(path(QStringLiteral("dtmf.vkx")));
    pageControl()->setCurrentIndex(kDtmfPage);
    EXPECT_NE(qobject_cast<DtmfPage*>(pageControl()->currentWidget()), nullptr);
    EXPECT_EQ(pageControl()->currentIndex(), kDtmfPage);

    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    QCoreApplication::processEvents();
    // After the show step the file's values are still there, and there is a single DtmfPage, so
    // the early page was not built twice.
    EXPECT_EQ(codeplug().settings.text(callListEntry(0)), "555");
    EXPECT_EQ(codeplug().settings.text(Setting::pttIdBeginCode), "123");
    EXPECT_EQ(control<QLineEdit>("pttIdBeginEdit")->text(), "123");
    EXPECT_EQ(form->findChildren<DtmfPage*>().size(), 1);
    EXPECT_EQ(pageControl()->currentIndex(), kDtmfPage);
}

// A directory in the file's place can neither be read nor written, whoever runs the test; a
// fifo or a device would be refused alike, without waiting for it.
TEST_F(Startup, AConfigurationThatCannotBeReadOrWrittenIsReported) {
    const QString ini = path(QStringLiteral("myini.ini"));
    // A directory at myini.ini's path makes both the load at start-up and the save at exit fail.
    ASSERT_TRUE(QDir().mkdir(ini));
    QString shown;
    // Records the box's text and accepts it, ending its modal loop. The same handler serves the
    // report at start-up and the one at exit.
    const auto take = [&shown](QMessageBox& box) {
        shown = box.text();
        box.accept();
    };
    onNextModal<QMessageBox>(take);
    start();
    EXPECT_EQ(shown.toStdString(),
              formatText(builtInText(TextId::fileNotRegular), {ini.toStdString()}));
    // After the failed read, the defaults apply.
    EXPECT_EQ(marks(kModes), (std::vector<bool>{false, true})) << "the defaults";
    onNextModal<QMessageBox>(take);
    exitProgram();
    EXPECT_EQ(shown, "Unable to write to " + ini);
}

// Closed by a signal (the session ending), the window may have nobody to close a message:
// what cannot be written goes to standard error, and the program ends.
TEST_F(Startup, AtASignalAConfigurationThatCannotBeWrittenIsReportedOnStandardError) {
    const QString ini = path(QStringLiteral("myini.ini"));
    ASSERT_TRUE(QDir().mkdir(ini));
    onNextModal<QMessageBox>([](QMessageBox& box) { box.accept(); }); // the one at start-up
    start();
    bool boxShown = false;
    QTimer watch;
    // Closes any modal window that shows during the signal close and notes it; none is expected,
    // as the message must go to standard error instead.
    QObject::connect(&watch, &QTimer::timeout, [&boxShown] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            boxShown = true;
            modal->close();
        }
    });
    watch.start(10);
    std::ostringstream said;
    // std::cerr is sent to said for the close and restored before the checks, so later output
    // reaches the real standard error.
    std::streambuf* const stderrBuffer = std::cerr.rdbuf(said.rdbuf());
    // closeForSignal only prepares the close; the write and its report happen when exitProgram
    // destroys the window.
    form->closeForSignal();
    exitProgram();
    std::cerr.rdbuf(stderrBuffer);
    EXPECT_FALSE(boxShown);
    EXPECT_EQ(said.str(), "ktr640: Unable to write to " + ini.toStdString() + "\n");
}

// A pack that is no regular file would hold the program up for ever: it is reported instead,
// in the language in use, and nothing changes.
TEST_F(Startup, ALanguagePackThatCannotBeReadIsReportedAndChangesNothing) {
    const QString pack = path(QStringLiteral("english.lang"));
    // A fifo at the pack's path; mkfifo returns 0 on success. Reading a fifo would block until a
    // writer opens it.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pack).constData(), 0600), 0);
    start();
    // The off text is captured before the choice, to show the texts did not change.
    const std::string off = codeplug().texts.offText();
    QString shown;
    onNextModal<QMessageBox>([&shown](QMessageBox& box) {
        shown = box.text();
        box.accept();
    });
    // The report is the built-in fileNotRegular text with the pack's path; it appears while the
    // menu action is still running, so the handler is set up first.
    action("englishItem")->trigger();
    EXPECT_EQ(shown.toStdString(),
              formatText(builtInText(TextId::fileNotRegular), {pack.toStdString()}));
    EXPECT_EQ(codeplug().texts.offText(), off);
    EXPECT_TRUE(action("englishItem")->isChecked()) << "the choice itself is kept";
}

} // namespace
} // namespace ktr::app::testing
