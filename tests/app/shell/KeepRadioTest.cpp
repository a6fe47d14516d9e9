// The radio's programming kept before a write, written back from the Backups dialog, and
// compared with the window's codeplug, against the virtual radio on virtual time.
#include "ShellFixture.h"
#include "app/common/QtText.h"
#include "app/shell/BackupsDialog.h"
#include "app/transfer/TransferDialog.h"
#include "core/files/Backups.h"
#include "core/files/ChannelFile.h"
#include "core/model/CodeplugState.h"
#include "sim/FactoryImage.h"
#include "sim/VirtualClockPort.h"
#include "sim/VirtualRadio.h"

#include <QCheckBox>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTreeWidget>
#include <algorithm>

namespace ktr::app::testing {
namespace {

using F = ChannelField;

// Each test starts the program with its link on a virtual clock port over a virtual radio that
// holds the factory image, so reads, writes and compares all reach that one radio.
class KeepRadio : public ShellFixture {
protected:
    void SetUp() override {
        start();
        // The port opener hands back a default-constructed PortError each time it is called.
        form->useLinkPort(port, [] { return PortError{}; });
    }
    TransferDialog& transferDialog() const { return *control<TransferDialog>("TransferDialog"); }
    // Lists the backups folder under the test folder and keeps only the files of kind
    // RadioBeforeWrite, in the order the folder's list gives them.
    std::vector<BackupFile> radioBackups() const {
        std::vector<BackupFile> found;
        for (const BackupFile& file :
             BackupFolder(nativePath(path(QStringLiteral("backups")))).list())
            if (file.kind == BackupKind::RadioBeforeWrite)
                found.push_back(file);
        return found;
    }
    // The window's codeplug as a file gives it.
    std::vector<std::string> lines() const { return channelfile::compose(codeplug()); }

    // The radio is declared before the port because members are built in declaration order and the
    // port is constructed from the radio.
    sim::VirtualRadio radio{sim::factoryImage()};
    sim::VirtualClockPort port{radio};
};

// Unticked until the user chooses, with the standard timing; ticked with the fast link. The
// user's choice is remembered.
TEST_F(KeepRadio, TheBoxFollowsTheFastLinkUntilTheUserChooses) {
    QCheckBox* box = transferDialog().keepRadioCheck();
    // With the standard timing the box starts unticked.
    EXPECT_FALSE(box->isChecked());
    // Turning the fast link on ticks the box, but that is not a choice of the user's, so nothing
    // is stored and keepRadio stays nullopt.
    action("fastTransferItem")->trigger();
    EXPECT_TRUE(box->isChecked());
    exitProgram();
    EXPECT_EQ(storedConfig().keepRadio, std::nullopt) << "not chosen";

    // The restart reads the stored configuration: the fast link is still on, so the box is ticked
    // again.
    start();
    box = transferDialog().keepRadioCheck();
    EXPECT_TRUE(box->isChecked()) << "fast transfer is on";
    // The click is the user's own choice, so turning the fast link off and on again afterwards no
    // longer moves the box, and false is stored.
    box->click();
    action("fastTransferItem")->trigger();
    action("fastTransferItem")->trigger();
    EXPECT_FALSE(box->isChecked()) << "the user's choice stands";
    exitProgram();
    EXPECT_EQ(storedConfig().keepRadio, false);
}

TEST_F(KeepRadio, TheRadioKeptBeforeAWriteIsWrittenBackFromTheBackupsDialog) {
    // Reads first so that the window holds what the radio holds; before keeps that as file lines
    // for the checks below.
    runTransfer(action("readItem"));
    const std::vector<std::string> before = lines();

    // These edits make the window differ from the radio and leave unsaved changes, which the
    // unsaved question further down relies on.
    codeplug().channels.setField(1, F::alias, "SENT");
    codeplug().settings.setValue(Setting::squelchLevel, 7);
    bool boxShown = false;
    // The handler is registered before the write is triggered, because the dialog's modal loop
    // blocks the trigger until it closes; with the standard timing the click ticks the box.
    onNextModal<TransferDialog>([&boxShown](TransferDialog& dialog) {
        boxShown = dialog.keepRadioCheck()->isVisible();
        dialog.keepRadioCheck()->click();
        dialog.transferButton()->click();
        dialog.closeButton()->click();
    });
    action("writeItem")->trigger();
    EXPECT_TRUE(boxShown);
    const auto kept = radioBackups();
    // One write with the box ticked keeps exactly one backup of the radio.
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].label, "CALL_RPT-1_GMRS") << kept[0].path;
    // The status line names where the backup went.
    EXPECT_TRUE(form->statusBar()->currentMessage().contains(fromNativePath(kept[0].path)))
        << form->statusBar()->currentMessage().toStdString();
    Codeplug opened;
    channelfile::open(kept[0].path, opened);
    // The backup holds the lines read before the edits, not the edited ones.
    EXPECT_EQ(channelfile::compose(opened), before) << "what the radio held before the write";

    QString question;
    // Four modals nest here: the Backups dialog, its write-back question, the unsaved-changes
    // question and the write's TransferDialog; each handler is registered before the click that
    // opens its modal.
    onNextModal<BackupsDialog>([&](BackupsDialog& dialog) {
        QTreeWidget* list = dialog.list();
        QTreeWidgetItem* radioItem = nullptr;
        // Each row is made current in turn: write back is enabled, and column 1 is bold, only on
        // the radio-before-write row.
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            QTreeWidgetItem* item = list->topLevelItem(i);
            list->setCurrentItem(item);
            const bool isRadio = item->text(1) == QString::fromUtf8("写入前的对讲机");
            EXPECT_EQ(dialog.writeBackButton()->isEnabled(), isRadio) << i;
            EXPECT_EQ(item->font(1).bold(), isRadio) << i;
            if (isRadio)
                radioItem = item;
        }
        ASSERT_NE(radioItem, nullptr);
        list->setCurrentItem(radioItem);
        onNextModal<QMessageBox>([&](QMessageBox& box) {
            question = box.text();
            // The edit before the write is not saved: opening the backup asks first.
            onNextModal<QMessageBox>([](QMessageBox& unsaved) {
                EXPECT_EQ(unsaved.objectName(), "unsavedQuestion");
                onNextModal<TransferDialog>([](TransferDialog& write) {
                    write.transferButton()->click();
                    write.closeButton()->click();
                });
                unsaved.findChild<QAbstractButton*>(QStringLiteral("discardChangesButton"))
                    ->click();
            });
            box.findChild<QPushButton*>(QStringLiteral("writeBackButton"))->click();
        });
        dialog.writeBackButton()->click();
    });
    action("backupsItem")->trigger();
    // The question names the backup by its date and time.
    EXPECT_TRUE(question.contains(QString::fromStdString(kept[0].date + " " + kept[0].time)))
        << question.toStdString();
    EXPECT_EQ(lines(), before) << "the window holds the backup";

    // A read now gives what the read before the write gave.
    codeplug().channels.setField(1, F::alias, "OTHER");
    runTransfer(action("readItem"));
    EXPECT_EQ(lines(), before);
}

TEST_F(KeepRadio, CompareShowsWhatAWriteWouldChangeAndChangesNothing) {
    runTransfer(action("readItem"));
    codeplug().channels.setField(2, F::alias, "HOME");
    // The window's state, the radio's image and its end-command count are taken now, so the
    // compare can be shown to change none but the count.
    const CodeplugState window = CodeplugState::of(codeplug());
    const auto image = radio.image();
    const int endsBefore = radio.endCommands();

    // Starts the compare in its TransferDialog and captures the result box's text and details,
    // accepting the box so the modal loop returns.
    const auto compare = [this] {
        QString text, details;
        onNextModal<TransferDialog>(
            [](TransferDialog& dialog) { dialog.transferButton()->click(); });
        onNextModal<QMessageBox>([&](QMessageBox& box) {
            EXPECT_EQ(box.objectName(), QStringLiteral("compareResult"));
            text = box.text();
            details = box.informativeText();
            box.accept();
        });
        action("compareWithRadioItem")->trigger();
        return std::pair{text, details};
    };
    const auto [text, details] = compare();
    EXPECT_EQ(text, QString::fromUtf8("写入将改变 1 项："));
    EXPECT_EQ(details, QString::fromUtf8("信道 2 信道别名：对讲机中为 RPT-1，写入后为 HOME"));
    EXPECT_EQ(CodeplugState::of(codeplug()), window) << "the window's codeplug is untouched";
    EXPECT_EQ(radio.image(), image) << "nothing written";
    // The compare ran one session, so the end-command count rises by exactly one.
    EXPECT_EQ(radio.endCommands(), endsBefore + 1);

    // With the alias back to the radio's value, the compare finds nothing a write would change.
    codeplug().channels.setField(2, F::alias, "RPT-1");
    EXPECT_EQ(compare().first,
              QString::fromUtf8("对讲机中的数据与程序中的相同：写入不会改变任何内容。"));
}

} // namespace
} // namespace ktr::app::testing
