// Every control as a screen reader finds it: the accessible tree of the main window, each page
// and each dialog, in the three interface languages.
#include "ImportDialogMaker.h"
#include "ShellFixture.h"
#include "app/editor/BulkEditDialogs.h"
#include "app/shell/AboutDialog.h"
#include "app/shell/BackupsDialog.h"
#include "app/shell/MessageDialog.h"
#include "app/shell/SerialPortsDialog.h"
#include "app/transfer/TransferDialog.h"
#include "app/widgets/TextGrid.h"
#include "core/files/Backups.h"
#include "core/i18n/LanguagePack.h"
#include "core/i18n/TextCatalog.h"
#include "sim/FactoryImage.h"
#include "sim/VirtualClockPort.h"
#include "sim/VirtualRadio.h"

#include <QAccessible>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <array>

namespace ktr::app::testing {
namespace {

// The roles a user acts on: each must have a name a screen reader speaks.
bool isInteractive(QAccessible::Role role) {
    switch (role) {
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::SpinBox:
    case QAccessible::List:
    case QAccessible::Table:
    case QAccessible::Tree:
    case QAccessible::PageTab:
    case QAccessible::MenuItem:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::Slider:
        return true;
    default:
        return false;
    }
}

// Where an interface sits, for the failure message: its widget's objectName and class.
QString describe(QAccessibleInterface& iface) {
    QObject* object = iface.object();
    QString where =
        object ? QStringLiteral("%1 (%2)").arg(object->objectName(),
                                               QLatin1String(object->metaObject()->className()))
               : QStringLiteral("<no object>");
    for (QAccessibleInterface* p = iface.parent(); object == nullptr && p; p = p->parent())
        if (p->object())
            return where + QStringLiteral(" in ") + p->object()->objectName();
    return where;
}

// The label a screen reader speaks with a control (its buddy label), empty without one.
QString labelOf(QAccessibleInterface& iface) {
    const auto labels = iface.relations(QAccessible::Label);
    return labels.isEmpty() ? QString() : labels.first().first->text(QAccessible::Name);
}

// The shown interactive controls below iface that have no name. Grid cells are named by their
// text and are checked by the grid's own tests. Qt names a list on Linux by its current entry
// and says its label through the "labelled by" relation: either counts.
void collectNameless(QAccessibleInterface* iface, QStringList& nameless, bool shownOnly = true) {
    if (!iface || (shownOnly && iface->state().invisible))
        return;
    if (isInteractive(iface->role()) && iface->text(QAccessible::Name).trimmed().isEmpty() &&
        labelOf(*iface).trimmed().isEmpty())
        nameless << describe(*iface);
    if (iface->role() == QAccessible::Table && iface->tableInterface())
        return;
    for (int i = 0; i < iface->childCount(); ++i)
        collectNameless(iface->child(i), nameless, shownOnly);
}

QStringList namelessIn(QWidget& window) {
    QStringList nameless;
    collectNameless(QAccessible::queryAccessibleInterface(&window), nameless);
    // Menus open as popups; their items are what the menu bar leads to.
    for (QMenu* menu : window.findChildren<QMenu*>()) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(menu);
        for (int i = 0; i < iface->childCount(); ++i) {
            QAccessibleInterface* item = iface->child(i);
            if (item->role() == QAccessible::MenuItem &&
                item->text(QAccessible::Name).trimmed().isEmpty() &&
                !qobject_cast<QAction*>(item->object())->isSeparator())
                nameless << describe(*item) + QStringLiteral(" in ") + menu->objectName();
        }
    }
    return nameless;
}

QString nameOf(QWidget* widget) {
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
}

struct Language {
    const char* menuItem;
    const char* pack;
};
constexpr std::array<Language, 3> kLanguages{{{"simplifiedChineseItem", "Chinese"},
                                              {"englishItem", "english"},
                                              {"traditionalChineseItem", "Taiwan"}}};

// The pack text of the VOX level's label.
constexpr int kVoxLevelLabelId = 45;

using AccessibleNames = ShellFixture;

TEST_F(AccessibleNames, EveryControlOfEveryPageAndDialogIsNamedInEachLanguage) {
    for (const Language& language : kLanguages)
        ASSERT_NO_FATAL_FAILURE(copyLanguagePacks({language.pack}));
    start();
    sim::VirtualRadio radio{sim::factoryImage()};
    sim::VirtualClockPort port{radio};
    form->useLinkPort(port, [] { return PortError{}; });
    QTabWidget* tabs = pageControl();
    // English first, so the built-in Chinese texts are checked again after a change.
    for (const Language& language : {kLanguages[1], kLanguages[0], kLanguages[2]}) {
        SCOPED_TRACE(language.pack);
        action(language.menuItem)->trigger();
        const LanguagePack pack = LanguagePack::load(KTR640_LANG_DIR, language.pack).value();
        const auto packText = [&pack](int id) { return QString::fromStdString(*pack.text(id)); };

        for (int page = 0; page < tabs->count(); ++page) {
            tabs->setCurrentIndex(page);
            QApplication::processEvents();
            EXPECT_EQ(namelessIn(*form).join("; ").toStdString(), "") << "page " << page;
        }

        // Names in the language just applied: the grid, an icon-only tool button, a list named
        // by its label.
        EXPECT_EQ(nameOf(form->findChild<TextGrid*>()),
                  packText(static_cast<int>(TextId::channelGridName)));
        EXPECT_EQ(
            labelOf(*QAccessible::queryAccessibleInterface(control<QComboBox>("voxLevelList"))),
            packText(kVoxLevelLabelId));
        EXPECT_EQ(nameOf(control<QToolButton>("newButton")),
                  control<QToolButton>("newButton")->toolTip());

        // The dialogs, each shown without a modal loop.
        std::vector<std::unique_ptr<QDialog>> dialogs;
        dialogs.push_back(std::make_unique<AboutDialog>(form.get()));
        dialogs.push_back(std::make_unique<BackupsDialog>(
            BackupFolder(dir.filePath(QStringLiteral("backups")).toStdString()), codeplug().texts,
            form.get()));
        dialogs.push_back(std::make_unique<SerialPortsDialog>(
            SerialPortsDialog::Devices{}, codeplug().texts,
            std::pair<QString, QString>{QStringLiteral("OK"), QStringLiteral("Cancel")}, form.get(),
            [] {
                return std::vector<SerialDevice>{{"/dev/ttyUSB0", "USB serial", "", ""}};
            }));
        dialogs.push_back(makeImportDialog(codeplug().texts, form.get()));
        for (auto& dialog : dialogs) {
            dialog->show();
            QApplication::processEvents();
            EXPECT_EQ(namelessIn(*dialog).join("; ").toStdString(), "")
                << dialog->objectName().toStdString();
            dialog->hide();
        }
        // The transfer dialog as a read opens it, the confirmation as New opens it: looked at
        // while their modal loop runs.
        onNextModal<TransferDialog>([](TransferDialog& dialog) {
            EXPECT_EQ(namelessIn(dialog).join("; ").toStdString(), "");
            dialog.closeButton()->click();
        });
        action("readItem")->trigger();
        onNextModal<MessageDialog>([](MessageDialog& dialog) {
            EXPECT_EQ(namelessIn(dialog).join("; ").toStdString(), "");
            dialog.cancelButton()->click();
        });
        control<QToolButton>("newButton")->click();
        // The bulk-edit dialogs run their own modal loop: looked at while it runs.
        const auto lookAtNextDialog = [] {
            onNextModal<QDialog>([](QDialog& dialog) {
                EXPECT_EQ(namelessIn(dialog).join("; ").toStdString(), "")
                    << dialog.windowTitle().toStdString();
                dialog.reject();
            });
        };
        const ApplyValue<QString> none = [](const QString&) { return std::optional<QString>(); };
        lookAtNextDialog();
        askEntry(*form, QStringLiteral("t"), QStringLiteral("Power"),
                 {QStringLiteral("a"), QStringLiteral("b")}, QStringLiteral("a"), none);
        lookAtNextDialog();
        askText(*form, QStringLiteral("t"), QStringLiteral("Offset"), none);
        lookAtNextDialog();
        askAliasNumbering(*form, QStringLiteral("t"), QStringLiteral("Prefix"),
                          QStringLiteral("First"),
                          [](const AliasNumbering&) { return std::optional<QString>(); });
    }
    exitProgram(); // before the port it uses goes
}

} // namespace
} // namespace ktr::app::testing
