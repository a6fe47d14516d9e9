/*
 * Builds the menu bar's four menus, File, Edit, Options and Help, with their submenus, and returns
 * their actions in a MainMenus for the window to connect. Each item and menu gets an object name
 * so it can be found by name. Fixed captions come from string literals; the program's own items
 * from builtInText of a catalog id. Grouped choices (ports, cable modes, languages, skins) are
 * arrays of checkable actions, whose single check checkOnly keeps.
 */
#include "app/shell/MainMenus.h"

#include "app/common/QtText.h"
#include "core/i18n/TextCatalog.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace ktr::app {
namespace {

struct MenuEntry {
    const char* objectName;
    // A null caption turns the entry into a separator that still gets the object name.
    const char* caption; // null for a separator
};

QMenu* addMenu(QWidget& parent, const char* objectName, const char* caption) {
    auto* menu = new QMenu(QString::fromUtf8(caption), &parent);
    menu->setObjectName(QLatin1String(objectName));
    // The menu's own action is named too: "fileMenu" gives "fileMenuAction".
    menu->menuAction()->setObjectName(QLatin1String(objectName) + QStringLiteral("Action"));
    // The parent is a menu bar or a menu; any other parent only owns the menu without showing it.
    if (auto* bar = qobject_cast<QMenuBar*>(&parent))
        bar->addMenu(menu);
    else if (auto* owner = qobject_cast<QMenu*>(&parent))
        owner->addMenu(menu);
    return menu;
}

QAction* addItem(QMenu& menu, const MenuEntry& entry) {
    // addSeparator also returns an action, so a separator carries its object name the same way.
    QAction* action =
        entry.caption ? menu.addAction(QString::fromUtf8(entry.caption)) : menu.addSeparator();
    action->setObjectName(QLatin1String(entry.objectName));
    return action;
}

// An item of the program's own, captioned by its catalog text.
QAction* addItem(QMenu& menu, const char* objectName, TextId caption,
                 std::initializer_list<QKeySequence> shortcuts = {}) {
    // The caption is taken once, when the menu is built.
    QAction* action = menu.addAction(toQString(builtInText(caption)));
    action->setObjectName(QLatin1String(objectName));
    // An empty list sets no shortcut.
    action->setShortcuts(QList<QKeySequence>(shortcuts));
    return action;
}

template <std::size_t N>
std::array<QAction*, N> addCheckItems(QMenu& menu, const std::array<MenuEntry, N>& entries) {
    // None is checked on return; the caller picks the checked one with checkOnly.
    std::array<QAction*, N> actions{};
    for (std::size_t i = 0; i < N; ++i) {
        actions[i] = addItem(menu, entries[i]);
        actions[i]->setCheckable(true);
    }
    return actions;
}

// The order of these entries is the order of the returned actions.
constexpr std::array<MenuEntry, 4> kPorts{{{"port1Item", "COM(&1)"},
                                           {"port2Item", "COM(&2)"},
                                           {"port3Item", "COM(&3)"},
                                           {"port4Item", "COM(&4)"}}};
constexpr std::array<MenuEntry, 2> kModes{
    {{"singleHeadItem", "单头通信"}, {"dualHeadItem", "双头通信"}}};
constexpr std::array<MenuEntry, 3> kLanguages{{{"simplifiedChineseItem", "中文"},
                                               {"englishItem", "English"},
                                               {"traditionalChineseItem", "中文(繁體)"}}};
constexpr std::array<MenuEntry, 3> kSkins{
    {{"blueSkinItem", "蓝色一族"}, {"steelSkinItem", "钢板"}, {"coffeeSkinItem", "咖啡"}}};

} // namespace

MainMenus MainMenus::build(QMenuBar& bar) {
    MainMenus m;

    m.file = addMenu(bar, "fileMenu", "文件(&F)");
    m.newFile = addItem(*m.file, {"newItem", "新建(&N)"});
    m.newFile->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    m.open = addItem(*m.file, {"openItem", "打开(&O)"});
    m.open->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    m.save = addItem(*m.file, {"saveItem", "保存(&S)"});
    m.save->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    m.backups = addItem(*m.file, "backupsItem", TextId::backupsMenuItem);
    m.compareRadio = addItem(*m.file, "compareWithRadioItem", TextId::compareMenuItem);
    // Separators are named entries with a null caption.
    addItem(*m.file, {"exchangeSeparator", nullptr});
    m.importCsv = addItem(*m.file, "importCsvItem", TextId::importCsvMenuItem);
    // The English pack gives Export CSV and Exit one mnemonic: each has a shortcut too.
    m.exportCsv = addItem(*m.file, "exportCsvItem", TextId::exportCsvMenuItem,
                          {QKeySequence(Qt::CTRL | Qt::Key_E)});
    addItem(*m.file, {"printSeparator", nullptr});
    m.print =
        addItem(*m.file, "printItem", TextId::printMenuItem, {QKeySequence(Qt::CTRL | Qt::Key_P)});
    m.exportPdf = addItem(*m.file, "exportPdfItem", TextId::exportPdfMenuItem);
    addItem(*m.file, {"exitSeparator", nullptr});
    m.exit = addItem(*m.file, {"exitItem", "退出(&E)"});
    // Exit's shortcut is set apart from the mnemonic the existing comment above Export CSV speaks
    // of.
    m.exit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

    m.edit = addMenu(bar, "editMenu", "编辑(&P)");
    m.undo =
        addItem(*m.edit, "undoItem", TextId::undoMenuItem, {QKeySequence(Qt::CTRL | Qt::Key_Z)});
    // Redo answers two key sequences.
    m.redo = addItem(
        *m.edit, "redoItem", TextId::redoMenuItem,
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    // Whole channel rows (ChannelRowCommands). The grid's cell keys (Ctrl+Insert, Shift+Insert,
    // Shift+Delete) stay the grid's own.
    addItem(*m.edit, {"channelRowsSeparator", nullptr});
    // Ctrl+C, Ctrl+X and Ctrl+V act on whole channel rows through these items.
    m.copyChannels = addItem(*m.edit, "copyChannelsItem", TextId::copyChannelsMenuItem,
                             {QKeySequence(Qt::CTRL | Qt::Key_C)});
    m.cutChannels = addItem(*m.edit, "cutChannelsItem", TextId::cutChannelsMenuItem,
                            {QKeySequence(Qt::CTRL | Qt::Key_X)});
    m.pasteChannels = addItem(*m.edit, "pasteChannelsItem", TextId::pasteChannelsMenuItem,
                              {QKeySequence(Qt::CTRL | Qt::Key_V)});
    // Ctrl+Shift with Insert or Delete, apart from the grid's own cell keys.
    m.insertChannelRow = addItem(*m.edit, "insertChannelRowItem", TextId::insertChannelRowMenuItem,
                                 {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Insert)});
    m.deleteChannelRow = addItem(*m.edit, "deleteChannelRowItem", TextId::deleteChannelRowMenuItem,
                                 {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Delete)});
    addItem(*m.edit, {"undoSeparator", nullptr});
    m.read = addItem(*m.edit, {"readItem", "频率读出(&R)"});
    m.read->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    m.write = addItem(*m.edit, {"writeItem", "频率写入(&W)"});
    m.write->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_W));
    addItem(*m.edit, {"transferSeparator", nullptr});
    // pages is filled in menu order, index 0 to 5, with separators between some of its items.
    m.pages[0] = addItem(*m.edit, {"channelEditItem", "信道编辑(&E)"});
    m.pages[1] = addItem(*m.edit, {"functionOptionsItem", "功能选项(&Y)"});
    m.pages[2] = addItem(*m.edit, {"dtmfItem", "DTMF"});
    addItem(*m.edit, {"channelPagesSeparator", nullptr});
    m.pages[3] = addItem(*m.edit, {"singleChannelItem", "信道"});
    m.pages[4] = addItem(*m.edit, {"sideKeysItem", "侧键设定"});
    addItem(*m.edit, {"bandsSeparator", nullptr});
    m.pages[5] = addItem(*m.edit, {"bandsItem", "其它功能(&T)"});

    m.options = addMenu(bar, "optionsMenu", "选项");
    m.portMenu = addMenu(*m.options, "portMenu", "通信端口(&C)");
    m.ports = addCheckItems(*m.portMenu, kPorts);
    // Fast transfer is the one checkable item of the Options menu that stands outside a group.
    m.serialPorts = addItem(*m.options, "serialPortsItem", TextId::serialPortsItem);
    m.testConnection = addItem(*m.options, "testConnectionItem", TextId::testConnectionItem);
    m.fastTransfer = addItem(*m.options, "fastTransferItem", TextId::fastTransferItem);
    m.fastTransfer->setCheckable(true);
    // The cable mode comes from myini.ini; its menu exists but is not offered.
    m.modeMenu = addMenu(*m.options, "cableMenu", "通信方式");
    // Only the submenu's action is hidden; the menu and its checkable modes are still built and
    // returned.
    m.modeMenu->menuAction()->setVisible(false);
    m.modes = addCheckItems(*m.modeMenu, kModes);
    // The Language menu keeps the same caption for every interface language.
    m.languageMenu = addMenu(*m.options, "languageMenu", "Language");
    m.languages = addCheckItems(*m.languageMenu, kLanguages);
    m.skinMenu = addMenu(*m.options, "skinMenu", "皮肤(&S)");
    m.skins = addCheckItems(*m.skinMenu, kSkins);

    m.help = addMenu(bar, "helpMenu", "帮助(&H)");
    m.helpContents = addItem(*m.help, {"helpContentsItem", "帮助(&H)..."});
    m.helpContents->setShortcut(QKeySequence(Qt::Key_F1));
    m.about = addItem(*m.help, {"aboutItem", "关于(&A)..."});
    return m;
}

// Checks chosen and unchecks the rest; a null chosen, or one not in the group, leaves every action
// unchecked.
void checkOnly(std::span<QAction* const> group, const QAction* chosen) {
    for (QAction* action : group)
        action->setChecked(action == chosen);
}

} // namespace ktr::app
