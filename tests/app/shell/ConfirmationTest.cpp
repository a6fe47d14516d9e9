/*
 * Tests the confirmation asked before New and before clearing all channels, driving the shell
 * through its buttons, menu items and modal dialogs. The fixture fills channels 1, 2 and 128 and
 * changes settings, some of which New resets and some it keeps. It then marks the history saved,
 * so the only question left is the confirmation itself. Each test queues the dialog's answer with
 * answer() before it triggers the command. After the command, the test checks the codeplug, the
 * selected row and the pending action, or uses expectUnchanged() after a Cancel.
 */
#include "ShellFixture.h"
#include "app/shell/Confirmations.h"
#include "app/shell/MessageDialog.h"
#include "core/model/EditHistory.h"

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

namespace ktr::app::testing {
namespace {

// A codeplug that differs from a new one in channels and in settings New resets or keeps.
class Confirmation : public ShellFixture {
protected:
    // Rows 1, 2 and 128 cover the first channel, a middle one and the last one, so a reset that
    // stops early or skips the end shows up.
    void SetUp() override {
        start();
        Codeplug& plug = codeplug();
        for (int row : {1, 2, 128}) {
            plug.channels.setField(row, ChannelField::rxFrequency, "435.12500");
            plug.channels.applyNewChannelValues(row);
        }
        plug.settings.setValue(Setting::squelchLevel, 5);
        plug.settings.setValue(Setting::sideKeyP1, 3);
        plug.settings.setText(Setting::stunCode, "1234");
        plug.settings.setValue(Setting::decodeActivation, 0);
        plug.settings.selectOrAddBand(BandField::band1Rx, "136-174MHz");
        // Row 2 is copied after every change above, so expectUnchanged() compares the whole
        // record, hidden fields included, not only its frequency.
        before = plug.channels.record(2);
        // As a saved file holds it: New asks its own question only.
        form->history().markSaved();
    }

    // Answers the next MessageDialog with OK or Cancel and keeps what it showed.
    void answer(bool ok) {
        // The handler is set up before the command runs, because the dialog blocks inside the
        // click or trigger that opens it.
        onNextModal<MessageDialog>([this, ok](MessageDialog& box) {
            caption = box.windowTitle();
            text = box.findChild<QLabel*>(QStringLiteral("messageText"))->text();
            const char* button = ok ? "okButton" : "cancelButton";
            box.findChild<QPushButton*>(QLatin1String(button))->click();
        });
    }

    // These checks cover one channel and one setting of each kind, numeric and text, which New and
    // Clear Channels would both change.
    void expectUnchanged() const {
        const Codeplug& plug = form->codeplug();
        EXPECT_EQ(plug.channels.record(2), before);
        EXPECT_EQ(plug.settings.value(Setting::squelchLevel), 5);
        EXPECT_EQ(plug.settings.text(Setting::stunCode), "1234");
    }

    ChannelRecord before;
    QString caption, text;
};

// The setup values are 5 for squelch, 3 for sideKeyP1 and "1234" for the stun code. After OK,
// squelch takes its new-codeplug value 2 and the stun code is emptied, while sideKeyP1, decode
// activation and the band range keep what they held.
TEST_F(Confirmation, NewAsksAndOkResetsTheCodeplug) {
    answer(true);
    control<QToolButton>("newButton")->click();

    EXPECT_EQ(caption.toStdString(), codeplug().texts.confirmCaption);
    EXPECT_EQ(text.toStdString(), codeplug().texts.confirmText);
    // The dialog is looked up by object name after it closed, which shows OK hides it and does not
    // leave it on screen.
    EXPECT_FALSE((*control<MessageDialog>("MessageDialog")).isVisible());
    const Codeplug& plug = codeplug();
    for (int row : {1, 2, 128})
        EXPECT_TRUE(plug.channels.isEmpty(row)) << row;
    EXPECT_EQ(plug.channels.field(2, ChannelField::rxToneIndex), "") << "hidden fields too";
    EXPECT_EQ(plug.settings.value(Setting::squelchLevel), 2);
    EXPECT_EQ(plug.settings.value(Setting::sideKeyP2), 1);
    EXPECT_EQ(plug.settings.text(Setting::stunCode), "");
    EXPECT_EQ(plug.settings.value(Setting::sideKeyP1), 3) << "kept";
    EXPECT_EQ(plug.settings.value(Setting::decodeActivation), 0) << "kept";
    EXPECT_EQ(plug.settings.bandRange(BandField::band1Rx), "136-174MHz") << "kept";
    EXPECT_EQ(control<QSpinBox>("channelNumberSpin")->value(), 1);
    EXPECT_EQ(form->pendingAction(), PendingAction::Nothing);
}

// New also resets the DTMF texts: call list entry 0 and the local id become "1000", the other
// entries are emptied, and both PTT-ID codes become "84212", including the begin code this test
// never set.
TEST_F(Confirmation, NewClosesTheCallListEditorFirstAndResetsTheDtmfCodes) {
    Codeplug& plug = codeplug();
    plug.settings.setText(callListEntry(3), "333");
    plug.settings.setText(Setting::pttIdEndCode, "9");
    plug.settings.setText(Setting::dtmfLocalId, "77");
    QLineEdit* editor = openCallListEditor();
    ASSERT_TRUE(editor->isVisible());

    // The typed code is work not saved: the question about it comes first, then New's own.
    bool editorShownWhileAsking = true, editorShownAtUnsavedQuestion = true;
    // Two modals are queued in the order they must appear. If the order were swapped, the
    // QMessageBox handler would never find its discard button.
    onNextModal<QMessageBox>([&](QMessageBox& question) {
        editorShownAtUnsavedQuestion = !editor->isHidden();
        question.findChild<QPushButton*>(QStringLiteral("discardChangesButton"))->click();
    });
    onNextModal<MessageDialog>([&](MessageDialog& box) {
        editorShownWhileAsking = !editor->isHidden();
        box.okButton()->click();
    });
    action("newItem")->trigger();
    // The editor must already be hidden when the unsaved-work question shows, so its typed code is
    // settled before anything is asked.
    EXPECT_FALSE(editorShownAtUnsavedQuestion);
    EXPECT_FALSE(editorShownWhileAsking);
    EXPECT_EQ(plug.settings.text(callListEntry(0)), "1000");
    for (int i = 1; i < 10; ++i)
        EXPECT_EQ(plug.settings.text(callListEntry(i)), "") << i;
    EXPECT_EQ(plug.settings.text(Setting::pttIdBeginCode), "84212");
    EXPECT_EQ(plug.settings.text(Setting::pttIdEndCode), "84212");
    EXPECT_EQ(plug.settings.text(Setting::dtmfLocalId), "1000");
}

TEST_F(Confirmation, CancelAfterNewChangesNothing) {
    answer(false);
    action("newItem")->trigger();
    expectUnchanged();
    EXPECT_EQ(codeplug().channels.field(1, ChannelField::rxFrequency), "435.12500");
    // Cancel leaves the pending action as New, which differs from OK, where it returns to Nothing.
    EXPECT_EQ(form->pendingAction(), PendingAction::New) << "Cancel keeps the pending action";
}

// Clear Channels empties every channel, hidden fields such as the TX tone index included, but
// leaves squelch at 5 and the stun code at "1234". It also closes any open cell editor and moves
// the selection back to row 1.
TEST_F(Confirmation, ClearChannelsEmptiesEveryChannelAndKeepsTheSettings) {
    answer(true);
    control<QPushButton>("clearChannelsButton")->click();
    for (int row : {1, 2, 128})
        EXPECT_TRUE(codeplug().channels.isEmpty(row)) << row;
    EXPECT_EQ(codeplug().channels.field(1, ChannelField::txToneIndex), "");
    EXPECT_EQ(codeplug().settings.value(Setting::squelchLevel), 5);
    EXPECT_EQ(codeplug().settings.text(Setting::stunCode), "1234");
    EXPECT_EQ(form->pendingAction(), PendingAction::Nothing);
    EXPECT_TRUE(control<QLineEdit>("gridFrequencyEditor")->isHidden()) << "no edit stays open";
    EXPECT_EQ(codeplug().channels.currentRow(), 1);
}

TEST_F(Confirmation, CancelAfterClearChannelsChangesNothing) {
    answer(false);
    control<QPushButton>("clearChannelsButton")->click();
    expectUnchanged();
}

// The dialog is checked without being opened: a fixed 334×161 size, no close, minimize or maximize
// buttons, and OK and Cancel captions in the interface language.
TEST_F(Confirmation, TheDialogHasTheLookOfAQuestion) {
    MessageDialog& box = (*control<MessageDialog>("MessageDialog"));
    EXPECT_EQ(box.size(), QSize(334, 161));
    EXPECT_FALSE(box.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(box.windowFlags() & Qt::WindowMinMaxButtonsHint);
    EXPECT_EQ(box.findChild<QPushButton*>(QStringLiteral("okButton"))->text(),
              QString::fromUtf8("确定"));
    EXPECT_EQ(box.findChild<QPushButton*>(QStringLiteral("cancelButton"))->text(),
              QString::fromUtf8("取消"));
}

} // namespace
} // namespace ktr::app::testing
