// The window's title names the open file and marks unsaved changes; New, Open, Import CSV and
// Exit ask about unsaved work; the file dialogs start in the folder the user works in.
#include "ShellFixture.h"
#include "app/exchange/ImportCsvDialog.h"
#include "app/shell/FileDialogs.h"
#include "app/shell/MessageDialog.h"
#include "core/model/EditHistory.h"

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace ktr::app::testing {
namespace {

using F = ChannelField;

// Answers open and save dialogs each with its own path (empty: cancelled) and keeps the
// folder each started in.
class FolderDialogs : public FileDialogs {
public:
    QString openAnswer, saveAnswer;
    QStringList startFolders;
    QString openFileName(QWidget*, const FileKind& kind) override {
        startFolders << kind.folder;
        return openAnswer;
    }
    QString saveFileName(QWidget*, const FileKind& kind) override {
        startFolders << kind.folder;
        return saveAnswer;
    }
};

class UnsavedWork : public ShellFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(copyLanguagePacks({"english", "Taiwan"}));
        startWithDialogs();
    }
    void startWithDialogs() {
        start();
        auto owned = std::make_unique<FolderDialogs>();
        dialogs = owned.get();
        form->setFileDialogs(std::move(owned));
    }

    void program(int row, const char* frequency) {
        codeplug().channels.setField(row, F::rxFrequency, frequency);
        codeplug().channels.applyNewChannelValues(row);
    }
    // The title once the change in progress has been looked at.
    QString title() const {
        QTest::qWait(1);
        QCoreApplication::processEvents();
        return form->windowTitle();
    }
    // Answers the next question about unsaved work with the button of that objectName and
    // keeps what it showed.
    void answerUnsaved(const char* button) {
        asked = {};
        onNextModal<QMessageBox>([this, button](QMessageBox& box) {
            EXPECT_EQ(box.objectName(), "unsavedQuestion");
            asked << box.windowTitle() << box.text();
            for (const char* name :
                 {"saveChangesButton", "discardChangesButton", "cancelCommandButton"})
                asked << box.findChild<QPushButton*>(QLatin1String(name))->text();
            box.findChild<QPushButton*>(QLatin1String(button))->click();
        });
    }
    // Answers the standard confirmation of New with OK.
    static void confirmNew() {
        onNextModal<MessageDialog>([](MessageDialog& box) { box.okButton()->click(); });
    }
    // Runs action; a question about unsaved work that comes up meanwhile is noted and
    // cancelled.
    static bool askedDuring(const std::function<void()>& action) {
        bool asked = false;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, &watch, [&asked] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                asked = true;
                box->findChild<QPushButton*>(QStringLiteral("cancelCommandButton"))->click();
            }
        });
        watch.start(10);
        action();
        return asked;
    }

    FolderDialogs* dialogs = nullptr;
    QStringList asked;
};

TEST_F(UnsavedWork, TheTitleNamesTheOpenFileAndMarksUnsavedChanges) {
    EXPECT_EQ(title(), "WL3452");
    codeplug().settings.selectOrAddBand(BandField::band1Rx, "400-470MHz");
    program(3, "433.50000");
    EXPECT_EQ(title(), "KTR640    [400-470MHz]") << "no file: nothing more";

    dialogs->saveAnswer = path(QStringLiteral("repeaters.vkx"));
    action("saveItem")->trigger();
    form->history().checkpoint();
    EXPECT_EQ(title(), QString::fromUtf8("KTR640    [400-470MHz] — repeaters.vkx"));
    codeplug().channels.setField(3, F::alias, "HOME");
    EXPECT_EQ(title(), QString::fromUtf8("KTR640    [400-470MHz] — repeaters.vkx *"));
    codeplug().channels.setField(3, F::alias, "");
    EXPECT_EQ(title(), QString::fromUtf8("KTR640    [400-470MHz] — repeaters.vkx"))
        << "back as saved: no marker";

    codeplug().channels.setField(3, F::alias, "HOME");
    form->history().checkpoint(); // the alias is the step to undo
    action("undoItem")->trigger();
    EXPECT_EQ(title(), QString::fromUtf8("KTR640    [400-470MHz] — repeaters.vkx"));
    action("redoItem")->trigger();
    EXPECT_EQ(title(), QString::fromUtf8("KTR640    [400-470MHz] — repeaters.vkx *"));
    // The marker and the name are no words: the same in every language.
    action("englishItem")->trigger();
    EXPECT_EQ(title(), QString::fromUtf8("KTR640    [400-470MHz] — repeaters.vkx *"));
    action("saveItem")->trigger();
    EXPECT_EQ(title(), QString::fromUtf8("KTR640    [400-470MHz] — repeaters.vkx"));

    exitProgram();
    startWithDialogs();
    dialogs->openAnswer = path(QStringLiteral("repeaters.vkx"));
    action("openItem")->trigger();
    EXPECT_EQ(title(), QString::fromUtf8("KTR640    [400-470MHz] — repeaters.vkx"));
    confirmNew();
    action("newItem")->trigger();
    EXPECT_EQ(title(), "KTR640    [400-470MHz]") << "after New no file is open";
}

// Cancel leaves everything as it was, Don't Save goes on, Save saves through the save dialog
// first; a codeplug as last saved, opened or read is not asked about.
TEST_F(UnsavedWork, NewOpenImportAndExitAskAboutUnsavedWork) {
    codeplug().settings.selectOrAddBand(BandField::band1Rx, "400-470MHz");
    program(2, "435.12500");
    dialogs->saveAnswer = path(QStringLiteral("kept.vkx"));
    action("saveItem")->trigger();
    QFile csv(path(QStringLiteral("in.csv")));
    ASSERT_TRUE(csv.open(QIODevice::WriteOnly));
    csv.write("Location,Name,Frequency\r\n1,ONE,440.00000\r\n");
    csv.close();

    struct Command {
        const char* item;
        QString fileAnswer;
        const char* change; // a value channel 7 has not had yet: work not saved
    };
    for (const Command& command :
         {Command{"newItem", {}, "436.00000"},
          Command{"openItem", path(QStringLiteral("kept.vkx")), "437.00000"},
          Command{"importCsvItem", path(QStringLiteral("in.csv")), "438.00000"},
          Command{"exitItem", {}, "439.00000"}}) {
        SCOPED_TRACE(command.item);
        program(7, command.change);
        dialogs->openAnswer = command.fileAnswer;
        const QStringList foldersBefore = dialogs->startFolders;

        answerUnsaved("cancelCommandButton");
        action(command.item)->trigger();
        EXPECT_EQ(asked.value(0), QString::fromUtf8("未保存的更改"));
        EXPECT_EQ(asked.mid(2), (QStringList{QString::fromUtf8("保存"), QString::fromUtf8("不保存"),
                                             QString::fromUtf8("取消")}));
        EXPECT_EQ(codeplug().channels.field(7, F::rxFrequency), command.change);
        EXPECT_EQ(dialogs->startFolders, foldersBefore) << "no file dialog after Cancel";
        EXPECT_TRUE(form->isVisible());

        // Save: the save dialog, then the command.
        dialogs->saveAnswer = path(QStringLiteral("saved-first.vkx"));
        QFile::remove(dialogs->saveAnswer);
        answerUnsaved("saveChangesButton");
        if (std::string_view(command.item) == "newItem")
            confirmNew();
        if (std::string_view(command.item) == "importCsvItem")
            onNextModal<ImportCsvDialog>([](ImportCsvDialog& report) { report.reject(); });
        action(command.item)->trigger();
        EXPECT_TRUE(QFile::exists(dialogs->saveAnswer));
        if (std::string_view(command.item) == "exitItem") {
            EXPECT_FALSE(form->isVisible()) << "saved, then closed";
            startWithDialogs();
        }
    }

    // Don't Save goes on without a file dialog of its own.
    program(7, "441.00000");
    const qsizetype dialogsBefore = dialogs->startFolders.size();
    answerUnsaved("discardChangesButton");
    confirmNew();
    action("newItem")->trigger();
    EXPECT_TRUE(codeplug().channels.isEmpty(7)) << "New went on";
    EXPECT_EQ(dialogs->startFolders.size(), dialogsBefore);
    // A new codeplug is nothing to lose.
    EXPECT_FALSE(askedDuring([this] {
        confirmNew();
        action("newItem")->trigger();
    }));

    // In the other languages.
    int change = 0;
    for (const auto& [language, expected] :
         {std::pair{"englishItem", QStringList{"Unsaved Changes", "Save", "Don't Save", "Cancel"}},
          std::pair{"traditionalChineseItem",
                    QStringList{QString::fromUtf8("未儲存的變更"), QString::fromUtf8("儲存"),
                                QString::fromUtf8("不儲存"), QString::fromUtf8("取消")}}}) {
        action(language)->trigger();
        program(7, ++change == 1 ? "442.00000" : "443.00000");
        answerUnsaved("discardChangesButton");
        form->close();
        EXPECT_EQ(asked.value(0), expected[0]);
        EXPECT_EQ(asked.mid(2), expected.mid(1));
        EXPECT_FALSE(form->isVisible());
        startWithDialogs();
    }
}

// Nothing is asked while the codeplug is as it was saved or opened, or as start-up left it.
TEST_F(UnsavedWork, NoQuestionForACodeplugAsSavedOrOpened) {
    EXPECT_FALSE(askedDuring([this] { action("openItem")->trigger(); })) << "as start-up left it";
    dialogs->saveAnswer = path(QStringLiteral("a.vkx"));
    program(1, "435.00000");
    action("saveItem")->trigger();
    dialogs->openAnswer = path(QStringLiteral("a.vkx"));
    EXPECT_FALSE(askedDuring([this] { action("openItem")->trigger(); }));
    program(1, "436.00000");
    EXPECT_TRUE(askedDuring([this] { action("openItem")->trigger(); }));
    action("saveItem")->trigger();
    EXPECT_FALSE(askedDuring([this] { form->close(); })) << "saved again";
    EXPECT_FALSE(form->isVisible());
}

// The file dialogs start in the folder of the current file, else in the last folder a dialog
// was answered in, which myini.ini keeps.
TEST_F(UnsavedWork, FileDialogsStartWhereTheUserWorks) {
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("files")));
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("exports")));
    const QString files = path(QStringLiteral("files"));
    const QString exports = path(QStringLiteral("exports"));
    program(1, "435.00000");

    dialogs->saveAnswer = files + QStringLiteral("/one.vkx");
    action("saveItem")->trigger();
    EXPECT_EQ(dialogs->startFolders.value(0), QString()) << "the desktop's choice at first";
    dialogs->saveAnswer = exports + QStringLiteral("/list.csv");
    action("exportCsvItem")->trigger();
    EXPECT_EQ(dialogs->startFolders.value(1), files) << "the current file's folder";

    confirmNew();
    action("newItem")->trigger(); // no current file any more
    dialogs->openAnswer = QString();
    action("openItem")->trigger();
    EXPECT_EQ(dialogs->startFolders.value(2), exports) << "the last folder used";

    exitProgram();
    EXPECT_EQ(QString::fromStdString(storedConfig().lastFolder), exports);
    startWithDialogs();
    action("openItem")->trigger();
    EXPECT_EQ(dialogs->startFolders.value(0), exports) << "kept in myini.ini";
}

} // namespace
} // namespace ktr::app::testing
