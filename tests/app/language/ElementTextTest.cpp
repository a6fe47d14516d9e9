/*
 * Tests the helpers that put language-pack texts on widgets. withoutMnemonics strips shortcut
 * markers, and applyPackToWindows looks up each target's ID in the pack and writes the text, with
 * the target's prefix and suffix, onto the element of that object name in the target's window. The
 * fixture builds a main widget with one element of each kind, plus an owned dialog whose label
 * shares a name with the main window's label. kTargets maps pack IDs to those elements and
 * placements.
 */
#include "app/language/ElementText.h"

#include "app/common/QtText.h"
#include "app/language/LanguageApplier.h"
#include "core/i18n/LanguagePack.h"

#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QWidget>
#include <gtest/gtest.h>

namespace ktr::app {
namespace {

TEST(ElementText, MnemonicMarkersAreRemoved) {
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {"文件(&F)", "文件"},
        {"帮助(&H)...", "帮助..."},
        {"E&xit", "Exit"},
        {"&File", "File"},
        {"Kill && Stun", "Kill & Stun"},
        {"DTMF", "DTMF"},
        {"Read (&R) now", "Read now"},
        {"end&", "end"},
    };
    // The cases cover these rules: a bracketed "(&X)" is removed with its brackets and the space
    // before it, "&&" becomes a single "&", and a trailing "&" is dropped.
    for (const auto& c : cases)
        EXPECT_EQ(withoutMnemonics(QString::fromUtf8(c.text)), QString::fromUtf8(c.expected))
            << c.text;
}

// A window with one element of every kind a text can reach, and a dialog it owns that holds a
// label of the same name as one of its own.
class SmallWindow : public ::testing::Test {
protected:
    SmallWindow() {
        // named returns its argument, so each element is created, named and stored in one
        // expression.
        auto* menu = named(new QMenu(QStringLiteral("菜单"), &main), "menu");
        action = named(menu->addAction(QStringLiteral("项")), "action");
        button = named(new QPushButton(&main), "button");
        check = named(new QCheckBox(&main), "check");
        label = named(new QLabel(QStringLiteral("built-in"), &main), "label");
        group = named(new QGroupBox(&main), "group");
        tabs = new QTabWidget(&main);
        // The first tab page has no name, so no target reaches it; the test checks that its
        // caption "x" stays as it is.
        tabs->addTab(new QWidget, QStringLiteral("x"));
        tabs->addTab(named(new QWidget, "page"), QStringLiteral("y"));
        // A table of 3 rows by 2 columns; target 8 writes to header cell 1, which the test reads
        // back as item(0, 1).
        table = named(new QTableWidget(3, 2, &main), "table");
        // The dialog is a child of main and holds a second "label"; the first test expects this
        // one untouched, so the search for a main-window element must not reach into an owned
        // dialog.
        owned = named(new QLabel(QStringLiteral("dialog's own"), named(new QDialog(&main), "d")),
                      "label");
        // The four slots follow TextWindow; only the main and About slots are used by kTargets, so
        // the other two stay null.
        windows.windows = {&main, &about, nullptr, nullptr};
        // The menu is kept as a QObject and cast back to QMenu where its title is checked.
        menuObject = menu;
    }

    template <typename T> static T* named(T* object, const char* name) {
        object->setObjectName(QLatin1String(name));
        return object;
    }

    QWidget main;
    QDialog about;
    TextWindows windows;
    QObject* menuObject = nullptr;
    QAction* action = nullptr;
    QPushButton* button = nullptr;
    QCheckBox* check = nullptr;
    QLabel* label = nullptr;
    QGroupBox* group = nullptr;
    QTabWidget* tabs = nullptr;
    QTableWidget* table = nullptr;
    QLabel* owned = nullptr;
};

using enum TextWindow;
using enum TextPlacement;
// Fields in order: ID, window, object name, placement, prefix, suffix and header cell. Target 5
// puts five spaces before the text, targets 2 and 9 append "...", and target 9 names no object
// because it titles the About window itself. Target 10 is a second target on "label" whose ID the
// pack lacks, so the label keeps the text from ID 5.
constexpr TextTarget kTargets[] = {
    {1, Main, "menu"},
    {2, Main, "action", Text, {}, "..."},
    {3, Main, "button"},
    {4, Main, "check"},
    {5, Main, "label", Text, "     "},
    {6, Main, "group"},
    {7, Main, "page", TabCaption},
    {8, Main, "table", HeaderCell, {}, {}, 1},
    {9, About, {}, WindowTitle, {}, "..."},
    {10, Main, "label"}, // not in the pack
};

TEST_F(SmallWindow, EachKindOfElementShowsThePackTextWithOrWithoutMnemonics) {
    // The pack is parsed from "ID=text" lines, one per line.
    applyPackToWindows(LanguagePack::parse("1=&File\n2=&About\n3=&Read\n4=Scan &Add\n5=VELDAN\n"
                                           "6=频段(&B)\n7=信道编辑(&E)\n8=No.\n9=关于(&A)\n"),
                       windows, kTargets);

    // Menus, actions, buttons and check boxes keep their mnemonics; group titles, tab captions and
    // window titles lose them, including the bracketed Chinese forms.
    EXPECT_EQ(qobject_cast<QMenu*>(menuObject)->title(), "&File");
    EXPECT_EQ(action->text(), "&About...");
    EXPECT_EQ(button->text(), "&Read");
    EXPECT_EQ(check->text(), "Scan &Add");
    EXPECT_EQ(label->text(), "     VELDAN");
    EXPECT_EQ(group->title(), QString::fromUtf8("频段"));
    EXPECT_EQ(tabs->tabText(1), QString::fromUtf8("信道编辑"));
    EXPECT_EQ(tabs->tabText(0), "x");
    EXPECT_EQ(table->item(0, 1)->text(), "No.");
    EXPECT_EQ(about.windowTitle(), QString::fromUtf8("关于..."));
    EXPECT_EQ(owned->text(), "dialog's own") << "a dialog's elements belong to the dialog";
}

// Only ID 3 is present, so only the button changes; the label and the action keep the texts they
// were created with.
TEST_F(SmallWindow, AnIdMissingFromThePackLeavesItsElementsAsTheyAre) {
    applyPackToWindows(LanguagePack::parse("3=&Read\n"), windows, kTargets);
    EXPECT_EQ(label->text(), "built-in");
    EXPECT_EQ(button->text(), "&Read");
    EXPECT_EQ(action->text(), QString::fromUtf8("项"));
}

} // namespace
} // namespace ktr::app
