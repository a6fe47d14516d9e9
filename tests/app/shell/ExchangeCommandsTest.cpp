/*
 * Tests the File menu's CSV import, CSV export, PDF export and print commands end to end through
 * the shell. RecordingDialogs stands in for the file dialogs. It answers every open or save
 * request with one fixed path and writes the FileKind it was asked with into the fixture's asked
 * field, so tests can check titles, filters and the overwrite flag. importThrough triggers the
 * import menu item and drives the modal ImportCsvDialog through a callback. Most checks then read
 * the report text, the codeplug or the channel grid. SetUp sets band 1's receive range to
 * 400-470MHz, which decides which CSV rows are in range.
 */
#include "ShellFixture.h"
#include "app/editor/ChannelEditPage.h"
#include "app/exchange/ImportCsvDialog.h"
#include "app/shell/FileDialogs.h"
#include "app/widgets/TextGrid.h"
#include "core/exchange/CsvExport.h"
#include "core/files/ChannelFile.h"
#include "core/i18n/TextCatalog.h"
#include "core/model/EditHistory.h"
#include "core/util/TextFormat.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QSpinBox>

namespace ktr::app::testing {
namespace {

using F = ChannelField;

// Answers every file dialog with one path, and remembers how it was asked.
class RecordingDialogs : public FileDialogs {
public:
    // asked is held by reference, so the fixture's asked field must outlive the dialogs object
    // that the form owns.
    explicit RecordingDialogs(QString answer, FileKind& asked)
        : answer_(std::move(answer)), asked_(asked) {}
    QString openFileName(QWidget*, const FileKind& kind) override { return answer(kind); }
    QString saveFileName(QWidget*, const FileKind& kind) override { return answer(kind); }

private:
    // Both open and save route here, so asked always holds the kind of the most recent request,
    // whichever it was.
    QString answer(const FileKind& kind) {
        asked_ = kind;
        return answer_;
    }
    QString answer_;
    FileKind& asked_;
};

class ExchangeCommands : public ShellFixture {
protected:
    void SetUp() override {
        start();
        codeplug().settings.selectOrAddBand(BandField::band1Rx, "400-470MHz");
    }

    // The path is made absolute inside the test folder, and each call replaces the form's previous
    // dialogs object.
    void answerDialogs(const QString& name) {
        form->setFileDialogs(std::make_unique<RecordingDialogs>(path(name), asked));
    }
    void writeFile(const QString& name, const QByteArray& bytes) const {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QByteArray readFile(const QString& name) const {
        QFile file(path(name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        return file.readAll();
    }
    // The frequency is set first, then applyNewChannelValues fills the rest of the row, so the
    // channel counts as programmed and not as empty.
    void program(int row, const char* frequency) {
        codeplug().channels.setField(row, F::rxFrequency, frequency);
        codeplug().channels.applyNewChannelValues(row);
    }
    // The column comes first and then the row, unlike the channel table calls, which take the row
    // first.
    QString gridText(int column, int row) const {
        return control<ChannelEditPage>("channelEditPage")->grid()->cells(column, row);
    }

    // Imports the file through the menu; answer drives the report dialog and closes it.
    void importThrough(const QString& name, const std::function<void(ImportCsvDialog&)>& answer) {
        answerDialogs(name);
        form->history().markSaved(); // as saved: the import asks nothing about unsaved work
        // shown makes the test fail if the import never reached its dialog, for example on an
        // early error, instead of passing with the callback never run.
        bool shown = false;
        onNextModal<ImportCsvDialog>([&](ImportCsvDialog& dialog) {
            shown = true;
            answer(dialog);
        });
        action("importCsvItem")->trigger();
        EXPECT_TRUE(shown);
    }

    FileKind asked{};
};

// The Location column gives channel numbers 1 to 3. Row 1 uses a minus duplex with a 7.6 MHz
// offset and an 88.5 tone, row 2 is narrow FM with no offset, and row 3 lies outside the
// 400-470MHz receive range set in SetUp.
constexpr char kRepeaters[] = "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,Mode\r\n"
                              "1,Hill,438.500000,-,7.600000,Tone,88.5,FM\r\n"
                              "2,Town,439.025,,,,,NFM\r\n"
                              "3,Far,146.520000,,,,,FM\r\n";

TEST_F(ExchangeCommands, TheFileMenuOffersImportExportPrintAndPdf) {
    const QList<QAction*> items = control<QMenu>("fileMenu")->actions();
    QStringList names;
    for (const QAction* item : items)
        names.append(item->objectName());
    // The whole order is compared, separators included, so adding, dropping or moving any item
    // fails the test.
    EXPECT_EQ(names,
              (QStringList{"newItem", "openItem", "saveItem", "backupsItem", "compareWithRadioItem",
                           "exchangeSeparator", "importCsvItem", "exportCsvItem", "printSeparator",
                           "printItem", "exportPdfItem", "exitSeparator", "exitItem"}));
    EXPECT_EQ(action("importCsvItem")->text(), QStringLiteral("导入CSV(&I)..."));
    EXPECT_EQ(action("exportCsvItem")->text(), QStringLiteral("导出CSV(&X)..."));
    EXPECT_EQ(action("printItem")->text(), QStringLiteral("打印(&P)..."));
    EXPECT_EQ(action("exportPdfItem")->text(), QStringLiteral("导出PDF(&D)..."));
    EXPECT_EQ(action("printItem")->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));
}

TEST_F(ExchangeCommands, TheImportShowsItsReportAndChangesNothingUntilConfirmed) {
    writeFile(QStringLiteral("repeaters.csv"), kRepeaters);
    program(2, "430.00000");
    importThrough(QStringLiteral("repeaters.csv"), [this](ImportCsvDialog& dialog) {
        EXPECT_EQ(asked.title, QStringLiteral("导入CSV"));
        EXPECT_EQ(asked.filter, QStringLiteral("CSV 文件 (*.csv)"));
        const QString report = dialog.findChild<QPlainTextEdit*>("importReport")->toPlainText();
        EXPECT_EQ(report, QStringLiteral("按 UTF-8 读取。\n2 行将导入信道 1-2。\n"
                                         "信道号取自 Location 列。\n\n"
                                         "其中 1 个已编程的信道将被替换:\n"
                                         "信道 2:\"\" → \"TOWN\"\n\n"
                                         "第 2 行:名称 \"Hill\" 存为 \"HILL\"\n"
                                         "第 3 行:名称 \"Town\" 存为 \"TOWN\"\n\n"
                                         "跳过 1 行:\n"
                                         "第 4 行:频率 146.520000 MHz 不在频段的接收范围 "
                                         "400-470MHz 内"));
        EXPECT_EQ(dialog.findChild<QLabel*>("importNames")->text(),
                  QStringLiteral("前几个名称:Hill, Town, Far"));
        // Checked from inside the dialog: until the import button is pressed, the codeplug is
        // untouched.
        EXPECT_TRUE(codeplug().channels.isEmpty(1)) << "nothing changes before the user confirms";
        dialog.findChild<QPushButton*>("importCancel")->click();
    });
    EXPECT_TRUE(codeplug().channels.isEmpty(1));
    EXPECT_EQ(codeplug().channels.field(2, F::rxFrequency), "430.00000");

    // The second run imports, and the grid then shows the transmit frequency for Hill as 438.5 −
    // 7.6 = 430.9. Channel 3 stays empty because Far was skipped.
    importThrough(QStringLiteral("repeaters.csv"), [](ImportCsvDialog& dialog) {
        dialog.findChild<QPushButton*>("importButton")->click();
    });
    EXPECT_EQ(gridText(1, 1), QStringLiteral("438.50000"));
    EXPECT_EQ(gridText(3, 1), QStringLiteral("430.90000"));
    EXPECT_EQ(gridText(4, 1), QStringLiteral("88.5"));
    EXPECT_EQ(gridText(10, 1), QStringLiteral("HILL"));
    EXPECT_EQ(gridText(1, 2), QStringLiteral("439.02500"));
    EXPECT_EQ(gridText(6, 2), QStringLiteral("窄带"));
    EXPECT_TRUE(codeplug().channels.isEmpty(3));
}

TEST_F(ExchangeCommands, AnImportIsOneUndoStep) {
    writeFile(QStringLiteral("repeaters.csv"), kRepeaters);
    program(2, "430.00000");
    // The history is cleared so the step count below holds only the import. compose gives the full
    // channel file text as a snapshot to compare.
    form->history().clear();
    const auto before = channelfile::compose(codeplug());
    importThrough(QStringLiteral("repeaters.csv"), [](ImportCsvDialog& dialog) {
        dialog.findChild<QPushButton*>("importButton")->click();
    });
    const auto after = channelfile::compose(codeplug());
    ASSERT_NE(after, before);
    EXPECT_EQ(form->history().undoSteps(), 1) << "two channels, one of them replaced: one step";

    action("undoItem")->trigger();
    EXPECT_EQ(channelfile::compose(codeplug()), before);
    EXPECT_EQ(gridText(1, 1), QString());
    EXPECT_EQ(gridText(1, 2), QStringLiteral("430.00000"));
    action("redoItem")->trigger();
    EXPECT_EQ(channelfile::compose(codeplug()), after);
    EXPECT_EQ(gridText(1, 2), QStringLiteral("439.02500"));
}

// Channels 1, 3 and 128 are programmed. In order from channel 3, the two rows take 3-4. Adding
// only into empty channels from 3 skips 3, giving 4-5. Unticking in-order goes back to channel 1
// with only empty channels, giving 2 and 4. The final import therefore leaves channels 1 and 3 as
// they were.
TEST_F(ExchangeCommands, ThePlacementChoicesPlanAgain) {
    writeFile(QStringLiteral("repeaters.csv"), kRepeaters);
    program(1, "430.00000");
    program(3, "431.00000");
    program(128, "432.00000");
    importThrough(QStringLiteral("repeaters.csv"), [](ImportCsvDialog& dialog) {
        auto* from = dialog.findChild<QSpinBox*>("importFrom");
        // The starting-channel spin box only becomes usable once the in-order placement is chosen.
        EXPECT_FALSE(from->isEnabled());
        dialog.findChild<QCheckBox*>("importInOrder")->click();
        EXPECT_TRUE(from->isEnabled());
        from->setValue(3);
        EXPECT_TRUE(dialog.report().contains(
            QStringLiteral("2 行将导入信道 3-4。\n按文件中的顺序从信道 3 起放置。")))
            << dialog.report().toStdString();
        dialog.findChild<QCheckBox*>("importAppend")->click();
        EXPECT_TRUE(dialog.report().contains(QStringLiteral(
            "2 行将导入信道 4-5。\n只放入信道 3 起的空信道,按信道顺序,不替换已编程的信道。")))
            << dialog.report().toStdString();
        dialog.findChild<QCheckBox*>("importInOrder")->click();
        EXPECT_TRUE(dialog.report().contains(QStringLiteral("2 行将导入信道 2, 4。")))
            << "from channel 1, with channel 128 programmed: " << dialog.report().toStdString();
        dialog.findChild<QPushButton*>("importButton")->click();
    });
    EXPECT_EQ(codeplug().channels.field(2, F::rxFrequency), "438.50000");
    EXPECT_EQ(codeplug().channels.field(4, F::rxFrequency), "439.02500");
    EXPECT_EQ(codeplug().channels.field(1, F::rxFrequency), "430.00000");
    EXPECT_EQ(codeplug().channels.field(3, F::rxFrequency), "431.00000");
}

TEST_F(ExchangeCommands, TheEncodingChoiceShowsTheNamesAsTheyWillBeRead) {
    // The byte 0xF6 is not valid UTF-8, so the automatic choice falls back to code page 936 and
    // reads it with the next byte as one character. Windows-1252 reads it as ö. The stored alias
    // "KLN" shows that characters outside ASCII are dropped and letters upper-cased.
    writeFile(QStringLiteral("west.csv"), "Location,Name,Frequency\r\n1,K\xF6ln,438.5\r\n");
    importThrough(QStringLiteral("west.csv"), [](ImportCsvDialog& dialog) {
        auto* encoding = dialog.findChild<QComboBox*>("importEncoding");
        auto* names = dialog.findChild<QLabel*>("importNames");
        EXPECT_EQ(encoding->count(), 4);
        EXPECT_EQ(encoding->currentText(), QStringLiteral("自动 (UTF-8,否则代码页 936)"));
        EXPECT_EQ(names->text(), QStringLiteral("前几个名称:K鰈n"));
        EXPECT_TRUE(dialog.report().startsWith(QStringLiteral("按 简体中文 (代码页 936) 读取。")));
        encoding->setCurrentText(QStringLiteral("西欧 (Windows-1252)"));
        EXPECT_EQ(names->text(), QStringLiteral("前几个名称:Köln"));
        EXPECT_TRUE(dialog.report().contains(QStringLiteral("名称 \"Köln\" 存为 \"KLN\"")))
            << dialog.report().toStdString();
        encoding->setCurrentText(QStringLiteral("UTF-8"));
        // Forcing UTF-8 makes the file unreadable, and the import button turns off. Choosing
        // Windows-1252 again must turn it back on for the click below to import.
        EXPECT_EQ(dialog.report(), QStringLiteral("west.csv 无法按 UTF-8 读取,没有导入任何信道。"));
        EXPECT_FALSE(dialog.findChild<QPushButton*>("importButton")->isEnabled());
        encoding->setCurrentText(QStringLiteral("西欧 (Windows-1252)"));
        dialog.findChild<QPushButton*>("importButton")->click();
    });
    EXPECT_EQ(codeplug().channels.field(1, F::alias), "KLN");
}

// The header has "Freq" and not "Frequency", so the file is refused whole. The placement choice
// and the import button are both disabled.
TEST_F(ExchangeCommands, ARefusedFileSaysWhyAndCannotBeImported) {
    writeFile(QStringLiteral("names.csv"), "Name,Freq\r\nHill,438.5\r\n");
    importThrough(QStringLiteral("names.csv"), [](ImportCsvDialog& dialog) {
        EXPECT_EQ(
            dialog.report(),
            QStringLiteral("按 UTF-8 读取。\nnames.csv 没有 Frequency 列,没有导入任何信道。"));
        EXPECT_FALSE(dialog.findChild<QCheckBox*>("importAppend")->isEnabled());
        EXPECT_FALSE(dialog.findChild<QPushButton*>("importButton")->isEnabled());
        dialog.findChild<QPushButton*>("importCancel")->click();
    });
    EXPECT_TRUE(codeplug().channels.isEmpty(1));
}

TEST_F(ExchangeCommands, FilesThatCannotBeReadOrWrittenAreReportedAndChangeNothing) {
    // The handler is queued before the trigger. If no message box appears, shown stays empty and
    // the caller's comparison fails.
    const auto errorShownBy = [this](const char* item) {
        QString shown;
        onNextModal<QMessageBox>([&shown](QMessageBox& box) {
            shown = box.text();
            box.accept();
        });
        action(item)->trigger();
        return shown.toStdString();
    };
    program(1, "438.50000");
    form->history().markSaved();
    const ChannelRecord before = codeplug().channels.record(1);
    // A folder with a .csv name passes the file dialog but is not a regular file, and it gets its
    // own message naming the path. A missing file only has to produce some message.
    ASSERT_TRUE(QDir(path(QStringLiteral("."))).mkdir(QStringLiteral("folder.csv")));
    answerDialogs(QStringLiteral("folder.csv"));
    EXPECT_EQ(errorShownBy("importCsvItem"),
              formatText(builtInText(TextId::fileNotRegular),
                         {path(QStringLiteral("folder.csv")).toStdString()}));
    answerDialogs(QStringLiteral("missing.csv"));
    EXPECT_NE(errorShownBy("importCsvItem"), "");
    EXPECT_EQ(codeplug().channels.record(1), before);
    EXPECT_TRUE(codeplug().channels.isEmpty(2));

    // Both exports are aimed inside a folder that does not exist, so writing must fail and be
    // reported.
    for (const char* item : {"exportCsvItem", "exportPdfItem"}) {
        answerDialogs(QStringLiteral("no-such-folder/out"));
        EXPECT_NE(errorShownBy(item), "") << item;
    }
}

// The answer has no extension, and the file is read back as out.csv, so export adds ".csv". The
// contents must equal exportCsv for the same codeplug.
TEST_F(ExchangeCommands, ExportCsvWritesTheProgrammedChannels) {
    program(1, "438.50000");
    program(9, "439.00000");
    answerDialogs(QStringLiteral("out"));
    action("exportCsvItem")->trigger();
    EXPECT_EQ(asked.title, QStringLiteral("导出CSV"));
    EXPECT_TRUE(asked.confirmOverwrite);
    EXPECT_EQ(readFile(QStringLiteral("out.csv")).toStdString(), exchange::exportCsv(codeplug()));
}

// The checks are on the PDF's structure: the header, the end marker, a size over 10,000 bytes, and
// a /FontFile entry showing the fonts are embedded. The CJK font name is checked because the alias
// holds Chinese text.
TEST_F(ExchangeCommands, ExportPdfWritesAPdfWithItsChineseTextsInAnEmbeddedFont) {
    program(1, "438.50000");
    codeplug().channels.setField(1, F::alias, "中继台");
    answerDialogs(QStringLiteral("sheet"));
    action("exportPdfItem")->trigger();
    EXPECT_EQ(asked.filter, QStringLiteral("PDF 文件 (*.pdf)"));
    const QByteArray pdf = readFile(QStringLiteral("sheet.pdf"));
    EXPECT_TRUE(pdf.startsWith("%PDF-"));
    EXPECT_TRUE(pdf.trimmed().endsWith("%%EOF"));
    EXPECT_GT(pdf.size(), 10'000);
    EXPECT_TRUE(pdf.contains("/FontFile")) << "the fonts are embedded";
    EXPECT_TRUE(pdf.contains("WenQuanYi")) << "Chinese texts are drawn in a CJK font";
}

TEST_F(ExchangeCommands, PrintShowsThePrintPreview) {
    program(1, "438.50000");
    bool previewed = false;
    // The preview is rejected, so nothing is printed. The test only checks that printing goes
    // through a preview dialog with this object name.
    onNextModal<QPrintPreviewDialog>([&previewed](QPrintPreviewDialog& preview) {
        previewed = true;
        EXPECT_EQ(preview.objectName(), QStringLiteral("PrintPreview"));
        preview.reject();
    });
    action("printItem")->trigger();
    EXPECT_TRUE(previewed);
}

} // namespace
} // namespace ktr::app::testing
