/*
 * Checks the main window's shell: menu captions, mnemonics and shortcuts, frame size, pages and
 * status line, window place kept in myini.ini and clamped to the screens, the title from the
 * band-1 receive range, the status line after a clamped frequency, the About box, the help manual
 * (finding it, showing it in its own window, Ctrl+F) and the skins. The window tests go through
 * the ShellFixture helpers: start() opens the program, exitProgram() closes it and storedConfig()
 * and writeConfig() read and write its configuration in the test folder. Some tests need no window
 * and call the shell functions directly.
 */
#include "ShellFixture.h"
#include "app/editor/ChannelEditPage.h"
#include "app/shell/AboutDialog.h"
#include "app/shell/HelpManual.h"
#include "app/shell/HelpWindow.h"
#include "app/shell/ProgramFiles.h"
#include "app/shell/ShellOptions.h"
#include "app/shell/Skins.h"
#include "app/shell/TrayIcon.h"
#include "app/shell/WindowCaption.h"
#include "app/widgets/TextGrid.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>
#include <QTextCursor>
#include <QToolButton>
#include <set>

namespace ktr::app::testing {
namespace {

using MainWindowParts = ShellFixture;

TEST_F(MainWindowParts, EveryMenuItemCarriesItsNameCaptionAndShortcut) {
    start();
    struct Item {
        const char* name;
        // An entry whose caption has no key of its own gets one: "(&X)" after Chinese text, "&"
        // before a Latin letter, as "DT&MF" and "&English" show.
        const char* caption; // an entry without a key has one added: "&" or "(&X)"
    };
    const Item items[] = {
        {"newItem", "新建(&N)"},
        {"openItem", "打开(&O)"},
        {"saveItem", "保存(&S)"},
        {"exitItem", "退出(&E)"},
        {"readItem", "频率读出(&R)"},
        {"writeItem", "频率写入(&W)"},
        {"channelEditItem", "信道编辑(&E)"},
        {"functionOptionsItem", "功能选项(&Y)"},
        {"dtmfItem", "DT&MF"},
        {"singleChannelItem", "信道(&S)"},
        {"sideKeysItem", "侧键设定(&K)"},
        {"bandsItem", "其它功能(&T)"},
        {"port1Item", "COM(&1)"},
        {"port4Item", "COM(&4)"},
        {"singleHeadItem", "单头通信(&S)"},
        {"dualHeadItem", "双头通信(&D)"},
        {"simplifiedChineseItem", "中文(&S)"},
        {"englishItem", "&English"},
        {"traditionalChineseItem", "中文(繁體)(&T)"},
        {"blueSkinItem", "蓝色一族(&B)"},
        {"steelSkinItem", "钢板(&S)"},
        {"coffeeSkinItem", "咖啡(&C)"},
        {"helpContentsItem", "帮助(&H)..."},
        {"aboutItem", "关于(&A)..."},
    };
    for (const Item& item : items) {
        // An entry missing by name stops the test here instead of crashing on the null pointer
        // below.
        const auto* action = control<QAction>(item.name);
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->text(), QString::fromUtf8(item.caption)) << item.name;
    }
    const Item menus[] = {{"fileMenu", "文件(&F)"},      {"editMenu", "编辑(&P)"},
                          {"optionsMenu", "选项(&O)"},   {"portMenu", "通信端口(&C)"},
                          {"cableMenu", "通信方式(&A)"}, {"languageMenu", "&Language"},
                          {"skinMenu", "皮肤(&S)"},      {"helpMenu", "帮助(&H)"}};
    for (const Item& item : menus) {
        const auto* menu = control<QMenu>(item.name);
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->title(), QString::fromUtf8(item.caption)) << item.name;
    }
    // Separators are looked up by objectName like any entry.
    for (const char* separator :
         {"exitSeparator", "transferSeparator", "channelPagesSeparator", "bandsSeparator"})
        EXPECT_TRUE(control<QAction>(separator)->isSeparator()) << separator;
    EXPECT_EQ(control<QAction>("readItem")->shortcut(), QKeySequence(QStringLiteral("Ctrl+R")));
    EXPECT_EQ(control<QAction>("writeItem")->shortcut(), QKeySequence(QStringLiteral("Ctrl+W")));
    // The cable menu exists, but its menu action stays hidden.
    EXPECT_FALSE(control<QMenu>("cableMenu")->menuAction()->isVisible());
}

TEST_F(MainWindowParts, FrameToolBarPagesAndStatusLine) {
    start();
    // The width is exactly the client width; the height is only bounded below.
    EXPECT_EQ(form->size().width(), MainWindow::kClientWidth);
    EXPECT_GE(form->size().height(), MainWindow::kClientHeight);
    // The minimum size equals the opening size, so the window can grow but not shrink below it.
    EXPECT_EQ(form->minimumSize(), form->size()) << "it opens at its smallest size";
    EXPECT_GT(form->maximumSize().height(), form->size().height()) << "resizable";

    const char* pages[] = {"channelEditPage",   "functionOptionsPage", "dtmfPage",
                           "singleChannelPage", "sideKeysPage",        "bandsPage"};
    const char* captions[] = {"信道编辑", "功能选项", "DTMF", "信道", "侧键设定", "其它功能"};
    QTabWidget* tabs = control<QTabWidget>("pageTabs");
    ASSERT_EQ(tabs->count(), std::ssize(pages));
    for (int i = 0; i < tabs->count(); ++i) {
        EXPECT_EQ(tabs->widget(i)->objectName(), pages[i]);
        EXPECT_EQ(tabs->tabText(i), QString::fromUtf8(captions[i]));
    }

    for (const char* button : {"newButton", "openButton", "saveButton"})
        EXPECT_FALSE(control<QToolButton>(button)->icon().isNull()) << button;
    EXPECT_EQ(control<QToolButton>("readButton")->text(), QString::fromUtf8("读频"));
    EXPECT_EQ(control<QToolButton>("writeButton")->text(), QString::fromUtf8("写频"));
    // Without a system tray the window could not come back from it.
    EXPECT_EQ(control<QToolButton>("toTrayButton")->isVisible(), TrayIcon::available());

    const QString status =
        form->statusBar()->findChild<QLabel*>(QStringLiteral("statusText"))->text();
    // The status text starts with exactly five spaces: the sixth character is not a space.
    EXPECT_TRUE(status.startsWith(QStringLiteral("     ")) && status.at(5) != ' ')
        << status.toStdString();
    EXPECT_TRUE(status.contains(QStringLiteral("VELDAN")));
    EXPECT_TRUE(status.contains(QString::fromUtf8("对讲机编程软件")));
}

// The window grows from its standard size, the channel grid with it, and opens where and as
// large as it was left; myini.ini keeps whatever else it holds.
TEST_F(MainWindowParts, TheWindowGrowsAndOpensWhereItWasLeft) {
    // A section of its own is put in first, to show that saving the window place keeps it.
    writeConfig({"[mine]", "kept=yes"});
    start();
    const QSize smallest = form->size();
    auto* grid = control<TextGrid>("channelGrid");
    // The count of rows the grid shows: the viewport's height over row 1's height.
    const int rowsShown = grid->viewport()->height() / grid->rowHeight(1);
    form->setGeometry(40, 30, 1100, smallest.height() + 400);
    QTest::qWait(0);
    // 400 more pixels of height give at least 19 more rows, which holds for rows up to 21 pixels
    // high.
    EXPECT_GE(grid->viewport()->height() / grid->rowHeight(1), rowsShown + 19);
    EXPECT_GE(grid->viewport()->width(), 1100 - 60);
    // A geometry smaller than the minimum is raised back to the opening size.
    form->setGeometry(40, 30, 100, 100);
    EXPECT_EQ(form->size(), smallest) << "never smaller than the standard size";
    // Grown again before exit, so the large place is the one stored.
    form->setGeometry(40, 30, 1100, smallest.height() + 400);
    exitProgram();

    const auto place = storedConfig().window;
    ASSERT_TRUE(place);
    EXPECT_EQ(*place, (WindowPlace{40, 30, 1100, smallest.height() + 400, false}));
    QFile ini(path(QStringLiteral("myini.ini")));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    const QByteArray bytes = ini.readAll();
    // The foreign section is kept first, with CRLF line ends, and the window section follows in
    // the same style.
    EXPECT_TRUE(bytes.startsWith("[mine]\r\nkept=yes\r\n")) << bytes.toStdString();
    EXPECT_TRUE(bytes.contains("[window]\r\nx=40\r\ny=30\r\nwidth=1100\r\n"));

    start();
    // As large as it was left, as far as the screens reach (the offscreen one is small).
    const QSize desktop = form->screen()->availableVirtualGeometry().size();
    // The stored size is first bounded by the desktop, then raised to the minimum: on a small
    // offscreen screen the minimum still wins over the desktop.
    EXPECT_EQ(form->geometry(), QRect(QPoint(40, 30), QSize(1100, smallest.height() + 400)
                                                          .boundedTo(desktop)
                                                          .expandedTo(form->minimumSize())));
    exitProgram();
    writeConfig({"[window]", "x=40", "y=30", "width=10", "height=10"});
    start();
    EXPECT_EQ(form->size(), smallest) << "a stored size below the smallest is raised to it";
    exitProgram();
    // The stored place is off every screen, so the window opens where a screen shows its centre.
    writeConfig({"[window]", "x=-9000", "y=-9000", "width=900", "height=700"});
    start();
    EXPECT_TRUE(form->screen()->availableGeometry().contains(form->geometry().center()))
        << "a place no screen shows any more is not kept";
}

// A size no screen has, as a hand-edited myini.ini may hold, is neither shown nor saved back.
TEST_F(MainWindowParts, AnAbsurdSizeIsClampedToTheScreens) {
    // 2147483647 is the largest int, a size no screen has.
    writeConfig({"[window]", "x=0", "y=0", "width=2147483647", "height=2147483647"});
    start();
    const QSize desktop = form->screen()->availableVirtualGeometry().size();
    // The largest allowed size is the desktop raised to the minimum, so a desktop smaller than the
    // window's minimum does not shrink it further.
    const QSize largest = desktop.expandedTo(form->minimumSize());
    EXPECT_LE(form->width(), largest.width());
    EXPECT_LE(form->height(), largest.height());
    exitProgram();
    const auto place = storedConfig().window;
    ASSERT_TRUE(place);
    // The size saved back on exit is clamped the same way.
    EXPECT_LE(place->width, largest.width());
    EXPECT_LE(place->height, largest.height());
}

TEST_F(MainWindowParts, PageItemsShowTheirPages) {
    start();
    const char* items[] = {"channelEditItem",   "functionOptionsItem", "dtmfItem",
                           "singleChannelItem", "sideKeysItem",        "bandsItem"}; // pages 0 to 5
    // Walks from the last page down so that each trigger moves to a page other than the one
    // before.
    for (int i = std::ssize(items) - 1; i >= 0; --i) {
        action(items[i])->trigger();
        EXPECT_EQ(pageControl()->currentIndex(), i);
    }
}

TEST_F(MainWindowParts, TheTitleFollowsTheBandOneReceiveRange) {
    start();
    Codeplug& plug = codeplug();
    plug.settings.selectOrAddBand(BandField::band1Tx, "400-470MHz");
    // A change to the band-1 transmit list leaves the title as it was.
    EXPECT_EQ(form->windowTitle(), "WL3452") << "the band-1 transmit list is not watched";
    plug.settings.selectOrAddBand(BandField::band2Rx, "136-174MHz");
    // A change to the band-2 receive list makes the title be composed again, and band 1 receive
    // has no range yet, so the brackets are empty.
    EXPECT_EQ(form->windowTitle(), "KTR640    []");
    plug.settings.selectOrAddBand(BandField::band1Rx, "400-470MHz");
    EXPECT_EQ(form->windowTitle(), "KTR640    [400-470MHz]");
    // The title is the model, four spaces and the band-1 receive range in brackets.
    EXPECT_EQ(WindowCaption::compose("136-174MHz"), "KTR640    [136-174MHz]");
}

// Typed entry clamps into the band as it always did; the status line says what it did.
TEST_F(MainWindowParts, TheStatusLineSaysWhereAClampedFrequencyWent) {
    start();
    codeplug().settings.selectOrAddBand(BandField::band1Rx, "400-470MHz");
    QApplication::setActiveWindow(form.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    auto* grid = control<TextGrid>("channelGrid");
    // The cell at column 1, row 2 is channel 2's receive frequency.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->cellRect(1, 2).center());
    // Each key goes to whatever has the focus, because the first digit opens an editor that takes
    // it; "\r" is the Enter that stores.
    for (const char key : std::string("480\r")) {
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : grid, key);
    }
    // 480 is above the 400-470MHz band, so the value is set to the band's top, 470.00000.
    EXPECT_EQ(codeplug().channels.field(2, ChannelField::rxFrequency), "470.00000");
    EXPECT_EQ(form->statusBar()->currentMessage(),
              QString::fromUtf8("480 高于频段范围，已设为 470.00000"));
}

TEST_F(MainWindowParts, AboutBoxShowsItsLinesAndCloses) {
    start();
    QStringList lines;
    QString caption;
    // The handler is registered before the trigger because the About box runs its own modal loop.
    onNextModal<AboutDialog>([&](AboutDialog& about) {
        caption = about.windowTitle();
        for (const char* name : {"titleLabel", "versionLabel", "noticeLabel", "makerLabel"})
            lines << about.findChild<QLabel*>(QLatin1String(name))->text();
        auto* ok = about.findChild<QPushButton*>(QStringLiteral("okButton"));
        EXPECT_EQ(ok->text(), "Ok");
        ok->click();
    });
    action("aboutItem")->trigger();
    // After Ok the dialog still exists as a child of the window, only hidden.
    EXPECT_FALSE((*control<AboutDialog>("AboutDialog")).isVisible());
    EXPECT_EQ(caption, QString::fromUtf8("关于..."));
    ASSERT_EQ(lines.size(), 4);
    EXPECT_TRUE(lines[1].contains(QStringLiteral("1.0"))) << lines[1].toStdString();
    EXPECT_TRUE((*control<AboutDialog>("AboutDialog")).windowFlags() & Qt::WindowStaysOnTopHint);
}

TEST_F(MainWindowParts, HelpFindsTheManualBesideTheProgram) {
    // An empty folder has no manual, so the path is empty.
    EXPECT_TRUE(manualPath({dir.path()}, 1).isEmpty());

    for (const char* name : {"KTR640.html", "KTR640_en.html", "KTR640_tw.html"}) {
        QFile file(path(QLatin1String(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // Built-in texts, Simplified Chinese, English, Traditional Chinese.
    const std::pair<int, const char*> chosen[] = {
        {0, "KTR640.html"}, {1, "KTR640.html"}, {2, "KTR640_en.html"}, {3, "KTR640_tw.html"}};
    // Language 0 (the built-in texts) and 1 (Simplified Chinese) share KTR640.html.
    for (const auto& [language, name] : chosen)
        EXPECT_EQ(manualPath({dir.path()}, language), path(QLatin1String(name))) << language;
    QFile::remove(path(QStringLiteral("KTR640_en.html")));
    QFile::remove(path(QStringLiteral("KTR640_tw.html")));
    // A language without its own manual falls back to KTR640.html.
    EXPECT_EQ(manualPath({dir.path()}, 2), path(QStringLiteral("KTR640.html")));
    EXPECT_EQ(manualPath({dir.path()}, 3), path(QStringLiteral("KTR640.html")));
}

// Help needs no launcher for HTML files: the manual opens in the program's own window, in the
// interface language, and a second Help brings the same window back.
TEST_F(MainWindowParts, HelpShowsTheManualInTheProgramsOwnWindow) {
    start();
    action("helpContentsItem")->trigger();
    // With no manual file, Help creates no window.
    EXPECT_EQ(form->findChild<HelpWindow*>(), nullptr) << "a missing manual is ignored";

    QFile file(path(QStringLiteral("KTR640.html")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<html><head><title>manual</title></head><body><h1 id=\"start\">开始</h1>"
               "<p>Read the radio with Ctrl+R.</p></body></html>");
    file.close();
    action("helpContentsItem")->trigger();
    auto* help = control<HelpWindow>("HelpWindow");
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->objectName(), "HelpWindow");
    EXPECT_EQ(help->windowTitle(), QString::fromUtf8("KTR640 用户手册"));
    auto* browser = help->findChild<QTextBrowser*>(QStringLiteral("helpBrowser"));
    ASSERT_NE(browser, nullptr);
    EXPECT_EQ(browser->source().toLocalFile(), path(QStringLiteral("KTR640.html")));
    EXPECT_TRUE(browser->toPlainText().contains(QStringLiteral("Read the radio with Ctrl+R.")));

    help->close();
    // A new title text for the second Help: the existing window is shown again, with the title as
    // the texts give it now.
    codeplug().texts.setText(TextId::helpWindowTitle, "KTR640 User Manual");
    action("helpContentsItem")->trigger();
    // The second Help reuses the one HelpWindow instead of making another.
    EXPECT_EQ(form->findChildren<HelpWindow*>().size(), 1);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->windowTitle(), "KTR640 User Manual");
}

// Help follows the language menu: the Traditional Chinese interface opens its own manual.
TEST_F(MainWindowParts, HelpOpensTheManualOfTheLanguageChosen) {
    for (const char* name : {"KTR640.html", "KTR640_en.html", "KTR640_tw.html"}) {
        QFile file(path(QLatin1String(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("<html><body><p>") + name + "</p></body></html>");
    }
    start();
    const std::pair<const char*, const char*> chosen[] = {
        {"traditionalChineseItem", "KTR640_tw.html"},
        {"englishItem", "KTR640_en.html"},
        {"simplifiedChineseItem", "KTR640.html"}};
    for (const auto& [item, manual] : chosen) {
        action(item)->trigger();
        action("helpContentsItem")->trigger();
        auto* browser = control<QTextBrowser>("helpBrowser");
        ASSERT_NE(browser, nullptr);
        EXPECT_EQ(browser->source().toLocalFile(), path(QLatin1String(manual))) << item;
        EXPECT_TRUE(browser->toPlainText().contains(QLatin1String(manual))) << item;
    }
}

// F1 opens the manual from anywhere in the window; Ctrl+F finds on its page, going round the
// end, and says when the page has no such text, in the interface language.
TEST_F(MainWindowParts, F1OpensTheManualAndCtrlFFindsOnItsPage) {
    // The English pack is needed later, when the language switch must put the find status into
    // English.
    ASSERT_NO_FATAL_FAILURE(copyLanguagePacks({"english"}));
    QFile file(path(QStringLiteral("KTR640.html")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<html><body><p>Read the radio.</p><p>Write the radio.</p></body></html>");
    file.close();
    start();
    EXPECT_EQ(action("helpContentsItem")->shortcut(), QKeySequence(Qt::Key_F1));
    QApplication::setActiveWindow(form.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    // F1 is sent to the current page, not to the window itself, to show it reaches Help from
    // inside the window.
    QTest::keyClick(pageControl()->currentWidget(), Qt::Key_F1);
    auto* help = form->findChild<HelpWindow*>(QStringLiteral("HelpWindow"));
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    QApplication::setActiveWindow(help);
    ASSERT_TRUE(QTest::qWaitForWindowActive(help));

    EXPECT_FALSE(help->findEdit()->isVisible());
    // The find bar is hidden until Ctrl+F shows it and focuses its edit.
    QTest::keyClick(help->browser(), Qt::Key_F, Qt::ControlModifier);
    ASSERT_TRUE(help->findEdit()->isVisible());
    EXPECT_TRUE(help->findEdit()->hasFocus());
    QTest::keyClicks(help->findEdit(), QStringLiteral("radio"));
    // The browser's current selection: its text and where it starts.
    const auto selection = [help] {
        const QTextCursor cursor = help->browser()->textCursor();
        return std::pair{cursor.selectedText(), cursor.selectionStart()};
    };
    const auto [first, firstAt] = selection();
    EXPECT_EQ(first, QStringLiteral("radio")) << "found as it is typed";
    QTest::keyClick(help->findEdit(), Qt::Key_Return);
    const auto [second, secondAt] = selection();
    EXPECT_EQ(second, QStringLiteral("radio"));
    EXPECT_GT(secondAt, firstAt) << "Enter: the next one";
    QTest::keyClick(help->findEdit(), Qt::Key_Return);
    // The page has two matches, so the second Enter goes round the end to the first and the status
    // says the search went on from the other end.
    EXPECT_EQ(selection().second, firstAt) << "round the end to the first again";
    EXPECT_EQ(help->findStatus()->text(), QString::fromUtf8("已从手册的另一端继续查找"));
    // From the first match, Shift+Enter goes round the start to the last, the second.
    QTest::keyClick(help->findEdit(), Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(selection().second, secondAt) << "Shift+Enter: the one before, round the start";

    // Switching to English puts the find status into English.
    action("englishItem")->trigger();
    help->findEdit()->clear();
    QTest::keyClicks(help->findEdit(), QStringLiteral("fax"));
    EXPECT_EQ(help->findStatus()->text(), QStringLiteral("\"fax\" not found"));
    QTest::keyClick(help->findEdit(), Qt::Key_Escape);
    EXPECT_FALSE(help->findEdit()->isVisible());
    EXPECT_TRUE(help->isVisible()) << "Escape closes the find bar, not the manual";
}

TEST_F(MainWindowParts, PacksAndTheManualComeFromTheFirstDataFolderThatHasThem) {
    QDir(dir.path()).mkpath(QStringLiteral("bin"));
    QDir(dir.path()).mkpath(QStringLiteral("share"));
    // The data folders are searched in the order given: bin before share.
    const ProgramFiles files{path(QStringLiteral("myini.ini")),
                             {path(QStringLiteral("bin")), path(QStringLiteral("share"))},
                             path(QStringLiteral("backups"))};
    const auto put = [this](const char* name, const QByteArray& contents) {
        QFile file(path(QLatin1String(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(contents);
    };
    // Neither folder has a pack yet, and describe says so.
    EXPECT_FALSE(files.loadPack(QStringLiteral("english")));
    EXPECT_TRUE(files.describe().contains(QStringLiteral("language pack english: not found")));

    put("share/english.lang", "34=installed\n");
    put("share/KTR640_en.html", "");
    QString foundIn;
    // The pack name is matched regardless of case: "English" finds english.lang in share, and
    // foundIn names that folder.
    ASSERT_TRUE(files.loadPack(QStringLiteral("English"), &foundIn));
    EXPECT_EQ(files.loadPack(QStringLiteral("english"))->text(34), "installed");
    EXPECT_EQ(foundIn, path(QStringLiteral("share")));
    EXPECT_EQ(manualPath(files.dataFolders, 2), path(QStringLiteral("share/KTR640_en.html")));

    // bin comes first in the folder list, so its pack replaces share's.
    put("bin/english.lang", "34=portable\n");
    put("bin/KTR640.html", "");
    EXPECT_EQ(files.loadPack(QStringLiteral("english"))->text(34), "portable");
    // The folder order comes before the language: bin's KTR640.html wins over share's English
    // manual, even for language 2.
    EXPECT_EQ(manualPath(files.dataFolders, 2), path(QStringLiteral("bin/KTR640.html")))
        << "a portable folder's manual wins, in any language";
    // describe starts with the configuration path and ends with the backups folder.
    EXPECT_TRUE(files.describe().startsWith(
        QStringLiteral("configuration: %1\n").arg(path(QStringLiteral("myini.ini")))));
    EXPECT_TRUE(files.describe().endsWith(
        QStringLiteral("backups: %1\n").arg(path(QStringLiteral("backups")))));
}

TEST(Skins, ThreeDistinctSchemesDrawnByEveryWidget) {
    EXPECT_EQ(skinName(1), QString::fromUtf8("蓝色一族"));
    EXPECT_EQ(skinName(2), QString::fromUtf8("钢板"));
    EXPECT_EQ(skinName(3), QString::fromUtf8("咖啡"));
    // Skin 4 is out of range, so it has no name.
    EXPECT_TRUE(skinName(4).isEmpty());

    // applySkin changes the application's palette, which later tests share, so the palette is put
    // back at the end.
    const QPalette before = QApplication::palette();
    std::set<QRgb> windows;
    // The menu bar is built once, before the skins are applied, so it shows that a widget already
    // shown follows each new skin; the button is built afresh for each skin.
    QMenuBar bar;
    for (int skin = 1; skin <= kSkinCount; ++skin) {
        applySkin(*qApp, skin);
        QPushButton button(QStringLiteral("probe"));
        EXPECT_EQ(button.palette().color(QPalette::Window),
                  skinPalette(skin).color(QPalette::Window));
        EXPECT_EQ(button.palette().color(QPalette::Highlight),
                  skinPalette(skin).color(QPalette::Highlight));
        EXPECT_EQ(bar.palette().color(QPalette::Window),
                  skinPanelPalette(skin).color(QPalette::Window));
        // The menu bar's panel colour differs from the window colour in each skin.
        EXPECT_NE(bar.palette().color(QPalette::Window), button.palette().color(QPalette::Window));
        windows.insert(skinPalette(skin).color(QPalette::Window).rgb());
    }
    // Each skin's window colour differs from the others.
    EXPECT_EQ(windows.size(), std::size_t{kSkinCount});
    // An unknown skin leaves the last skin's palette in place.
    applySkin(*qApp, 4); // unknown: nothing changes
    EXPECT_EQ(QApplication::palette().color(QPalette::Window),
              skinPalette(kSkinCount).color(QPalette::Window));
    QApplication::setPalette(before);
}

} // namespace
} // namespace ktr::app::testing
