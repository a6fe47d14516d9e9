/*
 * Tests the File menu's Open and Save commands, opening a file named at program start, and the
 * messages shown when a channel file is bad or cannot be read or written. File dialogs are
 * replaced so each command gets a fixed path, and an empty path acts as a cancelled dialog.
 * snapshot reduces a codeplug to the values a file carries, so round trips and "changes nothing"
 * can be checked by comparing vectors. errorShownBy queues an answer for the next message box,
 * runs the command and returns the box's text. writeMalformedFile builds a bad file from a real
 * save, so the error points at a known line.
 */
#include "app/shell/FileCommands.h"

#include "ShellFixture.h"
#include "app/shell/FileDialogs.h"
#include "core/i18n/TextCatalog.h"
#include "core/util/TextFormat.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTabWidget>
#include <cerrno>
#include <cstring>

namespace ktr::app::testing {
namespace {

class FileMenuCommands : public ShellFixture {
protected:
    void SetUp() override { start(); }

    void answerDialogs(const QString& answer) {
        form->setFileDialogs(std::make_unique<AnsweredDialogs>(answer));
    }

    // fill sets the band 1 receive and transmit ranges, two numeric settings, a call list entry
    // with '*' and '#', and programs channels 1 and 5, giving channel 1 an alias.
    void fill() {
        Codeplug& plug = codeplug();
        plug.settings.selectOrAddBand(BandField::band1Rx, "136-174MHz");
        plug.settings.selectOrAddBand(BandField::band1Tx, "136-174MHz");
        plug.settings.setValue(Setting::squelchLevel, 7);
        plug.settings.setValue(Setting::autoPowerOff, 12);
        plug.settings.setText(callListEntry(4), "12*#");
        plug.channels.setField(1, ChannelField::rxFrequency, "145.50000");
        plug.channels.applyNewChannelValues(1);
        plug.channels.setField(1, ChannelField::alias, "BASE");
        plug.channels.setField(5, ChannelField::rxFrequency, "146.02500");
        plug.channels.applyNewChannelValues(5);
    }

    // What Open and Save carry: every channel, the settings of the file, the band-1 range.
    static std::vector<std::string> snapshot(const Codeplug& plug) {
        std::vector<std::string> values;
        for (int row = 1; row <= ChannelTable::kChannels; ++row)
            for (const std::string& f : plug.channels.record(row).fields)
                values.push_back(f);
        for (const Setting s : {Setting::squelchLevel, Setting::autoPowerOff})
            values.push_back(std::to_string(plug.settings.value(s)));
        values.push_back(plug.settings.text(callListEntry(4)));
        values.push_back(plug.settings.bandRange(BandField::band1Rx));
        return values;
    }

    // Runs a command that must end with an error message box; returns its text.
    QString errorShownBy(const std::function<void()>& action) {
        QString shown;
        onNextModal<QMessageBox>([&shown](QMessageBox& box) {
            shown = box.text();
            box.accept();
        });
        action();
        return shown;
    }
    // The same for a menu item (rsgg1 Open, segs1 Save).
    QString errorShownBy(const char* item) {
        return errorShownBy([this, item] { action(item)->trigger(); });
    }

    // A saved file with its squelch level garbled.
    QString writeMalformedFile() {
        answerDialogs(path(QStringLiteral("good.vkx")));
        action("saveItem")->trigger();
        QFile good(path(QStringLiteral("good.vkx")));
        EXPECT_TRUE(good.open(QIODevice::ReadOnly));
        QList<QByteArray> lines = good.readAll().split('\n');
        lines[12] = "Squelch x\r"; // line 13 holds the squelch level
        QFile bad(path(QStringLiteral("bad-file.vkx")));
        EXPECT_TRUE(bad.open(QIODevice::WriteOnly));
        bad.write(lines.join('\n'));
        return bad.fileName();
    }
};

// A tab other than the channel page is shown before saving, because Save must switch back to the
// channel edit page.
TEST_F(FileMenuCommands, SaveThenOpenRestoresTheCodeplugAndTheTitle) {
    fill();
    const auto saved = snapshot(codeplug());
    answerDialogs(path(QStringLiteral("radio"))); // no extension: ".vkx" is added
    pageControl()->setCurrentIndex(kDtmfPage);
    action("saveItem")->trigger();
    EXPECT_EQ(pageControl()->currentIndex(), kChannelEditPage);
    ASSERT_TRUE(QFile::exists(path(QStringLiteral("radio.vkx"))));
    exitProgram();

    // After a restart the title still shows the band range, so the band list outlives the program
    // while the codeplug does not. The band is then changed to 400-470MHz, which makes the work
    // unsaved, so Open must ask and get Discard. Open must then restore the saved range.
    start(); // a fresh program knows none of it
    ASSERT_NE(snapshot(codeplug()), saved);
    EXPECT_EQ(form->windowTitle(), "KTR640    [136-174MHz]") << "the band list was kept";
    codeplug().settings.selectOrAddBand(BandField::band1Rx, "400-470MHz");
    answerDialogs(path(QStringLiteral("radio.vkx")));
    onNextModal<QMessageBox>([](QMessageBox& unsaved) {
        unsaved.findChild<QAbstractButton*>(QStringLiteral("discardChangesButton"))->click();
    });
    action("openItem")->trigger();
    EXPECT_EQ(snapshot(codeplug()), saved);
    EXPECT_EQ(form->windowTitle(), QString::fromUtf8("KTR640    [136-174MHz] — radio.vkx"));
}

// An empty path stands for a cancelled dialog: Open loads nothing and Save writes no .vkx file
// into the test folder.
TEST_F(FileMenuCommands, CancelledDialogsChangeNothing) {
    fill();
    form->history().markSaved(); // as saved: Open asks nothing first
    const auto before = snapshot(codeplug());
    answerDialogs(QString());
    action("openItem")->trigger();
    action("saveItem")->trigger();
    EXPECT_EQ(snapshot(codeplug()), before);
    EXPECT_TRUE(QDir(dir.path()).entryList({QStringLiteral("*.vkx")}).isEmpty());
}

TEST_F(FileMenuCommands, AMalformedFileIsReportedAndChangesNothing) {
    fill();
    const QString bad = writeMalformedFile();
    // The channels are cleared after the file was written, so before differs from what the file
    // holds, and a partial load would show in the snapshot.
    codeplug().channels.clearAllChannels();
    form->history().markSaved(); // as saved: Open asks nothing first
    const auto before = snapshot(codeplug());
    answerDialogs(bad);
    const QString shown = errorShownBy("openItem");
    EXPECT_TRUE(shown.contains(QStringLiteral("is not a valid integer value")))
        << shown.toStdString();
    EXPECT_EQ(snapshot(codeplug()), before);
}

// A message the program composes is shown in the interface language, the message it wraps as
// well (where a settings line is bad, and what is wrong there), under an OK button of that
// language.
TEST_F(FileMenuCommands, MessagesFollowTheInterfaceLanguage) {
    ASSERT_NO_FATAL_FAILURE(copyLanguagePacks());
    const QString bad = writeMalformedFile();
    const std::string file = bad.toStdString();
    const struct {
        const char* languageItem;
        std::string message;
        const char* ok;
    } cases[] = {
        {"englishItem", "Line 13 of " + file + ": 'x' is not a valid integer value", "OK"},
        {"simplifiedChineseItem", file + " 第 13 行：'x' 不是有效的整数值", "确定"},
        {"traditionalChineseItem", file + " 第 13 行：'x' 不是有效的整數值", "確定"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.languageItem);
        action(c.languageItem)->trigger();
        std::string shown, ok;
        onNextModal<QMessageBox>([&](QMessageBox& box) {
            shown = box.text().toStdString();
            ok = box.button(QMessageBox::Ok)->text().toStdString();
            box.accept();
        });
        form->openFile(bad);
        EXPECT_EQ(shown, c.message);
        EXPECT_EQ(ok, c.ok);
    }
}

// ktr640 FILE.vkx: the program starts and opens the file as Open does.
TEST_F(FileMenuCommands, AFileNamedAtStartIsOpenedAsOpenDoes) {
    fill();
    const auto filled = snapshot(codeplug());
    answerDialogs(path(QStringLiteral("radio.vkx")));
    action("saveItem")->trigger();
    const QString bad = writeMalformedFile();
    answerDialogs(bad);
    const QString shownByOpen = errorShownBy("openItem");
    exitProgram();

    start();
    const auto empty = snapshot(codeplug());
    pageControl()->setCurrentIndex(kDtmfPage);
    form->openFile(path(QStringLiteral("radio.vkx")));
    EXPECT_EQ(snapshot(codeplug()), filled);
    EXPECT_EQ(pageControl()->currentIndex(), kChannelEditPage);
    exitProgram();

    start();
    EXPECT_EQ(errorShownBy([&] { form->openFile(bad); }), shownByOpen);
    EXPECT_EQ(snapshot(codeplug()), empty) << "a bad file leaves the empty codeplug";
}

// Three bad inputs: a header line with nothing after it, an empty file, and the first 61 lines of
// a real save. The cut file's message carries the path, "61" and "187".
TEST_F(FileMenuCommands, AWrongHeaderOrAFileCutShortIsReportedAndChangesNothing) {
    fill();
    answerDialogs(path(QStringLiteral("good.vkx")));
    action("saveItem")->trigger();
    QFile good(path(QStringLiteral("good.vkx")));
    ASSERT_TRUE(good.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = good.readAll().split('\n');

    // Said in the interface's language: the built-in texts here.
    const std::string other = path(QStringLiteral("other.vkx")).toStdString();
    const struct {
        QByteArray contents;
        std::string message;
    } cases[] = {
        {"KTR640 MEMORY CHANNEL \r\n\r\n",
         formatText(builtInText(TextId::notChannelFile), {other})},
        {QByteArray(), formatText(builtInText(TextId::notChannelFile), {other})},
        {lines.mid(0, 61).join('\n') + '\n',
         formatText(builtInText(TextId::channelFileCutShort), {other, "61", "187"})},
    };
    // The snapshot is taken again in each pass, so each case checks that its own failed Open left
    // the codeplug as it was.
    for (const auto& c : cases) {
        QFile file(QString::fromStdString(other));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.contents);
        file.close();
        const auto before = snapshot(codeplug());
        answerDialogs(file.fileName());
        EXPECT_EQ(errorShownBy("openItem").toStdString(), c.message);
        EXPECT_EQ(snapshot(codeplug()), before);
    }
}

// In the interface language (the built-in texts here), with the system's reason.
TEST_F(FileMenuCommands, FileSystemErrorsAreReported) {
    const std::string missing = path(QStringLiteral("missing.vkx")).toStdString();
    const std::string noFolder = path(QStringLiteral("no-such-dir/radio.vkx")).toStdString();
    answerDialogs(QString::fromStdString(missing));
    EXPECT_EQ(errorShownBy("openItem").toStdString(),
              formatText(builtInText(TextId::cannotOpenFile), {missing, std::strerror(ENOENT)}));
    answerDialogs(QString::fromStdString(noFolder));
    EXPECT_EQ(errorShownBy("saveItem").toStdString(),
              formatText(builtInText(TextId::cannotWriteFile), {noFolder, std::strerror(ENOENT)}));
}

// Only a name with no extension gets ".vkx". Another extension such as ".txt" is kept, a dot in a
// folder name does not count as an extension, and an empty name stays empty.
TEST(ChannelFileSuffix, OnlyANameWithoutExtensionGetsVkx) {
    EXPECT_EQ(withChannelFileSuffix(QStringLiteral("/tmp/a")), "/tmp/a.vkx");
    EXPECT_EQ(withChannelFileSuffix(QStringLiteral("/tmp/a.vkx")), "/tmp/a.vkx");
    EXPECT_EQ(withChannelFileSuffix(QStringLiteral("/tmp/a.txt")), "/tmp/a.txt");
    EXPECT_EQ(withChannelFileSuffix(QStringLiteral("/tmp.d/a")), "/tmp.d/a.vkx");
    EXPECT_EQ(withChannelFileSuffix(QString()), QString());
}

} // namespace
} // namespace ktr::app::testing
