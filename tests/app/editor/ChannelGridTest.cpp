// The channel grid page: its configuration, cell activation, toggles, keys, the three overlay
// editors and the clipboard keys, driven through the real grid.
#include "EditorFixture.h"
#include "app/editor/ChannelEditors.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStyle>

namespace ktr::app::testing {
namespace {

using F = ChannelField;

// Finds the three overlay editors by object name. overlayPlace() is where an editor is expected
// over a cell: 3 pixels right of and 2 below its top-left corner.
class ChannelGrid : public EditorFixture {
protected:
    QLineEdit* frequencyEditor() const { return find<QLineEdit>("gridFrequencyEditor"); }
    QComboBox* toneList() const { return find<QComboBox>("gridToneList"); }
    QLineEdit* aliasEditor() const { return find<QLineEdit>("gridAliasEditor"); }
    QPoint overlayPlace(int column, int row) const {
        return grid().cellRect(column, row).topLeft() + QPoint(3, 2);
    }
};

// With one fixed header row and column, the 12 by 129 cells hold 11 fields for each of 128
// channels, so channel n is row n and field columns start at 1.
TEST_F(ChannelGrid, GridIsConfiguredAndMirrorsTheTable) {
    EXPECT_EQ(grid().objectName(), "channelGrid");
    EXPECT_EQ(grid().colCount(), 12);
    EXPECT_EQ(grid().rowCount(), 129);
    EXPECT_EQ(grid().fixedCols(), 1);
    EXPECT_EQ(grid().fixedRows(), 1);
    // At 600 pixels wide no room is left over to share, so each column keeps its standard width.
    tabs->resize(600, 640); // no room beyond the standard widths
    QApplication::processEvents();
    const int widths[] = {30, 72, 73, 72, 73, 60, 60, 60, 60, 60, 60, 60};
    for (int c = 0; c < 12; ++c)
        EXPECT_EQ(grid().colWidth(c), widths[c]) << c;
    EXPECT_EQ(grid().rowHeight(0), 20);
    EXPECT_EQ(grid().rowHeight(128), 20);
    EXPECT_EQ(grid().style().effectiveAlignment(3, 7), CellAlignment::Center);
    EXPECT_FALSE(grid().style().drawSelection());
    EXPECT_FALSE(grid().options() & GridOption::Editing);

    // The tinted rows checked are those where row - 1 is a multiple of 3, such as 1, 4 and 127;
    // rows 2, 3, 5, 6 and 128 are not.
    const QColor silver(192, 192, 192), tint(241, 235, 241);
    EXPECT_EQ(grid().style().effectiveBrushColor(0, 5), silver);
    EXPECT_EQ(grid().style().effectiveBrushColor(5, 0), silver);
    for (int row : {1, 4, 7, 127})
        EXPECT_EQ(grid().style().effectiveBrushColor(2, row), tint) << row;
    for (int row : {2, 3, 5, 6, 128})
        EXPECT_NE(grid().style().effectiveBrushColor(2, row), tint) << row;
    for (int row : {1, 2}) {
        // Power in the grid's own font: the same baseline as the other columns.
        EXPECT_EQ(grid().style().effectiveFont(5, row).font, grid().font());
        EXPECT_EQ(grid().style().effectiveFont(5, row).font,
                  grid().style().effectiveFont(1, row).font);
        EXPECT_EQ(grid().style().effectiveFont(11, row).font.pixelSize(), 11);
        EXPECT_EQ(grid().style().effectiveFontColor(11, row), QColor(Qt::red));
    }

    EXPECT_EQ(grid().cells(1, 0), "接收频率");
    EXPECT_EQ(grid().cells(0, 128), "128");
    // Row 9 has no channel yet still shows >> in the link column, while its alias column follows
    // the table.
    EXPECT_EQ(grid().cells(11, 9), ">>");
    plug.channels.setField(9, F::alias, "HOME");
    EXPECT_EQ(grid().cells(10, 9), "HOME");
}

TEST_F(ChannelGrid, SelectionOfSeveralRowsIsDrawnSelected) {
    grid().resize(900, 400);
    const auto colourAt = [this](int column, int row) {
        return grid().viewport()->grab().toImage().pixelColor(
            grid().cellRect(column, row).topLeft() + QPoint(1, 1));
    };
    // The plain colour is read before any selection and must differ from the selection colour, or
    // the checks below would prove nothing.
    const QColor plain = colourAt(3, 5);
    const QColor selected = grid().style().selectedCellColor();
    ASSERT_NE(plain, selected);
    grid().setSelection(QRect(QPoint(1, 3), QPoint(11, 5)));
    for (int row : {3, 4, 5})
        EXPECT_EQ(colourAt(3, row), selected) << row;
    EXPECT_NE(colourAt(3, 6), selected);
    // A single cell keeps its plain look.
    grid().setSelection(QRect(QPoint(3, 5), QPoint(3, 5)));
    EXPECT_EQ(colourAt(3, 5), plain);
}

TEST_F(ChannelGrid, WideWindowSharesItsRoomAmongTheDataColumns) {
    const int widths[] = {30, 72, 73, 72, 73, 60, 60, 60, 60, 60, 60, 60};
    tabs->resize(1600, 900);
    QApplication::processEvents();
    int total = 0;
    for (int c = 0; c < 12; ++c) {
        // Each column adds its grid line, so the sum equals the viewport width only when the spare
        // room is shared out to the last pixel.
        total += grid().colWidth(c) + grid().gridLineWidth();
        if (c > 0) {
            EXPECT_GT(grid().colWidth(c), widths[c]) << c;
        }
    }
    // The header column stays at 30; only the data columns grow.
    EXPECT_EQ(grid().colWidth(0), 30);
    EXPECT_EQ(total, grid().viewport()->width());
    // Back to a small window: the standard widths again.
    tabs->resize(600, 640);
    QApplication::processEvents();
    for (int c = 0; c < 12; ++c)
        EXPECT_EQ(grid().colWidth(c), widths[c]) << c;
}

TEST_F(ChannelGrid, OverlayEditorsHaveTheirForm) {
    QLineEdit* frequency = frequencyEditor();
    EXPECT_EQ(frequency->size(), QSize(72, 18));
    EXPECT_EQ(frequency->maxLength(), 9);
    EXPECT_EQ(frequency->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
    // Arial 14 pixels, or smaller where that would not hold a whole frequency.
    EXPECT_EQ(frequency->font().family(), "Arial");
    EXPECT_LE(frequency->font().pixelSize(), 14);
    EXPECT_GE(frequency->font().pixelSize(), 8);
    EXPECT_EQ(frequency->contextMenuPolicy(), Qt::NoContextMenu);
    QLineEdit* alias = aliasEditor();
    EXPECT_EQ(alias->size(), QSize(60, 18));
    EXPECT_EQ(alias->maxLength(), 6);
    EXPECT_EQ(alias->contextMenuPolicy(), Qt::NoContextMenu);
    QComboBox* tones = toneList();
    EXPECT_EQ(tones->width(), 74);
    EXPECT_EQ(tones->maxVisibleItems(), 15);
    EXPECT_EQ(tones->style()->styleHint(QStyle::SH_ComboBox_Popup, nullptr, tones), 0)
        << "the list opens as a scrolling list of 15 rows, not one as high as the screen";
    EXPECT_FALSE(tones->isEditable());
    ASSERT_EQ(tones->count(), 266);
    EXPECT_EQ(tones->itemText(0), "禁用");
    EXPECT_EQ(tones->itemText(265), "D754I");
    for (QWidget* overlay : {static_cast<QWidget*>(frequency), static_cast<QWidget*>(alias),
                             static_cast<QWidget*>(tones)})
        EXPECT_TRUE(overlay->isHidden());
}

TEST_F(ChannelGrid, TypingAFrequencyIntoAnEmptyChannelCreatesIt) {
    click(1, 3);
    ASSERT_FALSE(frequencyEditor()->isHidden());
    EXPECT_EQ(frequencyEditor()->pos(), overlayPlace(1, 3));
    EXPECT_EQ(frequencyEditor()->text(), "");

    type("4"); // the digit starts the editor's text and moves the focus there
    EXPECT_EQ(QApplication::focusWidget(), frequencyEditor());
    EXPECT_EQ(cell(1, 3), "4");
    type("40.5");
    EXPECT_EQ(cell(1, 3), "440.5"); // every key release stores the text unchanged
    QTest::keyClick(frequencyEditor(), Qt::Key_Return);

    // Enter completes the new channel: transmit copies receive and every other field takes its
    // default.
    const ChannelRecord r = plug.channels.record(3);
    EXPECT_EQ(r[F::rxFrequency], "440.50000");
    EXPECT_EQ(r[F::txFrequency], "440.50000");
    EXPECT_EQ(r[F::rxTone], "禁用");
    EXPECT_EQ(r[F::txTone], "禁用");
    EXPECT_EQ(r[F::txPower], "高功率");
    EXPECT_EQ(r[F::bandwidth], "宽带");
    EXPECT_EQ(r[F::scanAdd], "启用");
    EXPECT_EQ(r[F::dtmf], "禁用");
    EXPECT_EQ(r[F::tailElimination], "启用");
    EXPECT_EQ(r[F::rxToneIndex], "0");
    EXPECT_EQ(r[F::voiceMode], "禁用");
    // Enter shows the editor again with the normalised text, the grid keeping the focus.
    EXPECT_FALSE(frequencyEditor()->isHidden());
    EXPECT_EQ(frequencyEditor()->text(), "440.50000");
    EXPECT_EQ(QApplication::focusWidget(), &grid());
}

TEST_F(ChannelGrid, FrequencyEditorFiltersKeys) {
    struct Case {
        const char* typed;
        const char* shown;
    };
    // Each case starts from an empty editor. A dot is refused after fewer than three digits, a
    // second dot is refused, other characters are dropped and at most five decimals are kept.
    const Case cases[] = {
        {"40.", "40"},
        {"400.", "400."},
        {"400.5.", "400.5"},
        {"4a0b0", "400"},
        {"400.123456", "400.12345"},
        {"4-0,0 ", "400"},
        {"446.00625", "446.00625"},
    };
    click(1, 1);
    for (const Case& c : cases) {
        frequencyEditor()->clear();
        QTest::keyClicks(frequencyEditor(), QString::fromLatin1(c.typed));
        EXPECT_EQ(frequencyEditor()->text(), QString::fromLatin1(c.shown)) << c.typed;
    }
    // Backspace after the last case leaves 446.0062, and the cell follows the editor's text at
    // once.
    QTest::keyClick(frequencyEditor(), Qt::Key_Backspace);
    EXPECT_EQ(frequencyEditor()->text(), "446.0062");
    EXPECT_EQ(cell(1, 1), "446.0062");
}

TEST_F(ChannelGrid, EditingTheReceiveFrequencyOfACompleteChannelKeepsTransmit) {
    makeChannel(2, "440.00000");
    plug.channels.setField(2, F::txFrequency, "445.00000");
    click(1, 2);
    frequencyEditor()->clear();
    // The whole receive text is replaced, while transmit, already different from receive, keeps
    // 445.
    QTest::keyClicks(frequencyEditor(), "450.0125");
    QTest::keyClick(frequencyEditor(), Qt::Key_Return);
    EXPECT_EQ(field(2, F::rxFrequency), "450.01250");
    EXPECT_EQ(field(2, F::txFrequency), "445.00000");
}

TEST_F(ChannelGrid, ClicksFlipTogglesButArrowsWheelAndProgramMovesDoNot) {
    struct Case {
        int column;
        F field;
        const char* first;
        const char* second;
    };
    // Each click flips the field. From a new channel's defaults, power goes from 高功率 to 低功率 and
    // back.
    const Case cases[] = {
        {5, F::txPower, "低功率", "高功率"}, {6, F::bandwidth, "窄带", "宽带"},
        {7, F::scanAdd, "禁用", "启用"},     {8, F::dtmf, "启用", "禁用"},
        {9, F::pttId, "启用", "禁用"},
    };
    makeChannel(4, "440.00000");
    makeChannel(5, "441.00000");
    for (const Case& c : cases) {
        click(c.column, 4);
        EXPECT_EQ(field(4, c.field), c.first) << c.column;
        click(c.column, 4);
        EXPECT_EQ(field(4, c.field), c.second) << c.column;
    }

    click(4, 5);
    // An arrow key moves onto the power column without flipping it; power changes only with the
    // click that follows.
    keyInGrid(Qt::Key_Right);
    EXPECT_EQ(grid().col(), 5);
    EXPECT_EQ(field(5, F::txPower), "高功率");
    click(5, 5);
    EXPECT_EQ(field(5, F::txPower), "低功率");

    click(7, 4);
    const std::string scan4 = field(4, F::scanAdd);
    // The wheel moves the current row to 5 in both the grid and the table, and neither row's scan
    // field changes.
    wheel(1);
    EXPECT_EQ(grid().row(), 5);
    EXPECT_EQ(plug.channels.currentRow(), 5);
    EXPECT_EQ(field(5, F::scanAdd), "启用");
    wheel(-1);
    EXPECT_EQ(grid().row(), 4);
    EXPECT_EQ(field(4, F::scanAdd), scan4);

    // A cell selected by the program does not flip the bandwidth either.
    editPage->selectCell(6, 5);
    EXPECT_EQ(field(5, F::bandwidth), "宽带");
}

TEST_F(ChannelGrid, EmptyChannelShowsOnlyTheReceiveEditor) {
    const ChannelRecord before = plug.channels.record(6);
    // Columns 2 to 10 of an empty channel open no overlay and leave the record untouched; only
    // column 1 can start a channel.
    for (int column = 2; column <= 10; ++column) {
        click(column, 6);
        EXPECT_TRUE(frequencyEditor()->isHidden()) << column;
        EXPECT_TRUE(toneList()->isHidden()) << column;
        EXPECT_TRUE(aliasEditor()->isHidden()) << column;
    }
    EXPECT_EQ(plug.channels.record(6), before);
    click(1, 6);
    EXPECT_FALSE(frequencyEditor()->isHidden());
}

TEST_F(ChannelGrid, BackspaceErasesOnlyAWholeFrequencyAndLeavingEmptiesTheChannel) {
    makeChannel(2, "440.00000");
    click(3, 2);
    // This is set after the click, so the shorter transmit text is in place when Backspace reaches
    // the grid.
    plug.channels.setField(2, F::txFrequency, "440.0");
    keyInGrid(Qt::Key_Backspace);
    EXPECT_EQ(field(2, F::txFrequency), "440.0"); // shorter texts stay
    click(1, 2);
    keyInGrid(Qt::Key_Backspace);
    // Erasing the receive frequency leaves the other fields for now; the record is emptied only
    // once the selection leaves row 2.
    EXPECT_EQ(field(2, F::rxFrequency), "");
    EXPECT_EQ(field(2, F::tailElimination), "启用");
    click(1, 3);
    EXPECT_EQ(plug.channels.record(2), ChannelRecord{});
}

TEST_F(ChannelGrid, DeleteEmptiesVisibleFieldsAtOnceAndHiddenOnLeaving) {
    makeChannel(2, "440.00000");
    plug.channels.setField(2, F::alias, "A");
    click(5, 2); // flips the power; any cell of the row will do
    keyInGrid(Qt::Key_Delete);
    // Delete blanks every field column at once. The link column keeps >>, and hidden fields such
    // as tail elimination are cleared only when the row is left.
    for (int column = 1; column <= 10; ++column)
        EXPECT_EQ(cell(column, 2), "") << column;
    EXPECT_EQ(cell(11, 2), ">>");
    EXPECT_EQ(field(2, F::tailElimination), "启用");
    click(1, 4);
    EXPECT_EQ(plug.channels.record(2), ChannelRecord{});
}

TEST_F(ChannelGrid, AliasEditorFiltersAndUpperCases) {
    makeChannel(2, "440.00000");
    click(10, 2);
    ASSERT_FALSE(aliasEditor()->isHidden());
    aliasEditor()->setFocus();
    QTest::keyClicks(aliasEditor(), "ab!#@-1"); // "#": the radio has no code for it
    EXPECT_EQ(aliasEditor()->text(), "AB-1");
    EXPECT_EQ(field(2, F::alias), "AB-1");
    QTest::keyClicks(aliasEditor(), "xyz");
    EXPECT_EQ(field(2, F::alias), "AB-1XY"); // a seventh character is refused
    QTest::keyClick(aliasEditor(), Qt::Key_Return);
    // Unlike the frequency editor, which stays shown after Enter, the alias editor hides and hands
    // the focus back to the grid.
    EXPECT_TRUE(aliasEditor()->isHidden());
    EXPECT_EQ(QApplication::focusWidget(), &grid());
}

TEST_F(ChannelGrid, AliasTakesInputMethodTextThroughTheSameFilter) {
    makeChannel(2, "440.00000");
    click(10, 2);
    aliasEditor()->setFocus();
    const auto commit = [this](const QString& text) {
        QInputMethodEvent event;
        event.setCommitString(text);
        QApplication::sendEvent(aliasEditor(), &event);
    };
    commit(QStringLiteral("中文a")); // the radio stores no Chinese character
    // A commit holding any refused character is dropped whole: 中文a stores nothing, not even A.
    EXPECT_EQ(field(2, F::alias), "");
    commit(QStringLiteral("ab"));
    EXPECT_EQ(field(2, F::alias), "AB");
    commit(QStringLiteral("!"));
    EXPECT_EQ(field(2, F::alias), "AB");
}

TEST_F(ChannelGrid, TypingInTheGridReplacesTheAlias) {
    makeChannel(2, "440.00000");
    plug.channels.setField(2, F::alias, "OLD");
    click(10, 2);
    // Typing in the grid opens the alias editor with the typed key as the whole new text,
    // replacing OLD.
    type("x");
    EXPECT_EQ(aliasEditor()->text(), "X");
    EXPECT_EQ(field(2, F::alias), "X");
    EXPECT_EQ(QApplication::focusWidget(), aliasEditor());

    for (const char* refused : {"!", "#"}) {
        plug.channels.setField(2, F::alias, "OLD");
        grid().setFocus();
        type(QString::fromLatin1(refused)); // a rejected character empties the alias
        EXPECT_EQ(field(2, F::alias), "") << refused;
    }
}

TEST_F(ChannelGrid, ScrollingHidesTheOverlayAndTheCellKeepsTheText) {
    click(1, 2);
    type("43");
    // Moving the top row to 10 scrolls row 2 out of view. After a paint the editor is hidden, but
    // its unfinished 43 stays in the cell.
    grid().setTopRow(10);
    paint();
    EXPECT_TRUE(frequencyEditor()->isHidden());
    EXPECT_EQ(cell(1, 2), "43");
}

// Each tone change writes both the tone text and its list index into the row the list was opened
// for.
TEST_F(ChannelGrid, ToneListStoresTextAndIndexInTheRowItWasOpenedFor) {
    makeChannel(2, "440.00000");
    makeChannel(3, "441.00000");
    plug.channels.setField(3, F::rxTone, "67.0");
    plug.channels.setField(3, F::rxToneIndex, "2");

    click(2, 2);
    ASSERT_FALSE(toneList()->isHidden());
    toneList()->setCurrentIndex(53); // "D023N"
    EXPECT_EQ(field(2, F::rxTone), "D023N");
    EXPECT_EQ(field(2, F::rxToneIndex), "53");

    click(2, 3); // opening the list on another channel writes nothing anywhere
    EXPECT_EQ(toneList()->currentText(), "67.0");
    EXPECT_EQ(field(2, F::rxTone), "D023N");
    EXPECT_EQ(field(3, F::rxTone), "67.0");

    click(4, 2);
    toneList()->setFocus();
    // Index 160 goes to column 4, the transmit tone, and is stored with its index when the list
    // loses the focus.
    toneList()->setCurrentIndex(160);
    click(1, 2); // the list loses the focus and goes
    EXPECT_TRUE(toneList()->isHidden());
    EXPECT_EQ(field(2, F::txTone), "D023I");
    EXPECT_EQ(field(2, F::txToneIndex), "160");
}

TEST_F(ChannelGrid, DoubleClickOnTheLinkColumnOpensTheChannelPage) {
    makeChannel(7, "440.00000");
    // A double click on column 6 stays on the grid page; only the link column, 11, opens the
    // single-channel page on that channel.
    doubleClick(6, 7);
    EXPECT_EQ(tabs->currentIndex(), kEditTab);
    doubleClick(11, 7);
    EXPECT_EQ(tabs->currentIndex(), kSingleTab);
    EXPECT_EQ(find<QSpinBox>("channelNumberSpin")->value(), 7);
    EXPECT_EQ(find<QLineEdit>("rxFrequencyEdit")->text(), "440.00000");
}

TEST_F(ChannelGrid, PastedCellsPassTheChannelRules) {
    makeChannel(2, "440.00000");
    click(1, 2);
    // The selection starts at column 1, row 2, so the two pasted lines fill columns 1 to 5 of rows
    // 2 and 3.
    grid().setSelection(QRect(QPoint(1, 2), QPoint(5, 3)));
    QApplication::clipboard()->setText(QStringLiteral("450.5\t67.0\tabc\t70.0\t低功率\r\n"
                                                      "460\t\t\t\t\r\n"));
    keyInGrid(Qt::Key_Insert, Qt::ShiftModifier);

    EXPECT_EQ(field(2, F::rxFrequency), "450.50000");
    EXPECT_EQ(field(2, F::rxTone), "67.0");
    // A pasted tone text brings its list index with it: 67.0 is index 2.
    EXPECT_EQ(field(2, F::rxToneIndex), "2");
    EXPECT_EQ(field(2, F::txFrequency), "440.00000"); // not a number: refused
    EXPECT_EQ(field(2, F::txTone), "禁用");           // not in the tone list: refused
    EXPECT_EQ(field(2, F::txPower), "低功率");
    // Column 3 shows the transmit frequency, which keeps its old value.
    EXPECT_EQ(grid().cells(3, 2), "440.00000");
    // A channel that the paste brought into being is complete.
    EXPECT_EQ(field(3, F::rxFrequency), "460.00000");
    EXPECT_EQ(field(3, F::txFrequency), "460.00000");
    EXPECT_EQ(field(3, F::tailElimination), "启用");
    // The paste adds no rows: the grid keeps 128 channels plus the header.
    EXPECT_EQ(grid().rowCount(), 129);
}

TEST_F(ChannelGrid, ALeavingErrorIsShownAndTheSelectionStays) {
    plug.channels.setField(2, F::rxFrequency, "4x"); // only a file can bring this
    click(1, 2);
    // The catcher is in place before the click that tries to leave row 2.
    MessageBoxCatcher box;
    click(1, 5);
    EXPECT_EQ(box.text(), "'4x' is not a valid floating point value");
    // The invalid text is neither fixed nor dropped, and the selection stays on row 2.
    EXPECT_EQ(grid().row(), 2);
    EXPECT_EQ(field(2, F::rxFrequency), "4x");
}

// On a first start no band range is known, so nothing clamps a typed frequency: what the radio
// cannot hold is refused at Enter, and the cell and the editor keep the text from before.
TEST_F(ChannelGrid, AFrequencyTheRadioCannotHoldIsRefusedAtEntry) {
    plug.settings.setBandList(BandField::band1Rx, {});
    makeChannel(2, "400.12500");
    // Row 1 is empty and row 2 holds a channel: the refusal restores whatever the cell showed
    // before, empty or not.
    for (const auto& [row, before] : {std::pair{1, ""}, {2, "400.12500"}}) {
        SCOPED_TRACE(row);
        QApplication::setActiveWindow(tabs.get()); // back from the message box of the round before
        click(1, row);
        type("50");
        ASSERT_EQ(cell(1, row), "50");
        MessageBoxCatcher box;
        QTest::keyClick(frequencyEditor(), Qt::Key_Return);
        EXPECT_EQ(box.text(),
                  "'50' is outside the radio's frequency range of 100 to 999.99999 MHz");
        EXPECT_EQ(cell(1, row), before);
        EXPECT_EQ(frequencyEditor()->text(), before);
    }
    // Neither round created or changed a channel.
    EXPECT_TRUE(plug.channels.isEmpty(1));
    EXPECT_EQ(field(2, F::txFrequency), "400.12500");
}

// Above 550 MHz the radio keeps every 250 Hz step: an exact step typed is stored as typed, a
// value between steps is refused.
TEST_F(ChannelGrid, ExactStepsAbove550MHzAreTakenAsTyped) {
    // The band is 800 to 870 MHz; a value above it is clamped to the upper edge rather than
    // refused.
    plug.settings.selectOrAddBand(BandField::band1Rx, "800-870MHz");
    const struct {
        const char* typed;
        const char* stored; // nullptr: refused
    } cases[] = {{"851.775", "851.77500"},   {"851.8", "851.80000"},    {"860.7375", "860.73750"},
                 {"860.73725", "860.73725"}, {"851.0125", "851.01250"}, {"851.7751", nullptr},
                 {"851.77501", nullptr},     {"880", "870.00000"}};
    // A 250 Hz step is 0.00025 MHz, or 4000 steps per MHz. 860.73725 × 4000 = 3442949 exactly, so
    // it is stored, while 851.7751 × 4000 = 3407100.4 falls between steps.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        QApplication::setActiveWindow(tabs.get()); // back from a message box of the round before
        click(1, 2);
        type(QString::fromLatin1(c.typed));
        MessageBoxCatcher box;
        QTest::keyClick(frequencyEditor(), Qt::Key_Return);
        // A refused entry leaves nothing in the cell, while an accepted one shows the stored text.
        EXPECT_EQ(cell(1, 2), c.stored ? c.stored : "");
        EXPECT_EQ(box.text().toStdString(),
                  c.stored ? ""
                           : "'" + std::string(c.typed) +
                                 "' is not a frequency the radio can hold: above 550 MHz it keeps "
                                 "steps of 250 Hz");
        plug.channels.clearChannel(2);
        QApplication::processEvents(); // a catcher that met no box goes now, not at the next one
    }
}

// Typed entry clamps into the band as it always did, and says so.
TEST_F(ChannelGrid, AFrequencyClampedOntoTheBandsEdgeIsReported) {
    std::vector<std::string> reported;
    // Each frequencyClamped emission is recorded as the text clampedEntryText gives it.
    const ScopedConnection heard(plug.channels.frequencyClamped, [&](const ClampedEntry& entry) {
        reported.push_back(clampedEntryText(entry, plug.texts));
    });
    // With the band at 400 to 470, 480 and 350 are clamped and reported, while 440 lies inside and
    // reports nothing.
    for (const char* typed : {"480", "350", "440"}) {
        click(1, 2);
        type(QString::fromLatin1(typed));
        QTest::keyClick(frequencyEditor(), Qt::Key_Return);
    }
    EXPECT_EQ(reported, (std::vector<std::string>{"480 高于频段范围，已设为 470.00000",
                                                  "350 低于频段范围，已设为 400.00000"}));
    // The last entry, inside the band, is stored as typed.
    EXPECT_EQ(field(2, F::rxFrequency), "440.00000");
}

TEST_F(ChannelGrid, CommandsCompleteTheRowOnlyWhileTheFrequencyEditorIsShown) {
    click(1, 2);
    type("440");
    ASSERT_TRUE(editPage->frequencyEditorShown());
    // While the editor is shown, completeRowIfEditing() stores the typed 440 as a full frequency.
    editPage->completeRowIfEditing();
    EXPECT_EQ(field(2, F::rxFrequency), "440.00000");

    // Activating the page hides the editor, after which completeRowIfEditing() leaves even an
    // incomplete 45 untouched.
    editPage->setActive(true);
    EXPECT_FALSE(editPage->frequencyEditorShown());
    plug.channels.setField(2, F::rxFrequency, "45");
    editPage->completeRowIfEditing();
    EXPECT_EQ(field(2, F::rxFrequency), "45");
}

TEST_F(ChannelGrid, AnEditLeftOpenOnAnotherPageIsCompletedWhenTheGridShowsAgain) {
    makeChannel(2, "440.00000");
    click(1, 2);
    type("445");
    // Switching away and back completes the typed 445 on return, while transmit keeps 440, as when
    // editing any complete channel.
    showTab(kSingleTab);
    showTab(kEditTab);
    EXPECT_EQ(field(2, F::rxFrequency), "445.00000");
    EXPECT_EQ(field(2, F::txFrequency), "440.00000");
    EXPECT_FALSE(editPage->frequencyEditorShown());
}

} // namespace
} // namespace ktr::app::testing
