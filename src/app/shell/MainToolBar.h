#pragma once

class QAction;
class QToolBar;
class QToolButton;

namespace ktr::app {

struct MainMenus;

// The tool bar: New, Open, Save (icons), a gap, "读频" and "写频"; each button runs the command
// of its menu item. At the far end, the button that hides the window behind the tray icon.
struct MainToolBar {
    QToolButton* newFile = nullptr; // bsSkinSpeedButton1
    QToolButton* open = nullptr;    // bsSkinSpeedButton2
    QToolButton* save = nullptr;    // bsSkinSpeedButton3
    QToolButton* read = nullptr;    // bsSkinSpeedButton4
    QToolButton* write = nullptr;   // bsSkinSpeedButton5
    QToolButton* toTray = nullptr;  // MinimizeToTray
    QAction* toTrayItem = nullptr;  // shows or hides toTray in the bar

    static MainToolBar build(QToolBar& bar, const MainMenus& menus);
};

} // namespace ktr::app
