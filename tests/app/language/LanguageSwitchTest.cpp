/*
 * Drives the real main window through language and skin changes and checks what the user sees and
 * what the codeplug stores. The fixture copies the shipped packs into a temporary directory that
 * serves as the window's home, starts the window as the program does, and finds controls, menu
 * items and text targets by object name. The tests check that every text target resolves to one
 * element showing its pack text, and that no page or dialog cuts off a text in any language. They
 * also cover Qt's own translations, the grid editors' geometry, and mnemonic handling. Further
 * tests check how stored value texts convert while indexes stay, start-up with a saved language, a
 * missing pack, and opening a file saved under another language.
 */
#include "app/common/QtText.h"
#include "app/language/ElementText.h"
#include "app/language/LanguageApplier.h"
#include "app/language/TextTargets.h"
#include "app/shell/FileDialogs.h"
#include "app/shell/MainWindow.h"
#include "app/widgets/TextGrid.h"
#include "core/files/ConfigFile.h"
#include "core/i18n/LanguagePack.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <memory>

namespace ktr::app {
namespace {

// Languages as the menu numbers them, and the shipped pack of each.
enum Language { Chinese = 1, English = 2, Traditional = 3 };
// Pack file names without the ".lang" extension, indexed by language number minus one; SetUp
// appends the extension.
constexpr std::array<const char*, 3> kPacks = {"Chinese", "english", "Taiwan"};

// A text in each language: Simplified Chinese, English, Traditional Chinese.
using Texts = std::array<const char*, 3>;
// The three texts are ordered as the Language numbers, so language 2 picks the English one.
QString in(const Texts& texts, Language language) {
    return QString::fromUtf8(texts[language - 1]);
}

LanguagePack shippedPack(Language language) {
    // Reads from the source pack directory rather than the temporary copy, so a test that deletes
    // a copy still compares against the shipped text.
    return LanguagePack::load(KTR640_LANG_DIR, kPacks[language - 1]).value();
}

// The text an element shows where its target puts the pack's text.
QString shownText(QObject& element, const TextTarget& target) {
    switch (target.placement) {
    case TextPlacement::Text:
        // QAction and QMenu are checked first because their text lives in text() and title();
        // QAbstractButton covers both push buttons and check boxes. An unmatched type yields a
        // marker string that carries the class name, so a mismatch shows up in the failure
        // message.
        if (auto* action = qobject_cast<QAction*>(&element))
            return action->text();
        if (auto* menu = qobject_cast<QMenu*>(&element))
            return menu->title();
        if (auto* button = qobject_cast<QAbstractButton*>(&element))
            return button->text();
        if (auto* label = qobject_cast<QLabel*>(&element))
            return label->text();
        if (auto* group = qobject_cast<QGroupBox*>(&element))
            return group->title();
        return QStringLiteral("<no text on %1>").arg(element.metaObject()->className());
    case TextPlacement::TabCaption: {
        // The loop walks up the parents because Qt places a tab page inside the tab widget's
        // internal stacked widget, so its direct parent is not the QTabWidget.
        auto* page = qobject_cast<QWidget*>(&element);
        for (QWidget* w = page->parentWidget(); w; w = w->parentWidget())
            if (auto* tabs = qobject_cast<QTabWidget*>(w))
                return tabs->tabText(tabs->indexOf(page));
        return QStringLiteral("<not a tab page>");
    }
    case TextPlacement::WindowTitle:
        return qobject_cast<QWidget*>(&element)->windowTitle();
    case TextPlacement::HeaderCell: {
        auto* table = qobject_cast<QTableWidget*>(&element);
        // A missing table or a header cell with no item gives a marker string instead of a null
        // dereference.
        return table && table->item(0, target.cell) ? table->item(0, target.cell)->text()
                                                    : QStringLiteral("<no header cell>");
    }
    }
    // Reached only for a placement value outside the four handled ones.
    return {};
}

// Builds a trace label such as "id 7 page"; the object name is passed with its explicit length.
QString targetName(const TextTarget& t) {
    return QStringLiteral("id %1 %2")
        .arg(t.id)
        .arg(QLatin1String(t.objectName.data(), t.objectName.size()));
}

class MainWindowLanguage : public ::testing::Test {
protected:
    // Each copy lands in the temporary directory that the window is given as its home, so deleting
    // a copy affects only this test.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        for (const char* pack : kPacks) {
            const QString file = QLatin1String(pack) + QStringLiteral(".lang");
            ASSERT_TRUE(QFile::copy(QDir(QStringLiteral(KTR640_LANG_DIR)).filePath(file),
                                    dir.filePath(file)));
        }
    }

    void TearDown() override {
        // The window is destroyed while the temporary directory still exists, so its saving on
        // exit has somewhere to write. Skins change the application-wide palette, so the palette
        // is reset to the style's standard one to keep later tests unaffected.
        form.reset();
        QApplication::setPalette(QApplication::style()->standardPalette()); // skins are app-wide
    }

    // The window as the program starts it: created, then shown (which applies the saved
    // language, Chinese without a myini.ini).
    MainWindow& start() {
        form = std::make_unique<MainWindow>(dir.path());
        form->show();
        // As on a desktop: the first frame, then the pages behind the first one.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        QCoreApplication::processEvents();
        return *form;
    }
    // The language menu's items (simplifiedChineseItem, englishItem, traditionalChineseItem), as
    // language numbers 1 to 3.
    QAction* languageItem(int language) const {
        // The names are indexed by language number minus one.
        const char* items[] = {"simplifiedChineseItem", "englishItem", "traditionalChineseItem"};
        return action(items[language - 1]);
    }
    void choose(Language language) { languageItem(language)->trigger(); }
    // The skin menu's items, sk1 to sk3.
    std::vector<QAction*> skinItems() const {
        return {action("blueSkinItem"), action("steelSkinItem"), action("coffeeSkinItem")};
    }

    template <typename T = QWidget> T* control(const char* objectName) const {
        auto* found = form->findChild<T*>(QLatin1String(objectName));
        // A missing name records a non-fatal failure that names it and returns null.
        EXPECT_TRUE(found) << objectName;
        return found;
    }
    QAction* action(const char* objectName) const { return control<QAction>(objectName); }
    QTabWidget* pageControl() const { return control<QTabWidget>("pageTabs"); }
    TextGrid* channelGrid() const { return control<TextGrid>("channelGrid"); }
    Codeplug& codeplug() const { return form->codeplug(); }

    // Shown texts of every target, in table order.
    QStringList allTargetTexts() const {
        QStringList texts;
        // A snapshot of every target's shown text, which a test can compare before and after a
        // language change.
        for (const TextTarget& t : textTargets())
            for (QObject* element : targetElements(form->textWindows(), t))
                texts << shownText(*element, t);
        return texts;
    }

    QTemporaryDir dir;
    std::unique_ptr<MainWindow> form;
};

// For every target, exactly one element must match, the English pack must hold its ID, and the
// shown text must equal prefix, pack text and suffix once mnemonics are ignored on both sides. The
// Chinese and Traditional packs must hold every target ID too.
TEST_F(MainWindowLanguage, EveryTextTargetNamesOneElementThatShowsThePackText) {
    start();
    choose(English);
    const LanguagePack pack = shippedPack(English);
    const TextWindows windows = form->textWindows();
    for (const TextTarget& t : textTargets()) {
        SCOPED_TRACE(targetName(t).toStdString());
        const QList<QObject*> elements = targetElements(windows, t);
        ASSERT_EQ(elements.size(), 1) << "no element, or several, with that name in its window";
        ASSERT_TRUE(pack.text(t.id)) << "the English pack lacks this ID";
        const QString expected = QString::fromUtf8(t.prefix.data(), t.prefix.size()) +
                                 QString::fromStdString(*pack.text(t.id)) +
                                 QString::fromUtf8(t.suffix.data(), t.suffix.size());
        EXPECT_EQ(withoutMnemonics(shownText(*elements.front(), t)), withoutMnemonics(expected));
    }
    for (Language language : {Chinese, Traditional})
        for (const TextTarget& t : textTargets())
            EXPECT_TRUE(shippedPack(language).text(t.id)) << kPacks[language - 1] << " id " << t.id;
}

// Texts that do not fit are cut off: every one-line label and every button of a shown window
// must be at least as wide as its whole text needs. Empty when all fit.
std::string cutOffTexts(const QWidget& window) {
    QStringList cut;
    // Word-wrapped labels are skipped because they can break their text over lines; hidden widgets
    // and buttons with no text are skipped as well.
    for (const QLabel* label : window.findChildren<QLabel*>())
        if (label->isVisible() && !label->wordWrap() && label->width() < label->sizeHint().width())
            cut << label->objectName() + QStringLiteral(": ") + label->text();
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>())
        if (button->isVisible() && !button->text().isEmpty() &&
            button->width() < button->sizeHint().width())
            cut << button->objectName() + QStringLiteral(": ") + button->text();
    // The names and texts are joined with "; "; an empty string means every text fits.
    return cut.join(QStringLiteral("; ")).toStdString();
}

// For each language, the test visits every top page and every tab of each nested tab widget and
// checks the main window each time. It then opens each of the three dialogs in turn and checks it.
TEST_F(MainWindowLanguage, EveryPageAndDialogShowsItsWholeTextsInEveryLanguage) {
    start();
    const std::array<QWidget*, 3> dialogs = {control("AboutDialog"), control("TransferDialog"),
                                             control("MessageDialog")};
    for (Language language : {Chinese, English, Traditional}) {
        choose(language);
        SCOPED_TRACE(kPacks[language - 1]);
        for (int page = 0; page < pageControl()->count(); ++page) {
            pageControl()->setCurrentIndex(page);
            for (QTabWidget* inner : pageControl()->currentWidget()->findChildren<QTabWidget*>()) {
                for (int tab = 0; tab < inner->count(); ++tab) {
                    inner->setCurrentIndex(tab);
                    // Processing pending events lets layouts settle after the tab change before
                    // sizes are measured.
                    QTest::qWait(0);
                    EXPECT_EQ(cutOffTexts(*form), "") << "page " << page << "." << tab;
                }
                // The inner tab widget is set back to its first tab so that the page-level check
                // and the next page start from the default view.
                inner->setCurrentIndex(0);
            }
            QTest::qWait(0);
            EXPECT_EQ(cutOffTexts(*form), "") << "page " << page;
        }
        for (QWidget* dialog : dialogs) {
            dialog->show();
            QTest::qWait(0);
            EXPECT_EQ(cutOffTexts(*dialog), "") << dialog->objectName().toStdString();
            dialog->hide();
        }
    }
}

// Qt's own texts follow the interface language through Qt's translations: the standard
// buttons of a message box and the whole file dialog. The window takes its translation along
// when it goes.
TEST_F(MainWindowLanguage, QtsOwnTextsFollowTheInterfaceLanguage) {
    // The test is skipped when Qt's Chinese translation files are not installed.
    const QDir translations(QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    for (const char* file : {"qtbase_zh_CN.qm", "qtbase_zh_TW.qm"})
        if (!translations.exists(QLatin1String(file)))
            GTEST_SKIP() << "Qt's translations are not installed (qt6-translations-l10n)";
    // Each call builds a new message box, so its button text reflects whatever translation is
    // installed at that moment.
    const auto ok = [] {
        QMessageBox box(QMessageBox::Information, QString(), QString(), QMessageBox::Ok);
        return box.button(QMessageBox::Ok)->text().toStdString();
    };
    const auto fileDialog = [] {
        QFileDialog dialog;
        // The non-native dialog is forced so that Qt's own widgets exist and findChild can reach
        // its button box and labels.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        auto* buttons = dialog.findChild<QDialogButtonBox*>();
        std::vector<std::string> texts{
            buttons->button(QDialogButtonBox::Cancel)->text().toStdString()};
        for (const char* label : {"lookInLabel", "fileNameLabel", "fileTypeLabel"})
            texts.push_back(dialog.findChild<QLabel*>(QLatin1String(label))->text().toStdString());
        return texts;
    };
    // The English baselines are captured before start(), while no translation from the window is
    // installed.
    const std::string englishOk = ok();
    const std::vector<std::string> englishDialog = fileDialog();

    const struct {
        Language language;
        const char* ok;
        const char* cancel;
    } translated[] = {{Chinese, "确定", "取消"}, {Traditional, "確定", "取消"}};
    start();
    for (const auto& t : translated) {
        SCOPED_TRACE(t.language);
        choose(t.language);
        EXPECT_EQ(ok(), t.ok);
        const std::vector<std::string> dialog = fileDialog();
        EXPECT_EQ(dialog.front(), t.cancel);
        // Element 0 is the Cancel text; each label from index 1 on must differ from its English
        // form.
        for (std::size_t i = 1; i < dialog.size(); ++i)
            EXPECT_NE(dialog[i], englishDialog[i]) << "every label";
        // Switching to English must restore every Qt text to the baseline.
        choose(English);
        EXPECT_EQ(ok(), englishOk);
        EXPECT_EQ(fileDialog(), englishDialog);
    }
    choose(Chinese);
    // With Chinese active, destroying the window must remove its translation, leaving Qt's texts
    // in English.
    form.reset();
    EXPECT_EQ(ok(), englishOk) << "the window takes its translation along";
}

// A click on a frequency cell leaves the caret after the text; the editor then scrolls a text
// that is too wide for it, hiding its first digits. In every language and skin the whole
// normalised frequency stays inside the editor.
TEST_F(MainWindowLanguage, TheFrequencyEditorShowsAWholeFrequencyInEveryLanguageAndSkin) {
    start();
    // The frequency is set and the new channel's values are applied so that row 1 is a programmed
    // channel the grid can edit.
    codeplug().channels.setField(1, ChannelField::rxFrequency, "400.12500");
    codeplug().channels.applyNewChannelValues(1);
    TextGrid* grid = channelGrid();
    auto* editor = control<QLineEdit>("gridFrequencyEditor");
    for (Language language : {Chinese, English, Traditional}) {
        choose(language);
        for (QAction* skin : skinItems()) {
            skin->trigger();
            SCOPED_TRACE(std::string(kPacks[language - 1]) + " " + skin->text().toStdString());
            // cellRect takes the column first and then the row, as cells() does below, so this
            // clicks channel 1's receive frequency.
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->cellRect(1, 1).center());
            ASSERT_TRUE(editor->isVisible());
            ASSERT_EQ(editor->text(), "400.12500");
            // The editor must keep the same size in every language and skin.
            EXPECT_EQ(editor->size(), QSize(72, 18));
            editor->repaint(); // painting scrolls the text to the caret
            const int middle = editor->height() / 2;
            // The caret position is 0 at the left edge and 9, the length of "400.12500", at the
            // right edge, so all nine characters are visible.
            EXPECT_EQ(editor->cursorPositionAt(QPoint(1, middle)), 0)
                << "the first digits are scrolled out of view";
            EXPECT_EQ(editor->cursorPositionAt(QPoint(editor->width() - 2, middle)), 9);
        }
    }
}

// The tone list opens as a list of 15 rows with a scroll bar, whatever popup the style
// prefers for a list without typing.
TEST_F(MainWindowLanguage, TheToneListOpensFifteenRowsHighInEverySkin) {
    start();
    codeplug().channels.setField(1, ChannelField::rxFrequency, "400.12500");
    codeplug().channels.applyNewChannelValues(1);
    TextGrid* grid = channelGrid();
    auto* tones = control<QComboBox>("gridToneList");
    for (QAction* skin : skinItems()) {
        skin->trigger();
        SCOPED_TRACE(skin->text().toStdString());
        // Column 2 of channel 1 is the tone cell, which brings up the tone combo box.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->cellRect(2, 1).center());
        ASSERT_TRUE(tones->isVisible());
        tones->showPopup();
        const QAbstractItemView* view = tones->view();
        ASSERT_TRUE(view->isVisible());
        const QWidget* rows = view->viewport();
        // The top row of the viewport is item 0 and the bottom row is item 14, which makes 15 rows
        // shown. The list holds 266 tones, so the scroll bar must appear.
        EXPECT_EQ(view->indexAt(QPoint(2, 2)).row(), 0);
        EXPECT_EQ(view->indexAt(QPoint(2, rows->height() - 2)).row(), 14) << "the last row shown";
        EXPECT_TRUE(view->verticalScrollBar()->isVisible());
        tones->hidePopup();
    }
}

// Menus and menu items keep their mnemonics, while tab captions, dialog titles and labels lose
// them. The status text gets its five-space prefix. The Chinese "About" item keeps its bracketed
// mnemonic.
TEST_F(MainWindowLanguage, MnemonicsStayOnMenusAndLeaveTabsGroupsLabelsAndTitles) {
    start();
    choose(English);
    EXPECT_EQ(control<QMenu>("fileMenu")->title(), "&File");
    EXPECT_EQ(action("channelEditItem")->text(), "&Channel List");
    EXPECT_EQ(action("aboutItem")->text(), "&About...");
    EXPECT_EQ(pageControl()->tabText(0), "Channel List");
    EXPECT_EQ(control("AboutDialog")->windowTitle(), "About...");
    EXPECT_EQ(control<QLabel>("rxFrequencyLabel")->text(), "RX Freq [MHz]");
    EXPECT_EQ(form->statusBar()->findChild<QLabel*>(QStringLiteral("statusText"))->text(),
              "     VELDAN Electronics   VELDAN Two-Way Radio Programming Software");
    choose(Chinese);
    EXPECT_EQ(action("aboutItem")->text(), QString::fromUtf8("关于(&A)..."));
    EXPECT_EQ(pageControl()->tabText(0), QString::fromUtf8("信道编辑"));
    EXPECT_EQ(withoutMnemonics(languageItem(Traditional)->text()), QString::fromUtf8("中文(繁體)"))
        << "an item without an ID keeps its text (and its key)";
}

// Channel 1 holds every kind of value text, channel 2 the other power, bandwidth and voice
// values, channel 128 a new channel's values; settings hold indexes whose texts translate.
void fillCodeplug(Codeplug& cp) {
    // Rows 1, 2 and 128 get a frequency and are then completed the way the grid completes its
    // current row, which fills in a new channel's values.
    cp.settings.selectOrAddBand(BandField::band1Rx, "400-470MHz");
    auto& ch = cp.channels;
    for (const auto& [row, frequency] :
         {std::pair{1, "435.12500"}, {2, "446.00625"}, {128, "400.00000"}}) {
        ch.setField(row, ChannelField::rxFrequency, frequency);
        ch.setCurrentRow(row);
        ch.setCurrentColumn(1);
        ch.completeCurrentRow();
    }
    // The value texts come from the codeplug's current language, so fillCodeplug stores English
    // forms when English is active.
    const UiTexts& t = cp.texts;
    ch.setField(1, ChannelField::rxTone, "67.0");
    // Tone index 2 goes with "67.0"; the switch test expects rxToneList at index 2 showing that
    // tone.
    ch.setField(1, ChannelField::rxToneIndex, "2");
    ch.setField(1, ChannelField::txPower, t.lowPowerText());
    ch.setField(1, ChannelField::bandwidth, t.narrowText());
    ch.setField(1, ChannelField::dtmf, t.onText());
    ch.setField(1, ChannelField::alias, "CH-1");
    ch.setField(1, ChannelField::vox, t.onText());
    ch.setField(1, ChannelField::busyLock, t.onText());
    ch.setField(1, ChannelField::voiceMode, t.scrambleText());
    ch.setField(1, ChannelField::showAlias, t.onText());
    ch.setField(2, ChannelField::txTone, "D023N");
    ch.setField(2, ChannelField::txToneIndex, "52");
    ch.setField(2, ChannelField::voiceMode, t.compandText());
    ch.setCurrentRow(1);

    auto& s = cp.settings;
    // Settings hold indexes rather than texts; the lists table in the switch test expects these
    // same indexes in every language.
    s.setValue(Setting::txTimeout, 3);
    s.setValue(Setting::squelchMode, 2);
    s.setValue(Setting::expandedFrequency, 1);
    s.setValue(Setting::selectedBand, 0);
    s.setValue(Setting::pttIdMode, 2);
    s.setValue(Setting::stunEnabled, 1);
    s.setValue(Setting::stunType, 1);
    // Side keys 1 to 5 get indexes 4, 7, 3, 5 and 6.
    for (const auto& [key, index] : {std::pair{1, 4}, {2, 7}, {3, 3}, {4, 5}, {5, 6}})
        s.setValue(sideKey(key), index);
    s.setText(Setting::pttIdBeginCode, "123A");
    s.setText(callListEntry(3), "555#");
    s.setText(Setting::stunCode, "2468");
}

// Every value text held anywhere in the channel table is the given language's form.
void expectChannelsIn(const Codeplug& cp, Language language) {
    for (int row = 1; row <= ChannelTable::kChannels; ++row)
        for (int f = 0; f < kChannelFieldCount; ++f) {
            const std::string& text = cp.channels.field(row, static_cast<ChannelField>(f));
            for (int v = 0; v < kValueTextCount; ++v) {
                const auto& forms = UiTexts::recognisedForms(static_cast<ValueText>(v));
                // A cell that matches any recognised form of a value text must hold the form for
                // this language, at index language minus one. Cells that match no form, such as
                // frequencies and aliases, are not checked.
                if (std::find(forms.begin(), forms.end(), text) != forms.end()) {
                    EXPECT_EQ(text, forms[language - 1])
                        << "channel " << row << " " << fieldName(static_cast<ChannelField>(f));
                }
            }
        }
}

// Languages are visited as English, Traditional, then Chinese, so the last switch returns to the
// starting language and the records can be compared with the snapshots.
TEST_F(MainWindowLanguage, SwitchingLanguagesConvertsEveryValueTextAndKeepsEveryIndex) {
    start();
    fillCodeplug(codeplug());
    // Page 3 shows the current channel, which fillCodeplug set to row 1, so the channel lists
    // there reflect channel 1.
    pageControl()->setCurrentIndex(3); // the single-channel page shows channel 1
    const ChannelRecord channel1 = codeplug().channels.record(1);
    const ChannelRecord channel2 = codeplug().channels.record(2);
    const std::string callEntry = codeplug().settings.text(callListEntry(3));

    // Each combo box must keep its index while its text follows the language. autoPowerOffList is
    // never set by fillCodeplug and stays at index 0.
    const struct {
        const char* name;
        int index;
        Texts text;
    } lists[] = {
        {"txTimeoutList", 3, {"3分钟", "3 min", "3分鐘"}}, // TOT
        {"autoPowerOffList", 0, {"禁用", "OFF", "禁用"}},  // APO
        {"squelchModeList", 2, {"CTC/DCS与DTMF", "CTC/DCS and DTMF", "CTC/DCS與DTMF"}},
        {"selectedBandList", 0, {"频段2", "Band 2", "頻段2"}}, // band selection
        {"pttIdModeList", 2, {"两者", "Both", "兩者"}},        // PTT ID mode
        {"stunTypeList", 1, {"遥晕", "Stun", "遙暈"}},         // stun type
        {"sideKeyP1List", 4, {"监听", "Monitor", "監聽"}},
        {"sideKeyP2List", 7, {"发送1750Hz信号", "1750 Hz Tone", "發送1750Hz信號"}}, // P2
        {"sideKeyP3List", 3, {"SCAN", "SCAN", "SCAN"}},
        {"sideKeyP4List", 5, {"呼叫键", "Call", "呼叫鍵"}},
        {"sideKeyP5List", 6, {"现场报警", "Alarm", "現場報警"}},
        {"txPowerList", 0, {"低功率", "Low", "低功率"}},     // channel 1 power
        {"bandwidthList", 0, {"窄带", "Narrow", "窄帶"}},    // bandwidth
        {"voiceModeList", 2, {"扰频", "scrambler", "擾頻"}}, // voice mode
        {"rxToneList", 2, {"67.0", "67.0", "67.0"}},         // decode tone
    };
    const struct {
        int column;
        Texts text;
    } headers[] = {{1, {"接收频率", "RX Freq ", "接收頻率"}},
                   {5, {"发射功率", "Power", "發射功率"}},
                   {8, {"DTMF", "DTMF", "DTMF"}},
                   {11, {"更多...", "More...", "更多..."}}};
    const Texts grid1[] = {
        // channel 1 as the grid shows it, columns 1 to 10
        {"435.12500", "435.12500", "435.12500"},
        {"67.0", "67.0", "67.0"},
        {"435.12500", "435.12500", "435.12500"},
        {"禁用", "OFF", "禁用"},
        {"低功率", "Low", "低功率"},
        {"窄带", "Narrow", "窄帶"},
        {"启用", "ON", "啟用"},
        {"启用", "ON", "啟用"},
        {"禁用", "OFF", "禁用"},
        {"CH-1", "CH-1", "CH-1"},
    };

    for (Language language : {English, Traditional, Chinese}) {
        SCOPED_TRACE(kPacks[language - 1]);
        choose(language);
        expectChannelsIn(codeplug(), language);
        const ChannelRecord now1 = codeplug().channels.record(1);
        // Frequencies, tones, the alias and the tone indexes do not depend on language and must
        // not change.
        for (ChannelField f :
             {ChannelField::rxFrequency, ChannelField::rxTone, ChannelField::txFrequency,
              ChannelField::alias, ChannelField::rxToneIndex, ChannelField::txToneIndex})
            EXPECT_EQ(now1[f], channel1[f]) << fieldName(f);
        EXPECT_EQ(codeplug().channels.field(1, ChannelField::showAlias),
                  in({"启用", "ON", "啟用"}, language).toStdString());
        EXPECT_EQ(codeplug().channels.field(2, ChannelField::voiceMode),
                  in({"压扩", "Comp", "壓擴"}, language).toStdString());
        EXPECT_EQ(codeplug().channels.field(2, ChannelField::txTone),
                  channel2[ChannelField::txTone]);
        // Converting texts must not turn an empty channel into a programmed one.
        EXPECT_TRUE(codeplug().channels.isEmpty(3));

        TextGrid* grid = channelGrid();
        for (int column = 1; column <= 10; ++column)
            EXPECT_EQ(grid->cells(column, 1), in(grid1[column - 1], language)) << column;
        for (const auto& h : headers)
            EXPECT_EQ(grid->cells(h.column, 0), in(h.text, language)) << "header " << h.column;

        for (const auto& list : lists) {
            auto* box = control<QComboBox>(list.name);
            EXPECT_EQ(box->currentIndex(), list.index) << list.name;
            EXPECT_EQ(box->currentText(), in(list.text, language)) << list.name;
        }
        for (const char* key :
             {"sideKeyP1List", "sideKeyP2List", "sideKeyP3List", "sideKeyP4List", "sideKeyP5List"})
            EXPECT_EQ(control<QComboBox>(key)->count(), 8) << key;
        for (const char* toneList : {"gridToneList", "rxToneList", "txToneList"}) {
            EXPECT_EQ(control<QComboBox>(toneList)->itemText(0),
                      in({"禁用", "OFF", "禁用"}, language))
                << toneList;
            EXPECT_EQ(control<QComboBox>(toneList)->count(), 266) << toneList;
        }

        EXPECT_EQ(codeplug().settings.text(Setting::pttIdBeginCode), "123A");
        EXPECT_EQ(codeplug().settings.text(callListEntry(3)), callEntry);
        EXPECT_EQ(codeplug().settings.text(Setting::stunCode), "2468");
        auto* callList = control<QTableWidget>("callListGrid");
        EXPECT_EQ(callList->item(0, 1)->text(),
                  in({"自动拨号号码", "Auto-dial Number", "自動撥號號碼"}, language));
        EXPECT_EQ(callList->item(4, 1)->text(), QString::fromStdString(callEntry));
        // The window title shows the selected band in every language.
        EXPECT_EQ(form->windowTitle(), "KTR640    [400-470MHz]");
    }
    EXPECT_EQ(codeplug().channels.record(1), channel1) << "back in Chinese, channel 1 is as it was";
    EXPECT_EQ(codeplug().channels.record(2), channel2);
}

TEST_F(MainWindowLanguage, StartUpAppliesThePackOfTheSavedLanguage) {
    const struct {
        int lang;
        const char* fileMenu;
        const char* tot1;
    } cases[] = {{1, "文件(&F)", "1分钟"}, {2, "&File", "1 min"}, {3, "檔案(&F)", "1分鐘"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lang);
        AppConfig config;
        config.lang = c.lang;
        // The config is written before each start, so the window reads this language when it is
        // shown.
        storeConfig(QFile::encodeName(dir.filePath(QStringLiteral("myini.ini"))).toStdString(),
                    config);
        start();
        EXPECT_EQ(control<QMenu>("fileMenu")->title(), QString::fromUtf8(c.fileMenu));
        EXPECT_EQ(control<QComboBox>("txTimeoutList")->itemText(1), QString::fromUtf8(c.tot1));
        EXPECT_TRUE(languageItem(c.lang)->isChecked());
        // The title lacks the band because no band entry has been shown yet.
        EXPECT_EQ(form->windowTitle(), "WL3452") << "no band entry has been shown yet";
        // The window is destroyed so that the next case starts a fresh window, which reads the
        // config written for it.
        form.reset();
    }
}

TEST_F(MainWindowLanguage, AMissingPackLeavesTheTextsAndTheLanguageIsStillSaved) {
    // Only the temporary copy is removed, so choosing English finds no pack.
    ASSERT_TRUE(QFile::remove(dir.filePath(QStringLiteral("english.lang"))));
    start();
    fillCodeplug(codeplug());
    const QStringList texts = allTargetTexts();
    const ChannelRecord channel1 = codeplug().channels.record(1);
    const QString tot = control<QComboBox>("txTimeoutList")->currentText();
    const QString header = channelGrid()->cells(1, 0);

    choose(English);
    // Without a pack, every target text, stored channel text, list text and grid heading stays as
    // it was, yet the menu check moves to English.
    EXPECT_EQ(allTargetTexts(), texts);
    EXPECT_EQ(codeplug().channels.record(1), channel1);
    EXPECT_EQ(control<QComboBox>("txTimeoutList")->currentText(), tot);
    EXPECT_EQ(channelGrid()->cells(1, 0), header);
    EXPECT_FALSE(languageItem(Chinese)->isChecked());
    EXPECT_TRUE(languageItem(English)->isChecked());
    EXPECT_FALSE(languageItem(Traditional)->isChecked());

    form.reset(); // exit
    // Exiting saves the chosen language number, 2, even though its pack was missing.
    EXPECT_EQ(
        loadConfig(QFile::encodeName(dir.filePath(QStringLiteral("myini.ini"))).toStdString()).lang,
        2);
}

// Returns the same fixed path for open and save, so the file menu items run without a modal
// dialog.
class ScriptedDialogs : public FileDialogs {
public:
    explicit ScriptedDialogs(QString path) : path_(std::move(path)) {}
    // The parent and file kind are ignored; the scripted path is always returned.
    QString openFileName(QWidget*, const FileKind&) override { return path_; }
    QString saveFileName(QWidget*, const FileKind&) override { return path_; }

private:
    QString path_;
};

// Open brings a file saved under another language into the current one at once, so the grid,
// the pages and every encoder see texts of the interface language.
TEST_F(MainWindowLanguage, AFileSavedInEnglishOpensInTheCurrentLanguage) {
    start();
    const QString file = dir.filePath(QStringLiteral("english.vkx"));
    form->setFileDialogs(std::make_unique<ScriptedDialogs>(file));
    choose(English);
    fillCodeplug(codeplug());
    // The cursor on an empty channel: showing a channel stores its switches in the current
    // language, which is another matter than what Open and a language change do.
    codeplug().channels.setCurrentRow(3);
    // The file is saved while English is active, so it holds English value texts.
    action("saveItem")->trigger();
    choose(Chinese);
    // The language switch has already converted the codeplug in memory; the Open below must also
    // convert the English texts read from the file.
    ASSERT_EQ(codeplug().channels.field(1, ChannelField::scanAdd), "启用");

    action("openItem")->trigger();
    expectChannelsIn(codeplug(), Chinese);
    TextGrid* grid = channelGrid();
    // The grid shows the Chinese forms straight after Open: channel 1's switches, and channel 2's
    // power in column 5.
    EXPECT_EQ(grid->cells(7, 1), QString::fromUtf8("启用"));
    EXPECT_EQ(grid->cells(4, 1), QString::fromUtf8("禁用"));
    EXPECT_EQ(grid->cells(5, 2), QString::fromUtf8("高功率"));
    EXPECT_EQ(codeplug().channels.field(1, ChannelField::voiceMode), "扰频");
    EXPECT_EQ(grid->cells(10, 1), "CH-1");
}

} // namespace
} // namespace ktr::app
