// The radio's programming kept before a write, written back from the Backups dialog, and
// compared with the window's codeplug, against the virtual radio on virtual time.
#include "FactoryImage.h"
#include "ShellFixture.h"
#include "VirtualClockPort.h"
#include "VirtualRadio.h"
#include "common/QtText.h"
#include "files/Backups.h"
#include "files/ChannelFile.h"
#include "model/CodeplugState.h"
#include "shell/BackupsDialog.h"
#include "transfer/TR_and_W.h"

#include <QCheckBox>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTreeWidget>
#include <algorithm>

namespace ktr::app::testing {
namespace {

using F = ChannelField;

class KeepRadio : public ShellFixture {
protected:
    void SetUp() override {
        start();
        form->useLinkPort(port, [] { return PortError{}; });
    }
    TR_and_W& transferDialog() const { return *control<TR_and_W>("TR_and_W"); }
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

    sim::VirtualRadio radio{sim::factoryImage()};
    sim::VirtualClockPort port{radio};
};

// Unticked until the user chooses, with the standard timing; ticked with the fast link. The
// user's choice is remembered.
TEST_F(KeepRadio, TheBoxFollowsTheFastLinkUntilTheUserChooses) {
    QCheckBox* box = transferDialog().keepRadioCheck();
    EXPECT_FALSE(box->isChecked());
    action("FastTransfer1")->trigger();
    EXPECT_TRUE(box->isChecked());
    exitProgram();
    EXPECT_EQ(storedConfig().keepRadio, std::nullopt) << "not chosen";

    start();
    box = transferDialog().keepRadioCheck();
    EXPECT_TRUE(box->isChecked()) << "fast transfer is on";
    box->click();
    action("FastTransfer1")->trigger();
    action("FastTransfer1")->trigger();
    EXPECT_FALSE(box->isChecked()) << "the user's choice stands";
    exitProgram();
    EXPECT_EQ(storedConfig().keepRadio, false);
}

TEST_F(KeepRadio, TheRadioKeptBeforeAWriteIsWrittenBackFromTheBackupsDialog) {
    runTransfer(action("gs1"));
    const std::vector<std::string> before = lines();

    codeplug().channels.setField(1, F::alias, "SENT");
    codeplug().settings.setValue(Setting::squelchLevel, 7);
    bool boxShown = false;
    onNextModal<TR_and_W>([&boxShown](TR_and_W& dialog) {
        boxShown = dialog.keepRadioCheck()->isVisible();
        dialog.keepRadioCheck()->click();
        dialog.transferButton()->click();
        dialog.closeButton()->click();
    });
    action("N2")->trigger();
    EXPECT_TRUE(boxShown);
    const auto kept = radioBackups();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].label, "CALL_RPT-1_GMRS") << kept[0].path;
    EXPECT_TRUE(form->statusBar()->currentMessage().contains(fromNativePath(kept[0].path)))
        << form->statusBar()->currentMessage().toStdString();
    Codeplug opened;
    channelfile::open(kept[0].path, opened);
    EXPECT_EQ(channelfile::compose(opened), before) << "what the radio held before the write";

    QString question;
    onNextModal<BackupsDialog>([&](BackupsDialog& dialog) {
        QTreeWidget* list = dialog.list();
        QTreeWidgetItem* radioItem = nullptr;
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
            onNextModal<TR_and_W>([](TR_and_W& write) {
                write.transferButton()->click();
                write.closeButton()->click();
            });
            box.findChild<QPushButton*>(QStringLiteral("WriteBack"))->click();
        });
        dialog.writeBackButton()->click();
    });
    action("Backups1")->trigger();
    EXPECT_TRUE(question.contains(QString::fromStdString(kept[0].date + " " + kept[0].time)))
        << question.toStdString();
    EXPECT_EQ(lines(), before) << "the window holds the backup";

    // A read now gives what the read before the write gave.
    codeplug().channels.setField(1, F::alias, "OTHER");
    runTransfer(action("gs1"));
    EXPECT_EQ(lines(), before);
}

TEST_F(KeepRadio, CompareShowsWhatAWriteWouldChangeAndChangesNothing) {
    runTransfer(action("gs1"));
    codeplug().channels.setField(2, F::alias, "HOME");
    const CodeplugState window = CodeplugState::of(codeplug());
    const auto image = radio.image();
    const int endsBefore = radio.endCommands();

    const auto compare = [this] {
        QString text, details;
        onNextModal<TR_and_W>([](TR_and_W& dialog) { dialog.transferButton()->click(); });
        onNextModal<QMessageBox>([&](QMessageBox& box) {
            EXPECT_EQ(box.objectName(), QStringLiteral("CompareResult"));
            text = box.text();
            details = box.informativeText();
            box.accept();
        });
        action("CompareRadio1")->trigger();
        return std::pair{text, details};
    };
    const auto [text, details] = compare();
    EXPECT_EQ(text, QString::fromUtf8("写入将改变 1 项："));
    EXPECT_EQ(details, QString::fromUtf8("信道 2 信道别名：对讲机中为 RPT-1，写入后为 HOME"));
    EXPECT_EQ(CodeplugState::of(codeplug()), window) << "the window's codeplug is untouched";
    EXPECT_EQ(radio.image(), image) << "nothing written";
    EXPECT_EQ(radio.endCommands(), endsBefore + 1);

    codeplug().channels.setField(2, F::alias, "RPT-1");
    EXPECT_EQ(compare().first,
              QString::fromUtf8("对讲机中的数据与程序中的相同：写入不会改变任何内容。"));
}

} // namespace
} // namespace ktr::app::testing
