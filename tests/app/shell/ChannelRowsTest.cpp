// Whole channel rows from the Edit menu and their keys: copy, cut and paste through the
// clipboard, insert and delete with the rows below shifting, each change one undo step.
#include "ShellFixture.h"
#include "app/shell/ChannelRowCommands.h"
#include "app/widgets/TextGrid.h"
#include "core/files/ChannelFile.h"
#include "core/model/EditHistory.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QTest>

namespace ktr::app::testing {
namespace {

using F = ChannelField;

class ChannelRowsWindow : public ShellFixture {
protected:
    // The window is made active and the grid focused so that key presses reach it as shortcuts.
    // Channels 2 and 3 are programmed and the history cleared, so each test's step count starts at
    // 0.
    void SetUp() override {
        // The English and Taiwan packs are copied in for the test that switches languages after a
        // copy.
        ASSERT_NO_FATAL_FAILURE(copyLanguagePacks({"english", "Taiwan"}));
        start();
        QApplication::setActiveWindow(form.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        codeplug().settings.selectOrAddBand(BandField::band1Rx, "400-470MHz");
        makeChannel(2, "435.12500");
        makeChannel(3, "446.00625");
        // Channel 2 differs from a new channel in its hidden fields as well.
        ChannelTable& table = codeplug().channels;
        // These hidden fields let the tests tell a whole-record copy from a copy of the visible
        // cells only.
        table.setField(2, F::alias, "RPT-1");
        table.setField(2, F::tailElimination, "启用");
        table.setField(2, F::busyLock, "启用");
        table.setField(2, F::voiceMode, "扰频");
        table.setField(2, F::showAlias, "禁用");
        form->history().clear();
        grid().setFocus();
    }

    TextGrid& grid() const { return *control<TextGrid>("channelGrid"); }
    ChannelTable& table() const { return codeplug().channels; }
    void makeChannel(int row, const std::string& rx) const {
        table().setField(row, F::rxFrequency, rx);
        table().applyNewChannelValues(row);
    }
    void click(int column, int row) const {
        // The target row is scrolled to fourth from the top: row 20 puts row 17 at the top, and
        // rows 1 to 4 keep row 1 there.
        grid().setTopRow(std::max(1, row - 3)); // the cell in view
        QTest::mouseClick(grid().viewport(), Qt::LeftButton, {},
                          grid().cellRect(column, row).center());
    }
    void drag(int column, int fromRow, int toRow) const {
        // Press, move and release stay in one column, selecting rows fromRow to toRow. The view is
        // placed by fromRow, so toRow must also be in view.
        grid().setTopRow(std::max(1, fromRow - 3));
        QTest::mousePress(grid().viewport(), Qt::LeftButton, {},
                          grid().cellRect(column, fromRow).center());
        QTest::mouseMove(grid().viewport(), grid().cellRect(column, toRow).center());
        QTest::mouseRelease(grid().viewport(), Qt::LeftButton, {},
                            grid().cellRect(column, toRow).center());
    }
    QWidget* focus() const {
        // Keys go to whichever widget has focus, falling back to the window, so shortcuts are
        // handled as for a real key.
        QWidget* widget = QApplication::focusWidget();
        return widget ? widget : form.get();
    }
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) const {
        QTest::keyPress(focus(), key, modifiers);
        QTest::keyRelease(focus(), key, modifiers);
    }
    void ctrl(Qt::Key key) const { press(key, Qt::ControlModifier); }
    void ctrlShift(Qt::Key key) const { press(key, Qt::ControlModifier | Qt::ShiftModifier); }
    // Answers the question about channels falling off the end with the named button and
    // keeps its text.
    void answerInsert(const char* button) {
        // asked is cleared first, so a question that never opens leaves it empty and the text
        // checks fail.
        asked.clear();
        onNextModal<QMessageBox>([this, button](QMessageBox& box) {
            EXPECT_EQ(box.objectName(), QStringLiteral("insertRowQuestion"));
            asked = box.text();
            // The button is found by objectName, so the answer does not depend on the interface
            // language.
            box.findChild<QPushButton*>(QLatin1String(button))->click();
        });
    }
    // Closes the next message box and keeps its text.
    void closeMessage() {
        asked.clear();
        onNextModal<QMessageBox>([this](QMessageBox& box) {
            asked = box.text();
            box.close();
        });
    }
    // After a message box the window is active again, as the desktop makes it.
    void backToGrid() const {
        // Making the window active and focusing the grid again lets later shortcuts reach the
        // grid.
        QApplication::setActiveWindow(form.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        grid().setFocus();
    }
    // The codeplug as file lines. Comparing these before and after shows that an undo restored
    // everything.
    std::vector<std::string> channels() const { return channelfile::compose(codeplug()); }
    int steps() const { return form->history().undoSteps(); }

    QString asked;
};

TEST_F(ChannelRowsWindow, CopiedRowsPasteAtTheCursorWithEveryFieldAsOneUndoStep) {
    const ChannelRecord two = table().record(2);
    const ChannelRecord three = table().record(3);
    // Dragging column 3 over rows 2 and 3 selects both rows. The copy must still carry whole
    // records, hidden fields included.
    drag(3, 2, 3);
    ctrl(Qt::Key_C);
    const QMimeData* data = QApplication::clipboard()->mimeData();
    // The clipboard holds the rows in the program's own format, plus tab-separated text of the
    // visible cells: two lines of 10 cells, the first starting with channel 2's receive frequency.
    ASSERT_TRUE(data->hasFormat(ChannelRowCommands::kMimeType));
    const QStringList lines = data->text().split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2) << "the visible cells for a spreadsheet";
    EXPECT_EQ(lines[0].split(u'\t').first(), QStringLiteral("435.12500"));
    EXPECT_EQ(lines[1].split(u'\t').size(), 10);

    const auto before = channels();
    // Pasting at row 20 writes rows 20 and 21 in one undo step, and column 10 then shows the
    // copied alias.
    click(1, 20);
    ctrl(Qt::Key_V);
    EXPECT_EQ(table().record(20), two) << "hidden fields included";
    EXPECT_EQ(table().record(21), three);
    EXPECT_EQ(grid().cells(10, 20), QStringLiteral("RPT-1"));
    EXPECT_EQ(steps(), 1);

    ctrl(Qt::Key_Z);
    EXPECT_EQ(channels(), before);
    EXPECT_EQ(grid().cells(1, 20), QString());
}

TEST_F(ChannelRowsWindow, CutEmptiesTheRowsAndAPasteElsewhereMovesThem) {
    const ChannelRecord two = table().record(2);
    const auto before = channels();
    click(1, 2);
    // Cut empties row 2 but moves no row up. The paste at 30 is a second step, so two undos are
    // needed to restore everything.
    ctrl(Qt::Key_X);
    EXPECT_TRUE(table().record(2) == ChannelRecord{});
    EXPECT_EQ(table().field(3, F::rxFrequency), "446.00625") << "no row moves up";
    click(1, 30);
    ctrl(Qt::Key_V);
    EXPECT_EQ(table().record(30), two);
    EXPECT_EQ(steps(), 2);

    ctrl(Qt::Key_Z);
    ctrl(Qt::Key_Z);
    EXPECT_EQ(channels(), before);
}

TEST_F(ChannelRowsWindow, InsertAndDeleteShiftTheRowsBelowAsOneStepEach) {
    const ChannelRecord two = table().record(2);
    const ChannelRecord three = table().record(3);
    const auto before = channels();
    click(1, 2);
    // Insert at row 2 pushes channels 2 and 3 down to 3 and 4 and leaves row 2 empty, all in one
    // step.
    ctrlShift(Qt::Key_Insert);
    EXPECT_TRUE(table().record(2) == ChannelRecord{});
    EXPECT_EQ(table().record(3), two);
    EXPECT_EQ(table().record(4), three);
    EXPECT_EQ(grid().cells(1, 4), QStringLiteral("446.00625"));
    EXPECT_EQ(steps(), 1);
    ctrl(Qt::Key_Z);
    EXPECT_EQ(channels(), before);

    // Two rows selected: both go, the rows below move up by two.
    makeChannel(5, "450.00000");
    form->history().clear();
    // With channels on rows 2, 3 and 5, deleting rows 2 and 3 moves 5 up to 3, leaving rows 2 and
    // 5 empty.
    drag(1, 2, 3);
    action("deleteChannelRowItem")->trigger();
    EXPECT_EQ(table().field(3, F::rxFrequency), "450.00000");
    EXPECT_TRUE(table().isEmpty(2));
    EXPECT_TRUE(table().isEmpty(5));
    EXPECT_EQ(steps(), 1);
    // Focus is put back on the grid before Ctrl+Z, which the grid's window handles as the undo
    // shortcut.
    grid().setFocus();
    ctrl(Qt::Key_Z);
    EXPECT_EQ(table().record(2), two);
    EXPECT_EQ(table().record(3), three);
}

TEST_F(ChannelRowsWindow, InsertingWithChannel128ProgrammedAsksFirst) {
    // With channel 128 programmed, an insert would push it past the last row, so the window must
    // ask first.
    makeChannel(128, "469.00000");
    form->history().clear();
    const auto before = channels();
    click(1, 3);

    // Cancel must leave the codeplug and history untouched. The question must name channel 128 in
    // the interface language.
    answerInsert("cancelInsertButton");
    ctrlShift(Qt::Key_Insert);
    EXPECT_TRUE(asked.contains(QStringLiteral("128"))) << asked.toStdString();
    EXPECT_TRUE(asked.contains(QString::fromUtf8("仍要插入吗"))) << "in the interface language";
    EXPECT_EQ(channels(), before) << "Cancel changes nothing";
    EXPECT_EQ(steps(), 0);

    backToGrid();
    answerInsert("insertAnywayButton");
    ctrlShift(Qt::Key_Insert);
    EXPECT_TRUE(table().isEmpty(3));
    EXPECT_EQ(table().field(4, F::rxFrequency), "446.00625");
    // Inserting anyway drops channel 128. The single undo step then brings it back along with the
    // shift.
    EXPECT_TRUE(table().isEmpty(128)) << "channel 128 fell off the end";
    EXPECT_EQ(steps(), 1);
    backToGrid();
    ctrl(Qt::Key_Z);
    EXPECT_EQ(channels(), before);
}

TEST_F(ChannelRowsWindow, ACopyPastesInTheLanguageChosenSince) {
    click(1, 2);
    ctrl(Qt::Key_C);
    // The copy was made before the switch. The paste must still equal row 2, while its voice mode
    // and power are shown in English, and later in the traditional pack.
    action("englishItem")->trigger();
    EXPECT_EQ(action("copyChannelsItem")->text(), QStringLiteral("C&opy Channels"));
    EXPECT_EQ(action("insertChannelRowItem")->text(), QStringLiteral("&Insert Channel Row"));
    grid().setFocus();
    click(1, 40);
    ctrl(Qt::Key_V);
    EXPECT_EQ(table().record(40), table().record(2));
    EXPECT_EQ(table().field(40, F::voiceMode), "scrambler");
    EXPECT_EQ(grid().cells(5, 40), QStringLiteral("High"));

    action("traditionalChineseItem")->trigger();
    EXPECT_EQ(action("pasteChannelsItem")->text(), QString::fromUtf8("貼上信道(&V)"));
    EXPECT_EQ(table().field(40, F::voiceMode), "擾頻");
}

TEST_F(ChannelRowsWindow, ARefusedPasteSaysWhyAndChangesNothing) {
    click(1, 2);
    ctrl(Qt::Key_C);
    QByteArray payload = QApplication::clipboard()->mimeData()->data(ChannelRowCommands::kMimeType);
    // The alias inside the payload is changed to one the paste refuses. The message must say
    // nothing was pasted and name channel 50 and the bad alias.
    payload.replace("'RPT-1", "'RPT!1");
    // The clipboard takes ownership of the QMimeData passed to setMimeData, so it is made with new
    // and not deleted here.
    auto* bad = new QMimeData;
    bad->setData(ChannelRowCommands::kMimeType, payload);
    QApplication::clipboard()->setMimeData(bad);
    const auto before = channels();

    click(1, 50);
    closeMessage();
    ctrl(Qt::Key_V);
    EXPECT_TRUE(asked.contains(QString::fromUtf8("未粘贴任何信道"))) << asked.toStdString();
    EXPECT_TRUE(asked.contains(QString::fromUtf8("信道 50"))) << asked.toStdString();
    EXPECT_TRUE(asked.contains(QStringLiteral("RPT!1"))) << asked.toStdString();
    EXPECT_EQ(channels(), before);

    // Three channels at 127 would reach beyond 128.
    backToGrid();
    // Rows 1 to 3 pasted at 127 would need rows 127, 128 and 129. The whole paste is refused and
    // no step is recorded.
    drag(1, 1, 3);
    ctrl(Qt::Key_C);
    click(1, 127);
    closeMessage();
    ctrl(Qt::Key_V);
    EXPECT_TRUE(asked.contains(QString::fromUtf8("超出信道 128"))) << asked.toStdString();
    EXPECT_EQ(channels(), before);
    EXPECT_EQ(steps(), 0);
}

TEST_F(ChannelRowsWindow, TheItemsServeTheChannelPageAndLeaveTextFieldsTheirKeys) {
    const QList<QAction*> items = {action("copyChannelsItem"), action("cutChannelsItem"),
                                   action("pasteChannelsItem"), action("insertChannelRowItem"),
                                   action("deleteChannelRowItem")};
    // Only the first item's place in the Edit menu and two of the shortcuts are checked.
    EXPECT_TRUE(control<QMenu>("editMenu")->actions().contains(items.front()));
    EXPECT_EQ(items[0]->shortcut(), QKeySequence(QStringLiteral("Ctrl+C")));
    EXPECT_EQ(items[3]->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+Ins")));
    for (QAction* item : items)
        EXPECT_TRUE(item->isEnabled()) << item->objectName().toStdString();
    // On the DTMF page all five items must be disabled, and they must be enabled again on the
    // channel page.
    pageControl()->setCurrentIndex(kDtmfPage);
    for (QAction* item : items)
        EXPECT_FALSE(item->isEnabled()) << item->objectName().toStdString();
    pageControl()->setCurrentIndex(kChannelEditPage);

    // The alias editor has the focus: Ctrl+V is its own, and it takes no text that way.
    click(1, 2);
    ctrl(Qt::Key_C);
    // Typing a letter in the alias column of row 3 opens the in-cell editor. The row clipboard
    // must then not reach the table.
    click(10, 3);
    press(Qt::Key_A);
    ASSERT_EQ(focus()->objectName(), QStringLiteral("gridAliasEditor"));
    const auto before = channels();
    ctrl(Qt::Key_V);
    EXPECT_EQ(channels(), before);
}

} // namespace
} // namespace ktr::app::testing
