// Every command from the keyboard: menu keys in every language, the grid's context menu by key,
// the dialogs with Tab, arrows, Enter and Escape, a visible focus in every skin, and a whole
// session (read, edit, bulk edit, write) with key events alone.
#include "ShellFixture.h"
#include "app/common/MenuMnemonics.h"
#include "app/editor/ChannelEditors.h"
#include "app/language/TextTargets.h"
#include "app/language/TextWindows.h"
#include "app/shell/Skins.h"
#include "app/transfer/TransferDialog.h"
#include "app/widgets/TextGrid.h"
#include "core/i18n/LanguagePack.h"
#include "core/i18n/ValueText.h"
#include "core/model/ChannelFields.h"
#include "sim/FactoryImage.h"
#include "sim/VirtualClockPort.h"
#include "sim/VirtualRadio.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

namespace ktr::app::testing {
namespace {

using F = ChannelField;

// Entries that no key of their own reaches: each needs a shortcut, or a mnemonic that no other
// entry of its menu has. Submenus are walked too; "menu > entry" names each.
void collectKeyless(const QList<QAction*>& actions, const QString& where, QStringList& found) {
    QHash<QChar, int> uses;
    for (const QAction* action : actions)
        if (const QChar key = mnemonicOf(action->text()); !key.isNull())
            ++uses[key];
    for (const QAction* action : actions) {
        if (action->isSeparator() || action->text().isEmpty())
            continue;
        const QChar key = mnemonicOf(action->text());
        if (action->shortcut().isEmpty() && (key.isNull() || uses.value(key) > 1))
            found << where + QStringLiteral(" > ") + action->text();
        if (const QMenu* submenu = action->menu())
            collectKeyless(submenu->actions(), where + QStringLiteral(" > ") + action->text(),
                           found);
    }
}

// Runs action on the next popup menu of that name once it shows; QMenu::exec waits in a loop
// of its own meanwhile.
void onNextPopup(const QString& name, std::function<void(QMenu&)> action) {
    onceShown(
        [name]() -> QWidget* {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            return menu && menu->objectName() == name ? menu : nullptr;
        },
        [action = std::move(action)](QWidget& menu) { action(static_cast<QMenu&>(menu)); },
        [name] { ADD_FAILURE() << "no popup " << name.toStdString() << " appeared"; });
}

// Presses the mnemonic of the entry with that objectName (a submenu's name for a submenu).
void pressKeyOf(QMenu& menu, const char* entry) {
    const QAction* action = nullptr;
    for (const QAction* candidate : menu.actions())
        if (candidate->objectName() == QLatin1String(entry) ||
            (candidate->menu() && candidate->menu()->objectName() == QLatin1String(entry)))
            action = candidate;
    ASSERT_NE(action, nullptr) << entry;
    const QChar key = mnemonicOf(action->text());
    ASSERT_FALSE(key.isNull()) << action->text().toStdString();
    QTest::keyClick(&menu, key.toLatin1());
}

std::string joined(const QStringList& texts) {
    return texts.join(QStringLiteral(", ")).toStdString();
}

QWidget* focused() {
    return QApplication::focusWidget();
}

// A dialog just shown gets the keys once the desktop has made it the active window.
void waitActive(QWidget& dialog) {
    QApplication::setActiveWindow(&dialog);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
}

class Keyboard : public ShellFixture {
protected:
    void SetUp() override {
        start();
        form->useLinkPort(port, [] { return PortError{}; });
        activate();
    }

    // The window active, as the desktop gives it back after a dialog.
    void activate() {
        QApplication::setActiveWindow(form.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    // Alt+key opens a menu of the menu bar; the key of an entry then picks it.
    void chooseFromMenu(char menuKey, char entryKey) {
        ASSERT_NE(focused(), nullptr);
        QTest::keyClick(focused(), menuKey, Qt::AltModifier);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr) << "Alt+" << menuKey << " opened no menu";
        QTest::keyClick(menu, entryKey);
    }

    // Enter starts the transfer, Escape closes the dialog; the status line it showed.
    void transferByKeys(char entryKey, QString* status = nullptr) {
        onNextModal<TransferDialog>([status](TransferDialog& dialog) {
            waitActive(dialog);
            EXPECT_EQ(focused(), dialog.transferButton());
            QTest::keyClick(focused(), Qt::Key_Return);
            if (status)
                *status = dialog.statusLine()->text();
            QTest::keyClick(focused(), Qt::Key_Escape);
            EXPECT_FALSE(dialog.isVisible());
        });
        chooseFromMenu('p', entryKey); // 编辑(&P)
        activate();
    }

    TextGrid* grid() const { return control<TextGrid>("channelGrid"); }

    QStringList keylessEntries() const {
        QStringList found;
        collectKeyless(form->menuBar()->actions(), QStringLiteral("menu bar"), found);
        return found;
    }

    // Opens the grid's menu for channels 1 to 3 with the key and lists its keyless entries.
    QStringList keylessBulkEntries(Qt::Key key, Qt::KeyboardModifiers modifiers) {
        grid()->setFocus();
        grid()->setSelection(QRect(QPoint(1, 1), QPoint(1, 3)));
        QTest::qWait(0); // the window laid out again in the new language
        QStringList found;
        bool shown = false;
        QPoint at;
        QPoint cellCentre;
        onNextPopup(QStringLiteral("bulkEditMenu"), [&](QMenu& menu) {
            shown = true;
            at = menu.pos();
            cellCentre = grid()->viewport()->mapToGlobal(grid()->cellRect(1, 1).center());
            collectKeyless(menu.actions(), QStringLiteral("grid menu"), found);
            QTest::keyClick(&menu, Qt::Key_Escape);
        });
        QTest::keyClick(grid(), key, modifiers);
        EXPECT_TRUE(shown);
        EXPECT_EQ(at, cellCentre) << "at the current cell";
        return found;
    }

    sim::VirtualRadio radio{sim::factoryImage()};
    sim::VirtualClockPort port{radio};
};

TEST_F(Keyboard, EveryMenuEntryHasAKeyOfItsOwnInEveryLanguage) {
    // The built-in texts, then each pack; the grid's menu with both of its keys.
    EXPECT_EQ(joined(keylessEntries()), "");
    EXPECT_EQ(joined(keylessBulkEntries(Qt::Key_Menu, Qt::NoModifier)), "");
    ASSERT_NO_FATAL_FAILURE(copyLanguagePacks());
    const char* packs[] = {"english", "Taiwan", "Chinese"};
    const char* items[] = {"englishItem", "traditionalChineseItem", "simplifiedChineseItem"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(packs[i]);
        action(items[i])->trigger();
        EXPECT_EQ(joined(keylessEntries()), "");
        EXPECT_EQ(joined(keylessBulkEntries(Qt::Key_F10, Qt::ShiftModifier)), "");
        // A pack's caption that has its key stays exactly as the pack gives it.
        const LanguagePack pack = LanguagePack::load(KTR640_LANG_DIR, packs[i]).value();
        for (const TextTarget& target : textTargets()) {
            const auto text = pack.text(target.id);
            if (target.window != TextWindow::Main || !text ||
                mnemonicOf(QString::fromStdString(*text)).isNull())
                continue;
            for (QObject* element : targetElements(form->textWindows(), target)) {
                if (auto* item = qobject_cast<QAction*>(element)) {
                    EXPECT_EQ(item->text().toStdString(),
                              std::string(target.prefix) + *text + std::string(target.suffix));
                }
            }
        }
    }
    // A caption without a key gets one: "(&X)" after Chinese, "&" before a Latin letter.
    EXPECT_EQ(action("optionsMenuAction")->text(), QString::fromUtf8("选项(&O)"));
    EXPECT_EQ(action("singleChannelItem")->text(), QString::fromUtf8("信道(&S)"));
}

// Read, change a channel's frequency and tone, set the power of three channels at once and
// write, with key events alone.
TEST_F(Keyboard, AWholeSessionWithKeysAlone) {
    QString status;
    transferByKeys('r', &status); // 频率读出(&R)
    EXPECT_TRUE(status.startsWith(QString::fromUtf8("读频完成"))) << status.toStdString();
    Codeplug& plug = codeplug();
    ASSERT_FALSE(plug.channels.isEmpty(2));

    // Channel 2's receive frequency: a digit starts the editor, Enter stores.
    chooseFromMenu('p', 'e'); // 信道编辑(&E) shows the grid and focuses it
    ASSERT_EQ(focused(), grid());
    QTest::keyClick(grid(), Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(grid(), Qt::Key_Down);
    QTest::keyClick(grid(), '4');
    QTest::keyClicks(focused(), QStringLiteral("38.5"));
    QTest::keyClick(focused(), Qt::Key_Return);
    EXPECT_EQ(plug.channels.field(2, F::rxFrequency), "438.50000");
    ASSERT_EQ(focused(), grid());

    // Its receive tone: Enter opens the list, arrows choose, Enter stores.
    QTest::keyClick(grid(), Qt::Key_Right);
    auto* tones = control<ToneListBox>("gridToneList");
    const int before = tones->currentIndex();
    QTest::keyClick(grid(), Qt::Key_Return);
    ASSERT_TRUE(tones->view()->isVisible()) << "Enter opens the tone list";
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(tones->view(), Qt::Key_Down);
    QTest::keyClick(tones->view(), Qt::Key_Return);
    QTest::qWait(0); // the grid takes the focus back once the list has stored
    activate();
    EXPECT_EQ(plug.channels.field(2, F::rxToneIndex), std::to_string(before + 3));
    EXPECT_EQ(plug.channels.field(2, F::rxTone), tones->itemText(before + 3).toStdString());
    EXPECT_EQ(focused(), grid());

    // Escape closes the list and stores nothing.
    QTest::keyClick(grid(), Qt::Key_Return);
    QTest::keyClick(tones->view(), Qt::Key_Down);
    QTest::keyClick(tones->view(), Qt::Key_Escape);
    QTest::qWait(0);
    activate();
    EXPECT_EQ(plug.channels.field(2, F::rxToneIndex), std::to_string(before + 3));
    EXPECT_EQ(focused(), grid());

    // Space flips a switch, as a click does.
    const std::string scan = plug.channels.field(2, F::scanAdd);
    while (grid()->col() < gridColumnOf(F::scanAdd))
        QTest::keyClick(grid(), Qt::Key_Right);
    ASSERT_EQ(grid()->row(), 2);
    QTest::keyClick(grid(), Qt::Key_Space);
    EXPECT_NE(plug.channels.field(2, F::scanAdd), scan);
    QTest::keyClick(grid(), Qt::Key_Space);
    EXPECT_EQ(plug.channels.field(2, F::scanAdd), scan);

    // Channels 1 to 3 to low power: Shift+Down selects, the Menu key opens the grid's menu.
    const std::string low = plug.texts.value(ValueText::lowPower);
    for (int row = 1; row <= 4; ++row)
        plug.channels.setField(row, F::txPower, plug.texts.value(ValueText::highPower));
    QTest::keyClick(grid(), Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(grid(), Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(grid(), Qt::Key_Down, Qt::ShiftModifier);
    onNextPopup(QStringLiteral("bulkEditMenu"), [](QMenu& menu) {
        pressKeyOf(menu, "bulkSetMenu");
        auto* values = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(values, nullptr);
        pressKeyOf(*values, "bulkSet_txPower");
        auto* powers = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(powers, nullptr);
        pressKeyOf(*powers, "bulkSet_txPower_0"); // low
    });
    QTest::keyClick(grid(), Qt::Key_Menu);
    activate();
    for (int row = 1; row <= 3; ++row)
        EXPECT_EQ(plug.channels.field(row, F::txPower), low) << row;
    EXPECT_NE(plug.channels.field(4, F::txPower), low);

    transferByKeys('w', &status); // 频率写入(&W)
    EXPECT_TRUE(status.startsWith(QString::fromUtf8("写频完成"))) << status.toStdString();

    // What the radio holds now, read back.
    const std::string tone = plug.channels.field(2, F::rxTone);
    plug.channels.clearAllChannels();
    runTransfer(action("readItem"));
    EXPECT_EQ(plug.channels.field(2, F::rxFrequency), "438.50000");
    EXPECT_EQ(plug.channels.field(2, F::rxTone), tone);
    for (int row = 1; row <= 3; ++row)
        EXPECT_EQ(plug.channels.field(row, F::txPower), low) << row;
}

TEST_F(Keyboard, TheCurrentCellShowsAFrameWhileTheGridHasTheFocus) {
    grid()->setFocus();
    const QImage withFocus = grid()->viewport()->grab().toImage();
    control<QWidget>("moveUpButton")->setFocus();
    EXPECT_NE(grid()->viewport()->grab().toImage(), withFocus);
}

// The dialogs of the menus: where the focus starts, the way Tab goes and Escape closing them.
TEST_F(Keyboard, DialogsGoByTabAndCloseWithEscape) {
    runTransfer(action("readItem")); // a backup to list
    activate();
    const QString csv = path(QStringLiteral("list.csv"));
    QFile file(csv);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("Location,Name,Frequency\r\n1,ONE,438.50000\r\n");
    file.close();
    form->setFileDialogs(std::make_unique<AnsweredDialogs>(csv));

    const struct {
        char menu, entry;
        const char* dialog;
        QStringList tabOrder; // from where the focus starts
    } dialogs[] = {
        {'f',
         'b',
         "BackupsDialog",
         {"backupList", "backupShowFolderButton", "backupOpenButton", "backupCloseButton"}},
        {'f',
         'i',
         "ImportCsvDialog",
         {"importEncoding", "importReport", "importInOrder", "importAppend", "importButton",
          "importCancel"}},
        {'o',
         'p',
         "SerialPortsDialog",
         {"deviceList", "portDevice1", "portDevice2", "portDevice3", "portDevice4", "refreshButton",
          "okButton", "cancelButton"}},
    };
    for (const auto& d : dialogs) {
        SCOPED_TRACE(d.dialog);
        QStringList walked;
        bool closed = false;
        onNextModal<QDialog>([&](QDialog& dialog) {
            EXPECT_EQ(dialog.objectName(), d.dialog);
            waitActive(dialog);
            for (qsizetype i = 0; i < d.tabOrder.size(); ++i) {
                // A box that is editable has its line edit focused.
                QWidget* at = focused();
                if (qobject_cast<QLineEdit*>(at) && qobject_cast<QComboBox*>(at->parentWidget()))
                    at = at->parentWidget();
                walked << (at ? at->objectName() : QStringLiteral("<none>"));
                QTest::keyClick(focused(), Qt::Key_Tab);
            }
            QTest::keyClick(focused(), Qt::Key_Escape);
            closed = !dialog.isVisible();
            if (!closed)
                dialog.reject();
        });
        chooseFromMenu(d.menu, d.entry);
        EXPECT_EQ(joined(walked), joined(d.tabOrder));
        EXPECT_TRUE(closed) << "Escape closes it";
        activate();
    }
}

TEST(SkinFocus, AFocusedControlLooksDifferentInEverySkin) {
    for (int skin = 1; skin <= kSkinCount; ++skin) {
        SCOPED_TRACE(skin);
        applySkin(*qApp, skin);
        QWidget window;
        auto* layout = new QHBoxLayout(&window);
        auto* elsewhere = new QPushButton(QStringLiteral("elsewhere"));
        auto* combo = new QComboBox;
        combo->addItem(QStringLiteral("67.0"));
        const std::vector<QWidget*> controls{new QPushButton(QStringLiteral("OK")),
                                             new QCheckBox(QStringLiteral("Scan")), combo,
                                             new QLineEdit(QStringLiteral("438.50000"))};
        layout->addWidget(elsewhere);
        for (QWidget* control : controls)
            layout->addWidget(control);
        window.show();
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        // The focus moves as Tab moves it: styles frame a focus the keys gave.
        for (QWidget* control : controls) {
            elsewhere->setFocus(Qt::TabFocusReason);
            const QImage plain = control->grab().toImage();
            control->setFocus(Qt::TabFocusReason);
            EXPECT_NE(control->grab().toImage(), plain) << control->metaObject()->className();
        }
    }
}

} // namespace
} // namespace ktr::app::testing
