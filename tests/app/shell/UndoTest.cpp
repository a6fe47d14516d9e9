// Undo and Redo from the Edit menu and their keys, after each kind of entry point.
#include "ShellFixture.h"
#include "app/common/QtText.h"
#include "app/widgets/TextGrid.h"
#include "core/files/ChannelFile.h"
#include "sim/FactoryImage.h"
#include "sim/VirtualClockPort.h"
#include "sim/VirtualRadio.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <algorithm>

namespace ktr::app::testing {
namespace {

using F = ChannelField;

// Every test starts from the same state: a running, active window, band 1 set to 400-470MHz,
// channel 2 programmed at 435.12500, and an empty history marked as saved. Any undo step a test
// counts is therefore its own.
class Undo : public ShellFixture {
protected:
    // The language packs are copied before start() so the window can offer them. The window is
    // then made active and awaited because Qt delivers window shortcuts such as Ctrl+Z only to the
    // active window.
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(copyLanguagePacks({"english", "Chinese"}));
        start();
        QApplication::setActiveWindow(form.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        // Later tests expect undo to bring back this exact range after an Open. The refused
        // transmit offset reports the band's end at 470 MHz from it.
        codeplug().settings.selectOrAddBand(BandField::band1Rx, "400-470MHz");
        makeChannel(2, "435.12500");
        form->history().clear(); // the starting point of every test
        // Marking the empty history as saved keeps the title free of the unsaved marker. Test
        // CtrlZAfterOpen then expects that marker once an undo leaves the codeplug unlike the
        // opened file.
        form->history().markSaved();
        // Keys sent through focus() then reach the grid, so Ctrl+Z and typing act on the channels.
        grid().setFocus();
    }

    TextGrid& grid() const { return *control<TextGrid>("channelGrid"); }
    QAction& undoItem() const { return *action("undoItem"); }
    QAction& redoItem() const { return *action("redoItem"); }

    // Programs a channel straight in the codeplug rather than through the grid: first the receive
    // frequency, then applyNewChannelValues for that row. Tests that need an empty undo stack
    // clear the history after calling it.
    void makeChannel(int row, const std::string& rx) {
        codeplug().channels.setField(row, F::rxFrequency, rx);
        codeplug().channels.applyNewChannelValues(row);
    }
    // The click goes to the grid's viewport at the centre of cellRect(column, row). This both
    // selects the cell and, in the power column, flips the value.
    void click(int column, int row) const {
        QTest::mouseClick(grid().viewport(), Qt::LeftButton, {},
                          grid().cellRect(column, row).center());
    }
    // Falling back to the form means a key event always has a receiver, even when no widget holds
    // the focus.
    QWidget* focus() const {
        QWidget* widget = QApplication::focusWidget();
        return widget ? widget : form.get();
    }
    // Characters typed wherever the focus is, each key released where the focus went.
    void type(const QString& text) const {
        for (const QChar ch : text) {
            // toLatin1 turns each character into the key code QTest sends. The texts typed here
            // are ASCII digits, dots and signs.
            QTest::keyPress(focus(), ch.toLatin1());
            QTest::keyRelease(focus(), ch.toLatin1());
        }
    }
    // A key pressed and released where the focus is at each moment, as the user presses it.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) const {
        QTest::keyPress(focus(), key, modifiers);
        QTest::keyRelease(focus(), key, modifiers);
    }
    // Selects a block of cells as the user drags over it.
    void drag(int column, int fromRow, int toRow) const {
        // The press, move and release all land on cell centres of one column. For example,
        // drag(10, 2, 5) selects rows 2 through 5, including an empty row 4.
        QTest::mousePress(grid().viewport(), Qt::LeftButton, {},
                          grid().cellRect(column, fromRow).center());
        QTest::mouseMove(grid().viewport(), grid().cellRect(column, toRow).center());
        QTest::mouseRelease(grid().viewport(), Qt::LeftButton, {},
                            grid().cellRect(column, toRow).center());
    }
    // A right click on a cell: the press, then the context menu it asks for.
    void rightClick(int column, int row) const {
        const QPoint pos = grid().cellRect(column, row).center();
        // QTest's mouse press sends no context-menu event, so one is built by hand with the cell's
        // global position and sent between press and release. The menu it opens blocks until
        // closed, so popup handlers must be armed beforehand.
        QTest::mousePress(grid().viewport(), Qt::RightButton, {}, pos);
        QContextMenuEvent event(QContextMenuEvent::Mouse, pos, grid().viewport()->mapToGlobal(pos));
        QApplication::sendEvent(grid().viewport(), &event);
        QTest::mouseRelease(grid().viewport(), Qt::RightButton, {}, pos);
    }
    // Clicks, one after the other, the entries named by `path` in the popup menus that are
    // about to open (a submenu is named by its menu's objectName). Whatever popup is open
    // after a few seconds is closed, so a test does not hang.
    static void chooseInPopups(QStringList path) {
        // The timer is parented to the application so it outlives this call and the blocking
        // popup. It polls every 10 ms. step indexes path, and ticks counts polls without a match
        // across all steps: 500 polls, about five seconds in all.
        auto* timer = new QTimer(qApp);
        QObject::connect(
            timer, &QTimer::timeout, timer, [timer, path, step = 0, ticks = 0]() mutable {
                auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                // An entry matches by its own objectName or, for a submenu entry, by its submenu's
                // objectName. For example, "bulkSetMenu" then "bulkSet_txPower" then
                // "bulkSet_txPower_0" walks two submenus down to a leaf.
                const auto named = [&](const QAction* a) {
                    return a->objectName() == path[step] ||
                           (a->menu() && a->menu()->objectName() == path[step]);
                };
                // With no popup open yet, the empty list counts as one missed poll, so the timer
                // simply waits for the menu to appear.
                const QList<QAction*> actions = menu ? menu->actions() : QList<QAction*>();
                const auto found = std::find_if(actions.begin(), actions.end(), named);
                if (found != actions.end()) {
                    QTest::mouseClick(menu, Qt::LeftButton, {},
                                      menu->actionGeometry(*found).center());
                    // After a click the next entry is searched for in whichever popup opens next.
                    // Only once the whole path has been clicked does it fall through to stop.
                    if (++step < path.size())
                        return;
                } else if (++ticks < 500) {
                    return;
                } else {
                    // The popup is closed after the failure so the right click that opened it
                    // returns and the test goes on.
                    ADD_FAILURE() << "no entry " << path[step].toStdString();
                    if (menu)
                        menu->close();
                }
                // This is reached after the last entry is clicked or after a failure. deleteLater
                // frees the timer once control is back in the event loop.
                timer->stop();
                timer->deleteLater();
            });
        timer->start(10);
    }
    // Both keys go through press(), so they reach whatever holds the focus, as a user's keys
    // would.
    void undoKey() const { press(Qt::Key_Z, Qt::ControlModifier); }
    void redoKey() const { press(Qt::Key_Y, Qt::ControlModifier); }

    // The whole codeplug as a channel file holds it, readable in a failure.
    std::vector<std::string> channels() const { return channelfile::compose(codeplug()); }
};

// The items start disabled because SetUp cleared the history. One power click makes one step,
// enabling Undo. Undoing it moves that step to Redo, and redoing moves it back.
TEST_F(Undo, TheEditMenuItemsFollowTheHistory) {
    const QMenu* edit = control<QMenu>("editMenu");
    EXPECT_TRUE(edit->actions().contains(&undoItem()));
    EXPECT_TRUE(edit->actions().contains(&redoItem()));
    EXPECT_EQ(undoItem().shortcut(), QKeySequence(QStringLiteral("Ctrl+Z")));
    EXPECT_EQ(redoItem().shortcuts(),
              (QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+Y")),
                                   QKeySequence(QStringLiteral("Ctrl+Shift+Z"))}));
    // The window starts in the language that labels Undo this way. Test ALanguageChange sees it
    // become "&Undo" after switching.
    EXPECT_EQ(undoItem().text(), QString::fromUtf8("撤销(&U)"));
    EXPECT_FALSE(undoItem().isEnabled());
    EXPECT_FALSE(redoItem().isEnabled());

    click(5, 2); // flips the power
    EXPECT_TRUE(undoItem().isEnabled());
    EXPECT_FALSE(redoItem().isEnabled());
    undoItem().trigger();
    EXPECT_FALSE(undoItem().isEnabled());
    EXPECT_TRUE(redoItem().isEnabled());
    redoItem().trigger();
    EXPECT_TRUE(undoItem().isEnabled());
    EXPECT_FALSE(redoItem().isEnabled());
}

// Typing a frequency into empty row 3 creates the channel and fills its other fields, such as
// transmit power. One Ctrl+Z must take back both the channel and those filled fields.
TEST_F(Undo, CtrlZTakesBackATypedChannelAndItsCompletionAsOneStep) {
    const auto before = channels();
    click(1, 3);
    type(QStringLiteral("440.5"));
    press(Qt::Key_Return);
    ASSERT_EQ(codeplug().channels.field(3, F::txPower), "高功率");
    const auto after = channels();

    undoKey();
    EXPECT_EQ(channels(), before);
    EXPECT_EQ(grid().cells(1, 3), QString());
    redoKey();
    EXPECT_EQ(channels(), after);
    // The typed "440.5" is shown with five decimals, so the redo restored the completed value, not
    // the keystrokes.
    EXPECT_EQ(grid().cells(1, 3), QStringLiteral("440.50000"));
    undoKey();
    // After the undo above, Ctrl+Shift+Z acts as the second Redo shortcut checked in test
    // TheEditMenuItems.
    press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(channels(), after);
}

TEST_F(Undo, CtrlZWhileTypingTakesBackWhatWasTyped) {
    click(1, 3);
    type(QStringLiteral("44"));
    // Typing opened the grid's frequency editor, so the undo key is sent while an editor with its
    // own undo holds the focus.
    ASSERT_EQ(focus()->objectName(), QStringLiteral("gridFrequencyEditor"));
    undoKey(); // in the frequency editor: the program's undo, not the editor's own
    EXPECT_TRUE(codeplug().channels.isEmpty(3));
    EXPECT_EQ(codeplug().channels.cell(ChannelStore::Visible, 1, 3), "");
    EXPECT_TRUE(form->findChild<QLineEdit*>(QStringLiteral("gridFrequencyEditor"))->isHidden());

    pageControl()->setCurrentIndex(kDtmfPage);
    auto* localId = control<QLineEdit>("dtmfLocalIdEdit");
    localId->setFocus();
    // Selecting all makes the typed "42" replace the stored value. The undo must then bring back
    // "1000" in both the setting and the field.
    localId->selectAll();
    type(QStringLiteral("42"));
    ASSERT_EQ(codeplug().settings.text(Setting::dtmfLocalId), "42");
    undoKey();
    EXPECT_EQ(codeplug().settings.text(Setting::dtmfLocalId), "1000");
    EXPECT_EQ(localId->text(), QStringLiteral("1000"));
}

TEST_F(Undo, CtrlZBringsBackADeletedChannel) {
    const auto before = channels();
    click(3, 2);
    // Clicking the button can take the focus from the grid, so the grid gets it back before
    // Ctrl+Z.
    QTest::mouseClick(control<QPushButton>("deleteChannelButton"), Qt::LeftButton);
    ASSERT_TRUE(codeplug().channels.isEmpty(2));
    grid().setFocus();
    undoKey();
    EXPECT_EQ(channels(), before);
    EXPECT_EQ(grid().cells(1, 2), QStringLiteral("435.12500"));
}

TEST_F(Undo, CtrlZAfterOpenGivesBackTheWorkBeforeIt) {
    Codeplug other;
    other.settings.selectOrAddBand(BandField::band1Rx, "430-440MHz");
    other.channels.setField(9, F::rxFrequency, "433.50000");
    other.channels.applyNewChannelValues(9);
    // The saved file differs from the open codeplug in both band range and channels. Undoing the
    // Open can then be checked on each.
    channelfile::save(nativePath(path(QStringLiteral("other.vkx"))), other);
    const auto before = channels();

    form->setFileDialogs(std::make_unique<AnsweredDialogs>(path(QStringLiteral("other.vkx"))));
    press(Qt::Key_O, Qt::ControlModifier);
    ASSERT_EQ(codeplug().channels.field(9, F::rxFrequency), "433.50000");
    ASSERT_EQ(codeplug().settings.bandRange(BandField::band1Rx), "430-440MHz");

    undoKey();
    EXPECT_EQ(channels(), before);
    EXPECT_EQ(codeplug().settings.bandRange(BandField::band1Rx), "400-470MHz");
    // Processing events lets the window refresh its title after the undo.
    QCoreApplication::processEvents();
    // The file stays named; the marker says the codeplug is not what it holds.
    EXPECT_EQ(form->windowTitle(), QString::fromUtf8("KTR640    [400-470MHz] — other.vkx *"));
}

TEST_F(Undo, CtrlZAfterAReadGivesBackTheWorkBeforeIt) {
    sim::VirtualRadio radio(sim::factoryImage());
    sim::VirtualClockPort port(radio);
    // The simulated radio starts from the factory image. Its port opens with a default PortError,
    // which the read then uses.
    form->useLinkPort(port, [] { return PortError{}; });
    const auto before = channels();

    runTransfer(action("readItem"));
    ASSERT_EQ(codeplug().channels.field(1, F::alias), "CALL");
    EXPECT_EQ(form->history().undoSteps(), 1) << "the whole read is one step";
    grid().setFocus();

    undoKey();
    EXPECT_EQ(channels(), before);
    // Column 10 holds the alias that the read wrote into channel 1 ("CALL"). After the undo it is
    // empty again.
    EXPECT_EQ(grid().cells(10, 1), QString());
}

TEST_F(Undo, ALanguageChangeInBetweenKeepsUndoExact) {
    click(5, 2); // high power becomes low
    ASSERT_EQ(codeplug().channels.field(2, F::txPower), "低功率");
    // The switch rewrites stored values into the new language, "低功率" becoming "Low", yet adds no
    // step. Undo then restores "High", the current language's word.
    action("englishItem")->trigger();
    ASSERT_EQ(codeplug().channels.field(2, F::txPower), "Low");
    EXPECT_EQ(undoItem().text(), QStringLiteral("&Undo"));
    EXPECT_EQ(form->history().undoSteps(), 1) << "the language change is no step";

    grid().setFocus();
    undoKey();
    EXPECT_EQ(codeplug().channels.field(2, F::txPower), "High");
    EXPECT_EQ(grid().cells(5, 2), QStringLiteral("High"));
    redoKey();
    EXPECT_EQ(codeplug().channels.field(2, F::txPower), "Low");
}

TEST_F(Undo, ABulkEditFromTheContextMenuOfSeveralChannelsIsOneStep) {
    makeChannel(3, "446.00625");
    makeChannel(5, "468.00000");
    const auto before = channels();
    // Channels 2, 3 and 5 are selected together with empty channel 4.
    drag(10, 2, 5); // channel 4 is empty
    // The popup answers are armed before the right click because the menu it opens blocks until an
    // entry is chosen.
    chooseInPopups({QStringLiteral("bulkSetMenu"), QStringLiteral("bulkSet_txPower"),
                    QStringLiteral("bulkSet_txPower_0")});
    rightClick(10, 3);
    for (const int row : {2, 3, 5})
        EXPECT_EQ(grid().cells(5, row), QString::fromUtf8("低功率")) << row;
    // The bulk edit skips the empty channel rather than creating one there.
    EXPECT_EQ(grid().cells(5, 4), QString());
    const auto after = channels();

    undoKey();
    EXPECT_EQ(channels(), before);
    EXPECT_EQ(grid().cells(5, 3), QString::fromUtf8("高功率"));
    redoKey();
    EXPECT_EQ(channels(), after);
}

TEST_F(Undo, TransmitEqualsReceivePlusAnOffsetAsksForTheOffsetAndIsOneStep) {
    makeChannel(3, "446.00625");
    const auto before = channels();
    drag(1, 2, 3);
    // The dialog handler is armed before the menu entry that opens it. An offset of -5 gives
    // 435.12500 - 5 = 430.12500 for channel 2 and 446.00625 - 5 = 441.00625 for channel 3.
    onNextModal<QDialog>([](QDialog& dialog) {
        auto* offset = dialog.findChild<QLineEdit*>(QStringLiteral("bulkTextEdit"));
        ASSERT_NE(offset, nullptr);
        QTest::keyClicks(offset, QStringLiteral("-5"));
        auto* buttons = dialog.findChild<QDialogButtonBox*>(QStringLiteral("bulkEditButtons"));
        QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
    chooseInPopups({QStringLiteral("bulkTransmitOffsetItem")});
    rightClick(1, 2);
    EXPECT_EQ(grid().cells(3, 2), QStringLiteral("430.12500"));
    EXPECT_EQ(grid().cells(3, 3), QStringLiteral("441.00625"));

    // The offscreen platform gives the window back no activation when the dialog closes.
    QApplication::setActiveWindow(form.get());
    undoKey();
    EXPECT_EQ(channels(), before);
}

// The prefix is typed as an alias is: what the radio cannot store never gets in.
TEST_F(Undo, RenumberAliasesTakesAPrefixTheRadioCanStoreAndIsOneStep) {
    makeChannel(3, "446.00625");
    const auto before = channels();
    drag(10, 2, 3);
    onNextModal<QDialog>([](QDialog& dialog) {
        auto* prefix = dialog.findChild<QLineEdit*>(QStringLiteral("bulkAliasPrefixEdit"));
        ASSERT_NE(prefix, nullptr);
        QTest::keyClicks(prefix, QStringLiteral("r#p!"));
        // The lower-case letters come out upper-case, and '#' and '!' are dropped.
        EXPECT_EQ(prefix->text(), QStringLiteral("RP"));
        auto* buttons = dialog.findChild<QDialogButtonBox*>(QStringLiteral("bulkEditButtons"));
        QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
    chooseInPopups({QStringLiteral("bulkRenumberAliasesItem")});
    rightClick(10, 2);
    // Numbering starts at 1 in row order, as no start number was set here.
    EXPECT_EQ(grid().cells(10, 2), QStringLiteral("RP1"));
    EXPECT_EQ(grid().cells(10, 3), QStringLiteral("RP2"));

    // As in the offset test, the window is reactivated so the undo shortcut reaches it.
    QApplication::setActiveWindow(form.get());
    undoKey();
    EXPECT_EQ(channels(), before);
}

// A refused bulk edit names each channel with its reason in the interface language, changes
// nothing and keeps its dialog open to fix the value. REPT100 has seven characters.
TEST_F(Undo, ARefusedBulkEditSaysWhyKeepsItsDialogOpenAndChangesNothing) {
    // The extra pack supplies the language chosen through traditionalChineseItem near the end.
    ASSERT_NO_FATAL_FAILURE(copyLanguagePacks({"Taiwan"}));
    // Channels 1 and 3 to 7 get 410, 430, 440, 450, 460 and 470 MHz. Channel 2 keeps 435.12500
    // from SetUp.
    for (const int row : {1, 3, 4, 5, 6, 7})
        makeChannel(row, std::to_string(400 + 10 * row) + ".00000");
    // With the history empty, canUndo staying false proves a refused edit records nothing.
    form->history().clear();
    // Asks through the dialog, checks what it shows after OK, and cancels it.
    const auto refusedIn = [&](const char* item, int column, const char* input,
                               const QString& typed, int first) {
        const auto before = channels();
        QString shown;
        bool stayedOpen = false;
        drag(column, 1, 7);
        onNextModal<QDialog>([&](QDialog& dialog) {
            auto* edit = dialog.findChild<QLineEdit*>(QLatin1String(input));
            ASSERT_NE(edit, nullptr);
            QTest::keyClicks(edit, typed);
            // Only the renumber dialog has this spin box, so the offset runs ignore first.
            if (auto* spin = dialog.findChild<QSpinBox*>(QStringLiteral("bulkAliasFirstSpin")))
                spin->setValue(first);
            auto* buttons = dialog.findChild<QDialogButtonBox*>(QStringLiteral("bulkEditButtons"));
            QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
            auto* refusal = dialog.findChild<QLabel*>(QStringLiteral("bulkRefusalLabel"));
            ASSERT_NE(refusal, nullptr);
            // An empty string stands for a refusal label that is hidden after OK.
            shown = refusal->isVisible() ? refusal->text() : QString();
            stayedOpen = dialog.isVisible();
            QTest::mouseClick(buttons->button(QDialogButtonBox::Cancel), Qt::LeftButton);
        });
        chooseInPopups({QLatin1String(item)});
        rightClick(column, 2);
        EXPECT_TRUE(stayedOpen) << item;
        EXPECT_EQ(channels(), before) << item;
        EXPECT_FALSE(form->history().canUndo()) << item;
        QApplication::setActiveWindow(form.get());
        return shown;
    };
    // Starting at 98 over rows 1 to 7 gives REPT98 up to REPT104. Rows 3 to 7 get seven
    // characters, for example row 3 gets REPT100.
    const auto renumber = [&] {
        return refusedIn("bulkRenumberAliasesItem", 10, "bulkAliasPrefixEdit",
                         QStringLiteral("REPT"), 98);
    };
    // For each refused row, the pattern takes the row and the number it would get, 97 + row. Row 3
    // gives 100.
    const auto tooLong = [](const char* pattern) {
        QString lines;
        for (int row = 3; row <= 7; ++row)
            lines += QString::fromUtf8(pattern).arg(row).arg(97 + row);
        return lines;
    };

    EXPECT_EQ(renumber(), QString::fromUtf8("未做任何更改：以下信道不能接受新值：") +
                              tooLong("\n信道 %1：'REPT%2' 超过别名可容纳的 6 个字符"));

    action("englishItem")->trigger();
    EXPECT_EQ(renumber(),
              QStringLiteral("Nothing was changed: these channels cannot take the new value:") +
                  tooLong("\nChannel %1: 'REPT%2' is longer than the 6 characters an alias holds"));
    // An offset of +15 refuses only channel 6 (460 to 475) and channel 7 (470 to 485). Channel 5
    // reaches 465, still inside the band.
    EXPECT_EQ(refusedIn("bulkTransmitOffsetItem", 1, "bulkTextEdit", QStringLiteral("+15"), 0),
              QStringLiteral("Nothing was changed: these channels cannot take the new value:\n"
                             "Channel 6: the transmit frequency 475.00000 is above the band, "
                             "which ends at 470 MHz\n"
                             "Channel 7: the transmit frequency 485.00000 is above the band, "
                             "which ends at 470 MHz"));
    // A comma is not read as a decimal point, so the whole input is refused with one message and
    // no channel list.
    EXPECT_EQ(refusedIn("bulkTransmitOffsetItem", 1, "bulkTextEdit", QStringLiteral("5,0"), 0),
              QStringLiteral("Not an offset in MHz: 5,0"));

    action("traditionalChineseItem")->trigger();
    EXPECT_EQ(renumber(), QString::fromUtf8("未做任何更改：以下信道不能接受新值：") +
                              tooLong("\n信道 %1：'REPT%2' 超過別名可容納的 6 個字元"));
}

TEST_F(Undo, OneSelectedChannelHasNoContextMenu) {
    click(1, 2);
    bool shown = false;
    // The check runs after 200 ms, and the 250 ms wait lets it fire. If a menu did open, it is
    // closed here so the blocking right click can return.
    QTimer::singleShot(200, qApp, [&shown] {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            shown = true;
            popup->close();
        }
    });
    rightClick(1, 2);
    QTest::qWait(250);
    EXPECT_FALSE(shown);
}

} // namespace
} // namespace ktr::app::testing
