#include "shell/MainMenus.h"

#include "common/QtText.h"
#include "model/TextCatalog.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace ktr::app {
namespace {

struct MenuEntry {
    const char* objectName;
    const char* caption; // null for a separator
};

QMenu* addMenu(QWidget& parent, const char* objectName, const char* caption) {
    auto* menu = new QMenu(QString::fromUtf8(caption), &parent);
    menu->setObjectName(QLatin1String(objectName));
    menu->menuAction()->setObjectName(QLatin1String(objectName) + QStringLiteral("Action"));
    if (auto* bar = qobject_cast<QMenuBar*>(&parent))
        bar->addMenu(menu);
    else if (auto* owner = qobject_cast<QMenu*>(&parent))
        owner->addMenu(menu);
    return menu;
}

QAction* addItem(QMenu& menu, const MenuEntry& entry) {
    QAction* action =
        entry.caption ? menu.addAction(QString::fromUtf8(entry.caption)) : menu.addSeparator();
    action->setObjectName(QLatin1String(entry.objectName));
    return action;
}

// An item of the program's own, captioned by its catalog text.
QAction* addItem(QMenu& menu, const char* objectName, TextId caption,
                 std::initializer_list<QKeySequence> shortcuts = {}) {
    QAction* action = menu.addAction(toQString(builtInText(caption)));
    action->setObjectName(QLatin1String(objectName));
    action->setShortcuts(QList<QKeySequence>(shortcuts));
    return action;
}

template <std::size_t N>
std::array<QAction*, N> addCheckItems(QMenu& menu, const std::array<MenuEntry, N>& entries) {
    std::array<QAction*, N> actions{};
    for (std::size_t i = 0; i < N; ++i) {
        actions[i] = addItem(menu, entries[i]);
        actions[i]->setCheckable(true);
    }
    return actions;
}

constexpr std::array<MenuEntry, 4> kPorts{
    {{"COM11", "COM(&1)"}, {"COM21", "COM(&2)"}, {"COM31", "COM(&3)"}, {"COM41", "COM(&4)"}}};
constexpr std::array<MenuEntry, 2> kModes{{{"N12", "单头通信"}, {"N13", "双头通信"}}};
constexpr std::array<MenuEntry, 3> kLanguages{
    {{"Chinese1", "中文"}, {"English1", "English"}, {"Chinese2", "中文(繁體)"}}};
constexpr std::array<MenuEntry, 3> kSkins{{{"sk1", "蓝色一族"}, {"sk2", "钢板"}, {"sk3", "咖啡"}}};

} // namespace

MainMenus MainMenus::build(QMenuBar& bar) {
    MainMenus m;

    m.file = addMenu(bar, "fefs1", "文件(&F)");
    m.newFile = addItem(*m.file, {"fsef1", "新建(&N)"});
    m.newFile->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    m.open = addItem(*m.file, {"rsgg1", "打开(&O)"});
    m.open->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    m.save = addItem(*m.file, {"segs1", "保存(&S)"});
    m.save->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    m.backups = addItem(*m.file, "Backups1", TextId::backupsMenuItem);
    m.compareRadio = addItem(*m.file, "CompareRadio1", TextId::compareMenuItem);
    addItem(*m.file, {"ExchangeSeparator1", nullptr});
    m.importCsv = addItem(*m.file, "ImportCsv1", TextId::importCsvMenuItem);
    m.exportCsv = addItem(*m.file, "ExportCsv1", TextId::exportCsvMenuItem);
    addItem(*m.file, {"PrintSeparator1", nullptr});
    m.print =
        addItem(*m.file, "Print1", TextId::printMenuItem, {QKeySequence(Qt::CTRL | Qt::Key_P)});
    m.exportPdf = addItem(*m.file, "ExportPdf1", TextId::exportPdfMenuItem);
    addItem(*m.file, {"N1", nullptr});
    m.exit = addItem(*m.file, {"E1", "退出(&E)"});

    m.edit = addMenu(bar, "sgse1", "编辑(&P)");
    m.undo = addItem(*m.edit, "Undo1", TextId::undoMenuItem, {QKeySequence(Qt::CTRL | Qt::Key_Z)});
    m.redo = addItem(
        *m.edit, "Redo1", TextId::redoMenuItem,
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    addItem(*m.edit, {"UndoSeparator1", nullptr});
    m.read = addItem(*m.edit, {"gs1", "频率读出(&R)"});
    m.read->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    m.write = addItem(*m.edit, {"N2", "频率写入(&W)"});
    m.write->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_W));
    addItem(*m.edit, {"N3", nullptr});
    m.pages[0] = addItem(*m.edit, {"N4", "信道编辑(&E)"});
    m.pages[1] = addItem(*m.edit, {"N5", "功能选项(&Y)"});
    m.pages[2] = addItem(*m.edit, {"DTMF1", "DTMF"});
    addItem(*m.edit, {"N6", nullptr});
    m.pages[3] = addItem(*m.edit, {"N8", "信道"});
    m.pages[4] = addItem(*m.edit, {"N9", "侧键设定"});
    addItem(*m.edit, {"N10", nullptr});
    m.pages[5] = addItem(*m.edit, {"T1", "其它功能(&T)"});

    m.options = addMenu(bar, "N7", "选项");
    m.portMenu = addMenu(*m.options, "gsegs1", "通信端口(&C)");
    m.ports = addCheckItems(*m.portMenu, kPorts);
    m.serialPorts = addItem(*m.options, "SerialPorts1", TextId::serialPortsItem);
    m.testConnection = addItem(*m.options, "TestConnection1", TextId::testConnectionItem);
    m.fastTransfer = addItem(*m.options, "FastTransfer1", TextId::fastTransferItem);
    m.fastTransfer->setCheckable(true);
    // The cable mode comes from myini.ini; its menu exists but is not offered.
    m.modeMenu = addMenu(*m.options, "N11", "通信方式");
    m.modeMenu->menuAction()->setVisible(false);
    m.modes = addCheckItems(*m.modeMenu, kModes);
    m.languageMenu = addMenu(*m.options, "Language1", "Language");
    m.languages = addCheckItems(*m.languageMenu, kLanguages);
    m.skinMenu = addMenu(*m.options, "S1", "皮肤(&S)");
    m.skins = addCheckItems(*m.skinMenu, kSkins);

    m.help = addMenu(bar, "H1", "帮助(&H)");
    m.helpContents = addItem(*m.help, {"H2", "帮助(&H)..."});
    m.helpContents->setShortcut(QKeySequence(Qt::Key_F1));
    m.about = addItem(*m.help, {"A1", "关于(&A)..."});
    return m;
}

void checkOnly(std::span<QAction* const> group, const QAction* chosen) {
    for (QAction* action : group)
        action->setChecked(action == chosen);
}

} // namespace ktr::app
