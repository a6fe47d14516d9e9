/*
 * Drives the form's read, write, verify, cancel and cable-test commands against a simulated radio
 * on simulated time, then checks what the transfer dialog, notices, announcements, codeplug and
 * radio hold afterwards. SetUp plugs a HookedPort built over a VirtualRadio into the form. Each
 * test registers a handler for the next modal dialog before it triggers the command, and that
 * handler does the clicking inside the dialog. transfer() takes a DialogView snapshot when the
 * dialog appears and again after one transfer. expectNotice() answers the next MessageDialog and
 * leaves its caption and text in the fixture's notice field. The port hooks duringWait and
 * setOnOutput let a test act in the middle of an exchange.
 */
#include "ShellFixture.h"
#include "app/common/Announce.h"
#include "app/editor/ChannelEditPage.h"
#include "app/shell/Confirmations.h"
#include "app/shell/MessageDialog.h"
#include "app/transfer/TransferDialog.h"
#include "core/i18n/TextCatalog.h"
#include "core/link/LinkTexts.h"
#include "core/link/MemoryMap.h"
#include "core/model/CodeplugState.h"
#include "core/model/EditHistory.h"
#include "sim/FactoryImage.h"
#include "sim/VirtualClockPort.h"
#include "sim/VirtualRadio.h"

#include <QAccessible>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <algorithm>

namespace ktr::app::testing {
namespace {

// The virtual radio on virtual time; a hook can step in while the transfer waits.
class HookedPort : public sim::VirtualClockPort {
public:
    using sim::VirtualClockPort::VirtualClockPort;
    // The hook runs before the simulated time passes, so it fires inside a running transfer while
    // the transfer is blocked on the port; it runs on every wait until a test resets it.
    void wait(int ms) override {
        if (duringWait)
            duringWait();
        sim::VirtualClockPort::wait(ms);
    }
    // Empty by default, in which case wait only advances the virtual clock.
    std::function<void()> duringWait;
};

// What the transfer dialog showed while it was open.
struct DialogView {
    // These three are read when the dialog appears, before the transfer button is clicked.
    QString caption, buttonText, status;
    int tag = 0;
    int gaugeMaximum = 0;
    // -1 marks a view whose transfer was never run, which a real gauge value can't be.
    int gaugeAfterTransfer = -1;
    QString statusAfterTransfer;
    bool verifyShown = false;
    // True only if the command opened the port before the dialog appeared.
    bool portOpenWhenShown = false;
    bool buttonHadFocus = false;
};

class Transfer : public ShellFixture {
protected:
    void SetUp() override {
        start();
        // Runs after start() so that form exists; the transfer code then talks to the fixture's
        // port and not to a device.
        form->useLinkPort(port, [] { return PortError{}; });
    }

    // Opens the dialog with the command, presses the transfer button once and closes it.
    DialogView transfer(QAction* command, std::function<void(TransferDialog&)> beforeClick = {}) {
        DialogView view;
        // view is captured by reference and returned after trigger(), so the handler must have run
        // during trigger(), while the command held the dialog open.
        onNextModal<TransferDialog>([this, &view, beforeClick](TransferDialog& dialog) {
            if (beforeClick)
                beforeClick(dialog);
            // Everything up to the click is what the user sees on opening; checking the box
            // afterwards would be too late to show up here.
            view.verifyShown = dialog.verifyCheck()->isVisible();
            view.caption = dialog.windowTitle();
            view.buttonText = dialog.transferButton()->text();
            view.status = dialog.statusLine()->text();
            view.tag = dialog.tag();
            view.gaugeMaximum = dialog.gauge()->maximum();
            view.portOpenWhenShown = port.isOpen();
            view.buttonHadFocus = dialog.focusWidget() == dialog.transferButton();
            // The click returns only when the transfer has finished, so the gauge and status read
            // next are its final state.
            dialog.transferButton()->click();
            view.gaugeAfterTransfer = dialog.gauge()->value();
            view.statusAfterTransfer = dialog.statusLine()->text();
            dialog.closeButton()->click();
        });
        command->trigger();
        return view;
    }

    // Answers the next notice with OK and returns its caption and text.
    std::pair<std::string, std::string>* expectNotice() {
        // Cleared first so a command that shows no notice leaves empty strings, which the
        // verified-write check relies on.
        notice = {};
        onNextModal<MessageDialog>([this](MessageDialog& box) {
            notice = {box.windowTitle().toStdString(),
                      box.findChild<QLabel*>(QStringLiteral("messageText"))->text().toStdString()};
            noticeLook = box.look();
            noticeHadCancel = box.cancelButton()->isVisible();
            box.okButton()->click();
        });
        // The pointer is to the fixture's member and is filled only when the notice appears, so
        // read it after the command that shows it.
        return &notice;
    }

    // The English interface (the Traditional Chinese pack beside it) and channel 3 programmed in
    // the 400-470 MHz band.
    void englishWithChannel3() {
        // Callers wrap this helper in ASSERT_NO_FATAL_FAILURE, because a fatal failure here
        // returns only from the helper and not from the test.
        ASSERT_NO_FATAL_FAILURE(copyLanguagePacks({"english", "Taiwan"}));
        action("englishItem")->trigger();
        Codeplug& plug = codeplug();
        // The band comes first so that the frequency set for channel 3 falls inside it.
        plug.settings.selectOrAddBand(BandField::band1Rx, "400-470MHz");
        plug.channels.setField(3, ChannelField::rxFrequency, "433.50000");
        plug.channels.applyNewChannelValues(3);
    }

    // Declared before port because port is built from it, and members are initialised in
    // declaration order.
    sim::VirtualRadio radio{sim::factoryImage()};
    HookedPort port{radio};
    std::pair<std::string, std::string> notice;
    // Both defaults are the opposite of what a successful cable test expects, so that check passes
    // only if a notice really replaced them.
    MessageDialog::Look noticeLook = MessageDialog::Look::Warning;
    bool noticeHadCancel = true;
};

// The status line after a successful transfer: what it did and in how many seconds.
void expectResult(const QString& status, const char* pattern) {
    // The anchors make the whole status line match. For example, "Read complete: 1 channel in 2.4
    // s" matches "\\d+\\.\\d s", but "in 2 s" does not.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^%1$").arg(QString::fromUtf8(pattern)))
                    .match(status)
                    .hasMatch())
        << status.toStdString();
}

TEST_F(Transfer, ReadFillsTheCodeplugFromTheRadio) {
    // Starting on another page lets the end of the test show that a read switches to the channel
    // edit page.
    pageControl()->setCurrentIndex(kSideKeysPage);
    const DialogView view = transfer(action("readItem"));

    EXPECT_EQ(view.caption, QString::fromUtf8("频率读出")) << "no mnemonic mark";
    EXPECT_EQ(view.buttonText, QString::fromUtf8("读频"));
    EXPECT_EQ(view.tag, 1);
    // For a read the gauge has 138 steps, and a finished read leaves it full.
    EXPECT_EQ(view.gaugeMaximum, 138);
    EXPECT_EQ(view.gaugeAfterTransfer, 138);
    EXPECT_TRUE(view.portOpenWhenShown);
    EXPECT_EQ(view.status, QString()) << "empty when the dialog opens";
    expectResult(view.statusAfterTransfer, "读频完成：8 个信道，用时 \\d+\\.\\d 秒");
    EXPECT_FALSE(port.isOpen()) << "closing the dialog closes the port";
    EXPECT_EQ(pageControl()->currentIndex(), kChannelEditPage);

    const Codeplug& plug = codeplug();
    EXPECT_EQ(plug.channels.field(1, ChannelField::rxFrequency), "400.12500");
    EXPECT_EQ(plug.channels.field(1, ChannelField::alias), "CALL");
    EXPECT_EQ(plug.channels.field(2, ChannelField::rxTone), "67.0");
    EXPECT_EQ(plug.channels.field(7, ChannelField::alias), "SPARE");
    EXPECT_EQ(plug.settings.value(Setting::squelchLevel), 3);
    EXPECT_EQ(plug.settings.text(callListEntry(2)), "12345");
    EXPECT_EQ(plug.settings.bandRange(BandField::band1Rx), "400-470MHz");
    EXPECT_EQ(form->windowTitle(), "KTR640    [400-470MHz]");
    // The radio received exactly one end command for the whole read.
    EXPECT_EQ(radio.endCommands(), 1);
}

TEST_F(Transfer, WriteSendsTheCodeplugAndReadBringsItBack) {
    // Channel 3 is the only channel set up here. The rest of the codeplug is whatever start()
    // loaded.
    Codeplug& plug = codeplug();
    plug.settings.selectOrAddBand(BandField::band1Rx, "400-470MHz");
    plug.channels.setField(3, ChannelField::rxFrequency, "433.50000");
    plug.channels.applyNewChannelValues(3);
    plug.channels.setField(3, ChannelField::alias, "HOME");
    plug.settings.setValue(Setting::squelchLevel, 8);

    const DialogView view = transfer(action("writeItem"));
    EXPECT_EQ(view.caption, QString::fromUtf8("频率写入"));
    expectResult(view.statusAfterTransfer, "写频完成：1 个信道，用时 \\d+\\.\\d 秒");
    EXPECT_EQ(view.buttonText, QString::fromUtf8("写频"));
    EXPECT_EQ(view.tag, 2);
    EXPECT_EQ(view.gaugeMaximum, 148);
    EXPECT_EQ(view.gaugeAfterTransfer, 148);
    // The dialog is looked up by objectName after it closed; it keeps the start channel of its
    // last write.
    EXPECT_EQ((*control<TransferDialog>("TransferDialog")).startChannel(), 3)
        << "the first channel inside the band";
    const auto& writes = radio.acceptedWrites();
    // At least one accepted write went to channel 3's record.
    EXPECT_NE(std::find(writes.begin(), writes.end(), link::channelRecordAddress(3)), writes.end());

    // Clearing the codeplug, and changing squelch from 8 to 1, means that the values checked next
    // can only have come from the radio.
    plug.channels.clearAllChannels();
    plug.settings.setValue(Setting::squelchLevel, 1);
    transfer(action("readItem"));
    EXPECT_EQ(plug.channels.field(3, ChannelField::rxFrequency), "433.50000");
    EXPECT_EQ(plug.channels.field(3, ChannelField::alias), "HOME");
    EXPECT_TRUE(plug.channels.isEmpty(1)) << "the factory channel 1 was overwritten";
    EXPECT_EQ(plug.settings.value(Setting::squelchLevel), 8);
}

// Undo of a read gives back the title of the codeplug before it, the initial one when no band
// was chosen then; and what a read brought is no unsaved work.
TEST_F(Transfer, UndoingAReadGivesBackTheTitleAndAReadIsNoUnsavedWork) {
    // The initial title, shown before any band has been chosen.
    EXPECT_EQ(form->windowTitle(), "WL3452");
    transfer(action("readItem"));
    EXPECT_EQ(form->windowTitle(), "KTR640    [400-470MHz]");
    // A freshly read codeplug counts as the saved state.
    EXPECT_TRUE(form->history().matchesSaved());
    action("undoItem")->trigger();
    EXPECT_EQ(form->windowTitle(), "WL3452") << "not \"KTR640    []\"";
    action("redoItem")->trigger();
    EXPECT_EQ(form->windowTitle(), "KTR640    [400-470MHz]");

    // This undo goes back to the initial codeplug. The band chosen next is made its own undo step
    // by checkpoint(), so undoing the read lands on it.
    action("undoItem")->trigger();
    codeplug().settings.selectOrAddBand(BandField::band1Rx, "136-174MHz");
    form->history().checkpoint();
    transfer(action("readItem"));
    action("undoItem")->trigger();
    EXPECT_EQ(form->windowTitle(), "KTR640    [136-174MHz]");
}

TEST_F(Transfer, NoChannelInTheBandStartsTheRadioInVfo) {
    codeplug().settings.selectOrAddBand(BandField::band1Rx, "400-470MHz");
    // Both settings start at 0. A write with no programmed channel in the band changes them to 1
    // in the codeplug itself.
    codeplug().settings.setValue(Setting::vfoMrMode, 0);
    codeplug().settings.setValue(Setting::mrDisplayMode, 0);
    transfer(action("writeItem"));
    EXPECT_EQ((*control<TransferDialog>("TransferDialog")).startChannel(), std::nullopt);
    EXPECT_EQ(codeplug().settings.value(Setting::vfoMrMode), 1);
    EXPECT_EQ(codeplug().settings.value(Setting::mrDisplayMode), 1);
}

TEST_F(Transfer, AFailedTransferShowsTheLinkNoticeAndTheDialogStaysOpen) {
    // A silent radio never answers, so the handshake fails.
    radio.setSilent(true);
    bool openAfterNotice = false;
    onNextModal<TransferDialog>([&](TransferDialog& dialog) {
        // Registered inside the dialog's handler because the notice appears during the transfer
        // button's click, while the dialog is still open.
        expectNotice();
        dialog.transferButton()->click();
        openAfterNotice = dialog.isVisible() && dialog.transferButton()->isEnabled();
        EXPECT_LT(dialog.gauge()->value(), dialog.gauge()->maximum());
        dialog.closeButton()->click();
    });
    control<QToolButton>("readButton")->click();
    EXPECT_EQ(notice.first, codeplug().texts.errorCaption);
    // The expected failure is built from the same parts the form uses, so only the text layout is
    // under test and not the wording.
    const LinkFailure silent{.reason = LinkFailure::Reason::NoAnswer,
                             .stage = LinkFailure::Stage::Handshake,
                             .count = 6};
    EXPECT_EQ(notice.second, noticeWithCause(codeplug().texts.linkErrorText,
                                             failureLine(silent, codeplug().texts)))
        << "the standard notice, then where and why";
    EXPECT_TRUE(openAfterNotice);
    // A failed transfer leaves no action waiting to run after it.
    EXPECT_EQ(form->pendingAction(), PendingAction::Nothing);
    EXPECT_FALSE(port.sentFrames().empty());
    // Even a failed handshake ends with this frame, the same one the cancel test names as the end
    // command.
    EXPECT_EQ(port.sentFrames().back().hex(), "64016F0A");
}

// What a screen reader hears from the program's own announcements: each event, the objectName
// of its widget, and the value (a gauge) or the name (a label, a dialog's caption) it carries.
struct Heard {
    // Only three kinds matter below: ValueChanged, NameChanged and Alert.
    QAccessible::Event type;
    QString widget;
    QVariant said;
};

TEST_F(Transfer, AReadSpeaksItsProgressItsStagesAndItsResult) {
    std::vector<Heard> heard;
    setAnnouncementSpy([&heard](const QAccessibleEvent& event) {
        // The name is the default payload; value-change events carry the gauge's value instead.
        QVariant said = event.accessibleInterface()->text(QAccessible::Name);
        if (event.type() == QAccessible::ValueChanged)
            said = static_cast<const QAccessibleValueChangeEvent&>(event).value();
        heard.push_back({event.type(), event.object()->objectName(), said});
    });
    const DialogView view = transfer(action("readItem"));

    std::vector<int> values;
    QStringList stages;
    for (const Heard& h : heard) {
        if (h.type == QAccessible::ValueChanged && h.widget == "progressBar")
            values.push_back(h.said.toInt());
        if (h.type == QAccessible::NameChanged && h.widget == "statusText")
            stages << h.said.toString();
    }
    // The gauge at each whole percent of its 138 steps, up to the end.
    EXPECT_GE(values.size(), 90u);
    EXPECT_LE(values.size(), 100u);
    // The gauge never moves backwards.
    EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
    EXPECT_EQ(values.back(), 138);
    // The expected stage texts come from the same stageText the dialog uses, so this checks that
    // the stages were announced and not how they are worded.
    const auto stage = [this](TransferStage::Step step, int channel) {
        return QString::fromStdString(stageText({.step = step, .channel = channel},
                                                TransferDirection::Read, codeplug().texts));
    };
    EXPECT_TRUE(stages.contains(stage(TransferStage::Step::Channel, 57)));
    EXPECT_TRUE(stages.contains(stage(TransferStage::Step::RadioWide, 0)));
    ASSERT_FALSE(heard.empty());
    // The result comes after every progress and stage event.
    EXPECT_EQ(heard.back().type, QAccessible::Alert) << "the result comes last, as an alert";
    EXPECT_EQ(heard.back().widget, "statusText");
    EXPECT_EQ(heard.back().said.toString(), view.statusAfterTransfer);

    // A failed read: its notice is the alert, caption and message.
    radio.setSilent(true);
    heard.clear();
    // The notice handler is registered before the read, because the notice appears inside the
    // transfer.
    expectNotice();
    transfer(action("readItem"));
    const auto alert = std::find_if(heard.begin(), heard.end(),
                                    [](const Heard& h) { return h.type == QAccessible::Alert; });
    ASSERT_NE(alert, heard.end());
    EXPECT_EQ(alert->widget, "MessageDialog");
    EXPECT_EQ(alert->said.toString(), QString::fromStdString(notice.first));
    // The spy captures heard, a local, by reference, so it is removed before heard goes out of
    // scope.
    setAnnouncementSpy({});
}

// Tries all three ways of closing the dialog from inside the running transfer.
TEST_F(Transfer, TheDialogRefusesToCloseWhileATransferRuns) {
    bool closedWhileRunning = false;
    int intrusions = 0;
    onNextModal<TransferDialog>([&](TransferDialog& dialog) {
        port.duringWait = [&] {
            // Only the first wait intrudes; every later wait just counts, which proves the
            // transfer went on waiting.
            if (intrusions++ > 0)
                return;
            dialog.closeButton()->click();
            dialog.close();
            dialog.reject();
            closedWhileRunning = !dialog.isVisible();
        };
        dialog.transferButton()->click();
        // The hook is removed before the dialog closes because it captures the dialog by
        // reference.
        port.duringWait = nullptr;
        EXPECT_TRUE(dialog.isVisible());
        // Once the transfer has finished, an ordinary close works.
        dialog.close();
    });
    action("readItem")->trigger();
    EXPECT_GT(intrusions, 0);
    EXPECT_FALSE(closedWhileRunning);
    EXPECT_FALSE((*control<TransferDialog>("TransferDialog")).isVisible());
    // A value from the factory image, so the read ran to the end despite the attempts to close.
    EXPECT_EQ(codeplug().channels.field(1, ChannelField::alias), "CALL") << "the read completed";
}

TEST_F(Transfer, CtrlRAndCtrlWStartFromAnyPageOnPageZero) {
    struct Case {
        int page;
        int key;
        const char* expectedCaption;
    };
    for (const Case& c :
         {Case{kChannelEditPage, Qt::Key_R, "频率读出"},
          Case{kFunctionOptionsPage, Qt::Key_W, "频率写入"}, Case{kDtmfPage, Qt::Key_R, "频率读出"},
          Case{kSingleChannelPage, Qt::Key_W, "频率写入"},
          Case{kSideKeysPage, Qt::Key_R, "频率读出"}, Case{kBandPage, Qt::Key_W, "频率写入"}}) {
        // Key events reach the shortcut only while the form is the active window.
        QApplication::setActiveWindow(form.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        pageControl()->setCurrentIndex(c.page);
        // A control of the page has the focus, as after a click on it.
        QWidget* page = pageControl()->currentWidget();
        // Follows the focus chain from the page to its first control that takes Tab. The loop ends
        // back at the page if none does, and the page then takes the focus.
        QWidget* target = page->nextInFocusChain();
        while (target != page && !(target->focusPolicy() & Qt::TabFocus && target->isEnabled() &&
                                   target->isVisible()))
            target = target->nextInFocusChain();
        target->setFocus();
        QString caption;
        int shownPage = -1;
        onNextModal<TransferDialog>([&](TransferDialog& dialog) {
            caption = dialog.windowTitle();
            shownPage = pageControl()->currentIndex();
            dialog.closeButton()->click();
        });
        // The key goes to the focused control, so the shortcut has to work from inside any page,
        // not only from the form.
        QTest::keyClick(target, static_cast<Qt::Key>(c.key), Qt::ControlModifier);
        EXPECT_EQ(caption, QString::fromUtf8(c.expectedCaption)) << "page " << c.page;
        // The dialog appears with the channel edit page current, whichever page the key was
        // pressed on.
        EXPECT_EQ(shownPage, kChannelEditPage) << "page " << c.page;
    }
}

TEST_F(Transfer, TheDialogClosesTheCallListEditor) {
    QLineEdit* editor = openCallListEditor();
    ASSERT_TRUE(editor->isVisible());
    bool editorShownWithDialog = true;
    onNextModal<TransferDialog>([&](TransferDialog& dialog) {
        // isHidden is checked, not isVisible, so an editor hidden explicitly is told apart from
        // one that is merely covered by the modal dialog.
        editorShownWithDialog = !editor->isHidden();
        dialog.closeButton()->click();
    });
    action("readItem")->trigger();
    EXPECT_FALSE(editorShownWithDialog);
}

TEST_F(Transfer, ARowThatCannotBeCompletedStopsTheCommand) {
    ChannelEditPage* page = control<ChannelEditPage>("channelEditPage");
    page->selectCell(1, 1);
    auto* editor = control<QLineEdit>("gridFrequencyEditor");
    ASSERT_TRUE(page->frequencyEditorShown());
    editor->setFocus();
    // The editor is left holding text that can't be parsed. The same value is also put in the
    // field, so the row can't be completed from either place.
    QTest::keyClicks(editor, QStringLiteral("."));
    codeplug().channels.setField(1, ChannelField::rxFrequency, ".");
    QString shown;
    onNextModal<QMessageBox>([&shown](QMessageBox& box) {
        shown = box.text();
        box.accept();
    });
    action("readItem")->trigger();
    EXPECT_EQ(shown, "'.' is not a valid floating point value");
    // The command stops at the parse error, before any dialog or frame.
    EXPECT_TRUE(port.sentFrames().empty()) << "no dialog, no transfer";
}

// The fast link, Cancel and the stage in the status line, through the dialog.
TEST_F(Transfer, CancelStopsAfterTheExchangeInProgressAndSaysHowFarItGot) {
    // Each flag starts at the opposite of its expected value, so a check passes only if the
    // handler overwrote it.
    bool cancelEnabledIdle = true, cancelEnabledRunning = false, cancelEnabledAfter = true;
    QString stageShown, statusAfter, statusBefore;
    onNextModal<TransferDialog>([&](TransferDialog& dialog) {
        cancelEnabledIdle = dialog.cancelButton()->isEnabled();
        statusBefore = dialog.statusLine()->text();
        expectNotice();
        // The output hook sees every frame as it is sent, so Cancel is pressed between sending
        // channel 58's frame and finishing its exchange.
        port.setOnOutput([&](const sim::VirtualClockPort::SentFrame& f) {
            if (f.bytes[0] == 0x57 && f.bytes[2] == 0x03 && f.bytes[3] == 0xA0) { // channel 58
                cancelEnabledRunning = dialog.cancelButton()->isEnabled();
                stageShown = dialog.statusLine()->text();
                dialog.cancelButton()->click();
            }
        });
        dialog.transferButton()->click();
        // The hook is removed before the dialog closes because it captures the dialog by
        // reference.
        port.setOnOutput({});
        cancelEnabledAfter = dialog.cancelButton()->isEnabled();
        statusAfter = dialog.statusLine()->text();
        dialog.closeButton()->click();
    });
    action("writeItem")->trigger();

    EXPECT_FALSE(cancelEnabledIdle);
    EXPECT_TRUE(cancelEnabledRunning);
    EXPECT_FALSE(cancelEnabledAfter);
    EXPECT_EQ(stageShown, QString::fromUtf8("正在写入第 58 信道（共 128 个）"));
    EXPECT_EQ(statusBefore, QString());
    EXPECT_EQ(statusAfter, QString()) << "no result and no stage left: the notice says it";
    EXPECT_EQ(notice.first, codeplug().texts.text(TextId::cancelCaption));
    EXPECT_EQ(notice.second, "已取消：传输到第 57 信道为止（共 128 个）。\n"
                             "对讲机中现在是只写入了一部分的数据，请重新写入。");
    // Cancel still ends the session with the end command.
    EXPECT_EQ(port.sentFrames().back().hex(), "64016F0A") << "the end command is the last frame";
    // The last accepted write is channel 58's, the frame during which Cancel was pressed, so the
    // exchange in progress was completed rather than cut off.
    EXPECT_EQ(radio.acceptedWrites().back(), link::channelRecordAddress(58));
}

// Escape during a transfer is Cancel: the dialog stays and says how far it got.
TEST_F(Transfer, EscapeDuringATransferCancelsIt) {
    bool openAfterEscape = false;
    onNextModal<TransferDialog>([&](TransferDialog& dialog) {
        expectNotice();
        port.setOnOutput([&](const sim::VirtualClockPort::SentFrame& f) {
            if (f.bytes[0] == 0x57 && f.bytes[2] == 0x03 && f.bytes[3] == 0xA0) { // channel 58
                // Escape is sent from inside the output hook, so it arrives while the write is
                // still running.
                QTest::keyClick(&dialog, Qt::Key_Escape);
                openAfterEscape = dialog.isVisible();
            }
        });
        dialog.transferButton()->click();
        port.setOnOutput({});
        dialog.closeButton()->click();
    });
    action("writeItem")->trigger();
    EXPECT_TRUE(openAfterEscape);
    EXPECT_EQ(notice.first, codeplug().texts.text(TextId::cancelCaption));
    EXPECT_EQ(radio.acceptedWrites().back(), link::channelRecordAddress(58));
}

TEST_F(Transfer, TheFastLinkSendsTheSameFramesSooner) {
    const auto readOnce = [&] {
        // Frames and virtual time are measured per read, so the two reads are compared on equal
        // terms.
        port.clearSentFrames();
        const long long start = port.nowMs();
        transfer(action("readItem"));
        std::vector<std::string> frames;
        for (const auto& f : port.sentFrames())
            frames.push_back(f.hex());
        return std::pair{frames, port.nowMs() - start};
    };
    // A 5 ms reply delay makes the total time depend on how long the link waits between frames.
    port.setReplyDelay(5);
    const auto [standard, standardMs] = readOnce();
    action("fastTransferItem")->trigger();
    EXPECT_TRUE(control<TransferDialog>("TransferDialog")->fast());
    const auto [fast, fastMs] = readOnce();
    EXPECT_EQ(fast, standard);
    // The fast link must take under half the time. For example, if the standard read took 1000 ms,
    // the fast one must stay below 500.
    EXPECT_LT(fastMs * 2, standardMs);
    EXPECT_EQ(codeplug().channels.field(64, ChannelField::alias), "A.B/C*");

    // Exiting stores the setting and restarting reads it back. Both the menu item and the dialog
    // must come back in fast mode.
    exitProgram();
    EXPECT_TRUE(storedConfig().fast) << "remembered in myini.ini";
    start();
    EXPECT_TRUE(action("fastTransferItem")->isChecked());
    EXPECT_TRUE(control<TransferDialog>("TransferDialog")->fast());
}

TEST_F(Transfer, VerifyAfterWritingNamesAMismatchAndIsRemembered) {
    Codeplug& plug = codeplug();
    plug.settings.selectOrAddBand(BandField::band1Rx, "400-470MHz");
    plug.channels.setField(3, ChannelField::rxFrequency, "433.50000");
    plug.channels.applyNewChannelValues(3);
    // The transmit frequency 433.50000 is 43 35 00 00 in bytes 4-7; the radio flips a bit of
    // the third.
    radio.corruptAt(link::channelRecordAddress(3) + 6);

    // The read replaces the codeplug with the radio's contents, so channel 3 is set up again
    // before the write.
    DialogView view = transfer(action("readItem"));
    EXPECT_FALSE(view.verifyShown) << "a read has nothing to verify";

    const auto setVerify = [](TransferDialog& dialog) {
        EXPECT_FALSE(dialog.verifyCheck()->isChecked()) << "off by default";
        // A real mouse click, so the check box reacts as it would for a user and the gauge is
        // resized before the transfer.
        QTest::mouseClick(dialog.verifyCheck(), Qt::LeftButton, {},
                          dialog.verifyCheck()->rect().center());
        // With verify on, the gauge holds 296 steps, the write's 148 twice.
        EXPECT_EQ(dialog.gauge()->maximum(), 296) << "the read-back has its share of the gauge";
    };
    plug.channels.setField(3, ChannelField::rxFrequency, "433.50000");
    plug.channels.applyNewChannelValues(3);
    // The state before the write, compared afterwards to show that the read-back changed nothing
    // in the codeplug.
    const CodeplugState before = CodeplugState::of(plug);
    expectNotice();
    view = transfer(action("writeItem"), setVerify);
    EXPECT_TRUE(view.verifyShown);
    EXPECT_EQ(view.statusAfterTransfer, QString::fromUtf8("校验失败：1 处与写入的不一致"));
    // The link worked: a notice of its own, not the one about the cable.
    EXPECT_EQ(notice.first, "校验失败");
    EXPECT_EQ(notice.second, "对讲机保存的内容与写入的不一致：\n"
                             "信道 3 发射频率：程序中为 433.50000，对讲机中为 433.50100");
    EXPECT_EQ(CodeplugState::of(plug), before) << "the read-back stays out of the codeplug";

    // The radio stops corrupting data, so the next verified write must pass.
    radio.corruptAt(std::nullopt);
    // No notice handler is registered here; the empty notice shows that none appeared.
    notice = {};
    view = transfer(action("writeItem"));
    // The channel count covers the channels the earlier read brought into the codeplug, not only
    // channel 3.
    expectResult(view.statusAfterTransfer, "写入并校验通过：8 个信道，用时 \\d+\\.\\d 秒");
    EXPECT_EQ(view.gaugeAfterTransfer, 296);
    EXPECT_TRUE(notice.first.empty()) << "a verified write needs no notice";

    // Exiting stores the verify setting and restarting reads it back into the dialog.
    exitProgram();
    EXPECT_TRUE(storedConfig().verify) << "remembered in myini.ini";
    start();
    EXPECT_TRUE(control<TransferDialog>("TransferDialog")->verify());
}

// In English: the fields by the labels the pages show, one difference and two.
TEST_F(Transfer, VerifyNamesWhatDiffersInTheInterfaceLanguage) {
    ASSERT_NO_FATAL_FAILURE(englishWithChannel3());
    Codeplug& plug = codeplug();
    radio.corruptAt(link::channelRecordAddress(3) + 6);
    // setChecked is enough here; the mouse path is checked in the test above.
    const auto setVerify = [](TransferDialog& dialog) { dialog.verifyCheck()->setChecked(true); };

    expectNotice();
    DialogView view = transfer(action("writeItem"), setVerify);
    EXPECT_EQ(view.statusAfterTransfer, "Verify failed: 1 difference from what was written");
    EXPECT_EQ(notice.first, "Verify failed");
    EXPECT_EQ(notice.second, "The radio does not hold what was written:\n"
                             "channel 3 TX Freq: in the program 433.50000, in the radio 433.50100");

    // A setting the radio cannot hold as it shows is the second difference.
    plug.settings.setValue(Setting::dtmfDigitTime, 105);
    expectNotice();
    view = transfer(action("writeItem"));
    EXPECT_EQ(view.statusAfterTransfer, "Verify failed: 2 differences from what was written");
    EXPECT_EQ(notice.second, "The radio does not hold what was written:\n"
                             "channel 3 TX Freq: in the program 433.50000, in the radio 433.50100\n"
                             "setting Digit Duration [ms]: in the program 105, in the radio 100");

    // The next verify is worded in the newly chosen language.
    action("traditionalChineseItem")->trigger();
    expectNotice();
    view = transfer(action("writeItem"));
    EXPECT_EQ(view.statusAfterTransfer, QString::fromUtf8("校驗失敗：2 處與寫入的不一致"));
    EXPECT_EQ(notice.first, "校驗失敗");
    // Only the first line is compared; the lines naming each difference are already checked in
    // English.
    EXPECT_EQ(notice.second.substr(0, notice.second.find('\n')),
              "對講機儲存的內容與寫入的不一致：");
}

// Each opening starts with an empty status line; a result, the verify's included, belongs to
// the transfer that made it, in the interface language, and the caption has no mnemonic mark.
TEST_F(Transfer, TheStatusLineShowsOnlyTheResultOfItsOwnTransfer) {
    ASSERT_NO_FATAL_FAILURE(englishWithChannel3());
    Codeplug& plug = codeplug();

    // The verify check is set through the dialog, so the caption and result are also checked in
    // English.
    DialogView view = transfer(action("writeItem"), [](TransferDialog& dialog) {
        dialog.verifyCheck()->setChecked(true);
    });
    EXPECT_EQ(view.caption, "Write to Radio");
    EXPECT_EQ(view.status, QString());
    expectResult(view.statusAfterTransfer, "Written and verified: 1 channel in \\d+\\.\\d s");

    view = transfer(action("readItem"));
    EXPECT_EQ(view.caption, "Read from Radio");
    EXPECT_EQ(view.status, QString()) << "nothing of the write before";
    // The radio holds what was written: one programmed channel.
    expectResult(view.statusAfterTransfer, "Read complete: 1 channel in \\d+\\.\\d s");

    plug.channels.clearAllChannels();
    // Verify is turned off explicitly because the dialog remembers the last choice.
    view = transfer(action("writeItem"),
                    [](TransferDialog& dialog) { dialog.verifyCheck()->setChecked(false); });
    expectResult(view.statusAfterTransfer, "Write complete: 0 channels in \\d+\\.\\d s");

    action("traditionalChineseItem")->trigger();
    // The radio now holds the empty write, so the read finds 0 channels.
    view = transfer(action("readItem"));
    EXPECT_EQ(view.caption, QString::fromUtf8("頻率讀出"));
    expectResult(view.statusAfterTransfer, "讀頻完成：0 個信道，用時 \\d+\\.\\d 秒");

    // A failed transfer leaves no result and no stage behind; its notice says what happened.
    radio.setSilent(true);
    expectNotice();
    view = transfer(action("readItem"));
    EXPECT_EQ(view.statusAfterTransfer, QString());
}

TEST_F(Transfer, TheCableTestSaysWhatAnswersInANotice) {
    // The answering case runs first, so the end-command count at the end comes from it alone.
    for (const bool silent : {false, true}) {
        radio.setSilent(silent);
        expectNotice();
        action("testConnectionItem")->trigger();
        EXPECT_EQ(notice.first, codeplug().texts.text(TextId::testConnectionCaption));
        EXPECT_EQ(notice.second,
                  silent ? "/dev/ktr640-test 上没有收到任何字节：对讲机没有开机，或编程线没有插好"
                         : "/dev/ktr640-test 上的 KTR640 应答正常");
        // Good news looks like it: the information icon and OK alone.
        EXPECT_EQ(noticeLook,
                  silent ? MessageDialog::Look::Warning : MessageDialog::Look::Information);
        // Only the failure notice offers Cancel.
        EXPECT_EQ(noticeHadCancel, silent);
        // The cable test closes the port after each run, whatever the outcome.
        EXPECT_FALSE(port.isOpen());
    }
    EXPECT_EQ(radio.endCommands(), 1) << "only the radio that answered got the end command";
}

// A channel the radio cannot hold (here from a file edited by hand), or one outside the band
// (from a CSV import, say), is named with what is wrong in it before the handshake, instead of
// a failed link after it or a radio that holds it without a word.
TEST_F(Transfer, AChannelTheRadioCannotHoldIsNamedBeforeAnyFrameIsSent) {
    codeplug().settings.selectOrAddBand(BandField::band1Rx, "400-470MHz");
    // Receive and transmit bands are both set, so the failure names only the receive frequency.
    codeplug().settings.selectOrAddBand(BandField::band1Tx, "400-470MHz");
    const struct {
        const char* rx;
        std::string shown;
    } cases[] = {
        {"50.000000", "信道 2 无法写入电台：接收频率 '50.000000' 不是电台可存储的频率。"
                      "未发送任何数据。"},
        {"145.50000", "信道 2 无法写入电台：接收频率 145.50000 不在频段的接收范围 400-470MHz 内。"
                      "未发送任何数据。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rx);
        // Channel 2 is first made a valid channel. Then only its receive field is changed, without
        // applying, so the bad value sits in an otherwise programmed row.
        codeplug().channels.setField(2, ChannelField::rxFrequency, "435.00000");
        codeplug().channels.applyNewChannelValues(2);
        codeplug().channels.setField(2, ChannelField::rxFrequency, c.rx);
        QString shown, ok;
        onNextModal<QMessageBox>([&](QMessageBox& box) {
            shown = box.text();
            ok = box.button(QMessageBox::Ok)->text();
            box.accept();
        });
        action("writeItem")->trigger();
        EXPECT_EQ(shown.toStdString(), c.shown);
        // The OK button is checked as well, since its text comes in the interface language.
        EXPECT_EQ(ok.toStdString(), "确定");
        EXPECT_TRUE(port.sentFrames().empty());
        // The write stops at the message: no frames go out and no transfer dialog appears.
        EXPECT_FALSE((*control<TransferDialog>("TransferDialog")).isVisible());
    }
}

// Aliases the radio would store otherwise are named before the handshake with what the radio
// would hold; Cancel sends nothing, Write anyway writes them as the radio stores them.
TEST_F(Transfer, AliasesTheRadioCannotStoreAreAskedAbout) {
    Codeplug& plug = codeplug();
    plug.settings.selectOrAddBand(BandField::band1Rx, "400-470MHz");
    plug.channels.setField(5, ChannelField::rxFrequency, "435.00000");
    plug.channels.applyNewChannelValues(5);
    plug.channels.setField(5, ChannelField::alias, "A#B");
    plug.channels.setField(9, ChannelField::alias, "中继台"); // an empty channel's, as opened
    // Captures the two pointers by value. The handler writes through them, so the strings must
    // outlive each command.
    const auto answer = [](const char* button, QString* caption, QString* text) {
        onNextModal<QMessageBox>([=](QMessageBox& box) {
            EXPECT_EQ(box.objectName(), "aliasQuestion");
            *caption = box.windowTitle();
            *text = box.text();
            EXPECT_EQ(box.findChild<QPushButton*>(QStringLiteral("writeAnywayButton"))->text(),
                      QString::fromUtf8("仍然写入"));
            EXPECT_EQ(box.findChild<QPushButton*>(QStringLiteral("cancelWriteButton"))->text(),
                      QString::fromUtf8("取消"));
            box.findChild<QPushButton*>(QLatin1String(button))->click();
        });
    };
    QString caption, text;
    // The first write is cancelled at the question, so nothing is sent.
    answer("cancelWriteButton", &caption, &text);
    action("writeItem")->trigger();
    EXPECT_EQ(caption, QString::fromUtf8("信道别名"));
    EXPECT_EQ(text.toStdString(), "电台无法按原样存储以下信道别名：\n"
                                  "信道 5：'A#B' 将存储为 'AB'\n"
                                  "信道 9：'中继台' 将存储为 ''");
    EXPECT_TRUE(port.sentFrames().empty());
    EXPECT_FALSE((*control<TransferDialog>("TransferDialog")).isVisible());

    // The second write goes ahead anyway and runs the full transfer.
    answer("writeAnywayButton", &caption, &text);
    DialogView view;
    onNextModal<TransferDialog>([&view](TransferDialog& dialog) {
        dialog.transferButton()->click();
        view.gaugeAfterTransfer = dialog.gauge()->value();
        dialog.closeButton()->click();
    });
    action("writeItem")->trigger();
    EXPECT_EQ(view.gaugeAfterTransfer, 148);
    // The codeplug keeps the alias as typed, while the read that follows gets what the radio
    // stored.
    EXPECT_EQ(plug.channels.field(5, ChannelField::alias), "A#B") << "the codeplug keeps its own";
    transfer(action("readItem"));
    EXPECT_EQ(plug.channels.field(5, ChannelField::alias), "AB");
    EXPECT_EQ(plug.channels.field(9, ChannelField::alias), "");
}

using PortProbe = ShellFixture;

TEST_F(PortProbe, APortThatCannotBeOpenedIsReportedBeforeAnyDialog) {
    // The config is written before start() so the form picks up the port path when it starts.
    writeConfig({"[serial]", "com1=" + path(QStringLiteral("no-such-tty"))});
    start();
    QString caption, text;
    onNextModal<MessageDialog>([&](MessageDialog& box) {
        caption = box.windowTitle();
        text = box.findChild<QLabel*>(QStringLiteral("messageText"))->text();
        box.okButton()->click();
    });
    action("writeItem")->trigger();
    EXPECT_EQ(caption.toStdString(), codeplug().texts.errorCaption);
    // Built the same way the form builds it, so only the way the cause is joined to the standard
    // text is under test.
    const PortError missing{.kind = PortError::Kind::NoSuchDevice,
                            .device = path(QStringLiteral("no-such-tty")).toStdString()};
    EXPECT_EQ(text.toStdString(), noticeWithCause(codeplug().texts.portErrorText,
                                                  portErrorText(missing, codeplug().texts)));
    EXPECT_FALSE((*control<TransferDialog>("TransferDialog")).isVisible());
    // The failed open leaves no action waiting to run after it.
    EXPECT_EQ(form->pendingAction(), PendingAction::Nothing);
}

} // namespace
} // namespace ktr::app::testing
