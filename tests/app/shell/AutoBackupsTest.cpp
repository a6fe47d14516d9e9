// Automatic backups of the window: after a read, before a write, at exit; File > Backups.
#include "ShellFixture.h"
#include "app/common/QtText.h"
#include "app/shell/BackupsDialog.h"
#include "app/shell/MessageDialog.h"
#include "core/files/Backups.h"
#include "core/files/ChannelFile.h"
#include "sim/FactoryImage.h"
#include "sim/VirtualClockPort.h"
#include "sim/VirtualRadio.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTreeWidget>

namespace ktr::app::testing {
namespace {

using F = ChannelField;

// Each test starts the window and hands it the virtual radio's port before anything runs. Radio
// and port are fixture members, so they exist for every transfer a test runs.
class AutoBackups : public ShellFixture {
protected:
    void SetUp() override {
        start();
        form->useLinkPort(port, [] { return PortError{}; });
    }

    // A fresh BackupFolder is built on each call, pointing at the backups path under the test
    // folder.
    BackupFolder folder() const {
        return BackupFolder(nativePath(path(QStringLiteral("backups"))));
    }
    // A file opened on its own, as a channel file's lines.
    static std::vector<std::string> opened(const std::filesystem::path& file) {
        // Opening a file into a blank Codeplug and composing it back gives lines that compare
        // equal whenever two files hold the same channels and settings.
        Codeplug plug;
        channelfile::open(file, plug);
        return channelfile::compose(plug);
    }
    static std::vector<std::string> contents(const BackupFile& backup) {
        return opened(backup.path);
    }
    // The window's codeplug as it would open from a file (an empty channel keeps no alias).
    std::vector<std::string> saved() const {
        // The window's codeplug goes through the same save and open as a backup. Anything a file
        // does not keep, such as an empty channel's alias, then cannot make the comparison fail.
        const auto file = nativePath(path(QStringLiteral("compare.vkx")));
        channelfile::save(file, form->codeplug());
        return opened(file);
    }

    sim::VirtualRadio radio{sim::factoryImage()};
    sim::VirtualClockPort port{radio};
};

TEST_F(AutoBackups, AReadAndAWriteEachLeaveABackupThatOpens) {
    runTransfer(action("readItem"));
    // One read leaves exactly one backup, of kind Read, holding what the window now shows.
    std::vector<BackupFile> backups = folder().list();
    ASSERT_EQ(backups.size(), 1u);
    EXPECT_EQ(backups[0].kind, BackupKind::Read);
    EXPECT_EQ(contents(backups[0]), saved()) << "what the radio held";

    // The alias changed before the write makes the write backup differ from the read backup, which
    // the last check relies on.
    codeplug().channels.setField(1, F::alias, "SENT");
    runTransfer(action("writeItem"));
    backups = folder().list();
    ASSERT_EQ(backups.size(), 2u);
    // The list is newest first: index 0 is the write, index 1 the earlier read.
    EXPECT_EQ(backups[0].kind, BackupKind::Write);
    EXPECT_EQ(contents(backups[0]), saved());
    EXPECT_NE(contents(backups[0]), contents(backups[1]));
}

TEST_F(AutoBackups, ExitBacksUpOnlyWorkThatIsNotSavedElsewhere) {
    runTransfer(action("readItem"));
    // The window still matches the read's backup, so exit adds nothing and the count stays 1.
    exitProgram();
    EXPECT_EQ(folder().list().size(), 1u) << "nothing changed since the read's backup";

    start();
    // A new frequency on channel 3 plus the new-channel defaults is unsaved work. This exit must
    // add a backup of kind Exit that holds it.
    codeplug().channels.setField(3, F::rxFrequency, "435.00000");
    codeplug().channels.applyNewChannelValues(3);
    const auto work = saved();
    exitProgram();
    const auto backups = folder().list();
    ASSERT_EQ(backups.size(), 2u);
    EXPECT_EQ(backups[0].kind, BackupKind::Exit);
    EXPECT_EQ(contents(backups[0]), work);
}

TEST_F(AutoBackups, ABackupThatCannotBeWrittenDoesNotFailTheRead) {
    // A plain file at the backups path keeps the folder from being made, so saving the read's
    // backup must fail.
    QFile blocker(path(QStringLiteral("backups"))); // a file where the folder would be
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    bool noticeShown = false;
    // A message dialog here would mean the read was reported as failed. The failure is expected
    // only in the status bar.
    onNextModal<MessageDialog>([&noticeShown](MessageDialog& box) {
        noticeShown = true;
        box.close();
    });
    runTransfer(action("readItem"));
    // Channel 1's alias shows that the read itself still completed.
    EXPECT_EQ(codeplug().channels.field(1, F::alias), "CALL");
    EXPECT_TRUE(form->statusBar()->currentMessage().startsWith(QString::fromUtf8("备份未能保存: ")))
        << form->statusBar()->currentMessage().toStdString();
    EXPECT_FALSE(noticeShown) << "no link failure";
}

TEST_F(AutoBackups, TheBackupsDialogListsThemAndOpensOneAsOpenDoes) {
    Codeplug older;
    older.settings.selectOrAddBand(BandField::band1Rx, "430-440MHz");
    // Three programmed channels, one without an alias. The dialog must count 3 but list only the
    // two aliases, in row order.
    for (const auto& [row, alias] : {std::pair{2, "HOME"}, {3, "CLUB"}, {5, ""}}) {
        older.channels.setField(row, F::rxFrequency, "433.50000");
        older.channels.applyNewChannelValues(row);
        older.channels.setField(row, F::alias, alias);
    }
    const auto now = std::chrono::system_clock::now();
    // The Exit backup is an hour newer, so it is expected first in the dialog.
    folder().save(older, BackupKind::Write, now - std::chrono::hours(1));
    folder().save(Codeplug{}, BackupKind::Exit, now);

    QString shownFolder, shownPath;
    onNextModal<BackupsDialog>([&shownFolder, &shownPath](BackupsDialog& dialog) {
        QTreeWidget* list = dialog.list();
        ASSERT_EQ(list->topLevelItemCount(), 2);
        EXPECT_EQ(list->topLevelItem(0)->text(1), QString::fromUtf8("退出"));
        EXPECT_EQ(list->topLevelItem(0)->text(2), QStringLiteral("0"));
        EXPECT_EQ(list->topLevelItem(1)->text(1), QString::fromUtf8("写频"));
        EXPECT_EQ(list->topLevelItem(1)->text(2), QStringLiteral("3"));
        EXPECT_EQ(list->topLevelItem(1)->text(3), QStringLiteral("HOME, CLUB"));
        // The path to select and copy, whether or not a file manager can show the folder.
        EXPECT_TRUE(dialog.folderPath()->textInteractionFlags() & Qt::TextSelectableByMouse);
        // With an opener that reports failure the note must appear. With one that reports success
        // and records its folder, the note must hide.
        dialog.setFolderOpener([](const QString&) { return false; });
        dialog.showFolderButton()->click();
        EXPECT_TRUE(dialog.folderNote()->isVisible());
        EXPECT_EQ(dialog.folderNote()->text(),
                  QString::fromUtf8("没有文件管理器能打开此文件夹，请按上面的路径打开它。"));
        dialog.setFolderOpener([&shownFolder](const QString& f) {
            shownFolder = f;
            return true;
        });
        dialog.showFolderButton()->click();
        EXPECT_FALSE(dialog.folderNote()->isVisible());
        shownPath = dialog.folderPath()->text();
        // Row 1 is the older Write backup. Opening it should load its channels and band exactly as
        // Open would, as one undo step.
        list->setCurrentItem(list->topLevelItem(1));
        dialog.openButton()->click();
    });
    action("backupsItem")->trigger();

    EXPECT_EQ(shownFolder, path(QStringLiteral("backups")));
    EXPECT_EQ(shownPath, QDir::toNativeSeparators(path(QStringLiteral("backups"))));
    EXPECT_EQ(channelfile::compose(codeplug()), channelfile::compose(older));
    EXPECT_TRUE(form->windowTitle().startsWith(QString::fromUtf8("KTR640    [430-440MHz] — ")))
        << form->windowTitle().toStdString();
    EXPECT_EQ(form->history().undoSteps(), 1) << "opened as Open opens, one step";
}

} // namespace
} // namespace ktr::app::testing
