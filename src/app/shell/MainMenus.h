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
    QMenu* portMenu = nullptr;         // gsegs1
    QMenu* modeMenu = nullptr;         // N11, not visible
    QMenu* languageMenu = nullptr;     // Language1
    QMenu* skinMenu = nullptr;         // S1
    QAction* serialPorts = nullptr;    // SerialPorts1: the port list
    QAction* testConnection = nullptr; // TestConnection1: the cable test
    QAction* fastTransfer = nullptr;   // FastTransfer1: checkable

    QAction* newFile = nullptr;      // fsef1
    QAction* open = nullptr;         // rsgg1
    QAction* save = nullptr;         // segs1
    QAction* backups = nullptr;      // Backups1: the automatic backups
    QAction* compareRadio = nullptr; // CompareRadio1: what a write would change
    QAction* importCsv = nullptr;    // ImportCsv1
    QAction* exportCsv = nullptr;    // ExportCsv1
    QAction* print = nullptr;        // Print1
    QAction* exportPdf = nullptr;    // ExportPdf1
    QAction* exit = nullptr;         // E1
    QAction* undo = nullptr;         // Undo1
    QAction* redo = nullptr;         // Redo1
    QAction* read = nullptr;         // gs1
    QAction* write = nullptr;        // N2
    // N4, N5, DTMF1, N8, N9, T1: show pages 0 to 5.
    std::array<QAction*, 6> pages{};
    // COM11..COM41: ports 1 to 4.
    std::array<QAction*, 4> ports{};
    // N12 single-head, N13 dual-head.
    std::array<QAction*, 2> modes{};
    // Chinese1, English1, Chinese2: languages 1 to 3.
    std::array<QAction*, 3> languages{};
    // sk1..sk3: skins 1 to 3.
    std::array<QAction*, 3> skins{};
    QAction* helpContents = nullptr; // H2
    QAction* about = nullptr;        // A1

    static MainMenus build(QMenuBar& bar);
};

// Puts the check mark on chosen (none when null) and clears it on the rest of the group.
void checkOnly(std::span<QAction* const> group, const QAction* chosen);

} // namespace ktr::app
