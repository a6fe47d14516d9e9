#pragma once

class QAction;
class QToolBar;
class QToolButton;

namespace ktr::app {

struct MainMenus;

// The tool bar: New, Open, Save (icons), a gap, "读频" and "写频"; each button runs the command
// of its menu item. At the far end, the button that hides the window behind the tray icon.
struct MainToolBar {
    QToolButton* newFile = nullptr; // newButton
    QToolButton* open = nullptr;    // openButton
    QToolButton* save = nullptr;    // saveButton
    QToolButton* read = nullptr;    // readButton
    QToolButton* write = nullptr;   // writeButton
    QToolButton* toTray = nullptr;  // toTrayButton
    QAction* toTrayItem = nullptr;  // shows or hides toTray in the bar

    static MainToolBar build(QToolBar& bar, const MainMenus& menus);
};

} // namespace ktr::app
