#pragma once

#include <array>
#include <span>

class QAction;
class QMenu;
class QMenuBar;

namespace ktr::app {

// The main window's menu bar. Every menu and item carries its component name as objectName;
// the language pack finds them by it.
struct MainMenus {
    QMenu* file = nullptr;             // fefs1
    QMenu* edit = nullptr;             // sgse1
    QMenu* options = nullptr;          // N7
    QMenu* help = nullptr;             // H1
    QMenu* portMenu = nullptr;         // portMenu
    QMenu* modeMenu = nullptr;         // N11, not visible
    QMenu* languageMenu = nullptr;     // languageMenu
    QMenu* skinMenu = nullptr;         // S1
    QAction* serialPorts = nullptr;    // serialPortsItem: the port list
    QAction* testConnection = nullptr; // testConnectionItem: the cable test
    QAction* fastTransfer = nullptr;   // fastTransferItem: checkable

    QAction* newFile = nullptr;      // fsef1
    QAction* open = nullptr;         // rsgg1
    QAction* save = nullptr;         // segs1
    QAction* backups = nullptr;      // backupsItem: the automatic backups
    QAction* compareRadio = nullptr; // compareWithRadioItem: what a write would change
    QAction* importCsv = nullptr;    // importCsvItem
    QAction* exportCsv = nullptr;    // exportCsvItem
    QAction* print = nullptr;        // printItem
    QAction* exportPdf = nullptr;    // exportPdfItem
    QAction* exit = nullptr;         // E1
    QAction* undo = nullptr;         // Undo1
    QAction* redo = nullptr;         // Redo1
    QAction* read = nullptr;         // gs1
    QAction* write = nullptr;        // N2
    // The page items: show pages 0 to 5.
    std::array<QAction*, 6> pages{};
    // COM11..COM41: ports 1 to 4.
    std::array<QAction*, 4> ports{};
    // N12 single-head, N13 dual-head.
    std::array<QAction*, 2> modes{};
    // simplifiedChineseItem, englishItem, traditionalChineseItem: languages 1 to 3.
    std::array<QAction*, 3> languages{};
    // sk1..sk3: skins 1 to 3.
    std::array<QAction*, 3> skins{};
    QAction* helpContents = nullptr; // H2
    QAction* about = nullptr;        // A1

    // Whole channel rows: copyChannelsItem, cutChannelsItem, pasteChannelsItem,
    // insertChannelRowItem, deleteChannelRowItem.
    QAction* copyChannels = nullptr;
    QAction* cutChannels = nullptr;
    QAction* pasteChannels = nullptr;
    QAction* insertChannelRow = nullptr;
    QAction* deleteChannelRow = nullptr;

    static MainMenus build(QMenuBar& bar);
};

// Puts the check mark on chosen (none when null) and clears it on the rest of the group.
void checkOnly(std::span<QAction* const> group, const QAction* chosen);

} // namespace ktr::app
