// A second yardstick of the start bench: the main window's frame alone, as the program builds
// it (skin, menu bar, tool bar, the six tab captions, the status line) with no page in the
// tabs. What the program takes beyond it is its pages, its settings and its language pack.
#include "app/common/MenuMnemonics.h"
#include "app/common/ProductInfo.h"
#include "app/shell/MainMenus.h"
#include "app/shell/MainToolBar.h"
#include "app/shell/Skins.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <cstdlib>

int main(int argc, char** argv) {
    using namespace ktr::app;
    QApplication app(argc, argv);
    applySkin(app, 1);
    QMainWindow window;
    const MainMenus menus = MainMenus::build(*window.menuBar());
    addMissingMnemonics(*window.menuBar());
    auto* bar = new QToolBar(&window);
    window.addToolBar(Qt::TopToolBarArea, bar);
    MainToolBar::build(*bar, menus);
    auto* tabs = new QTabWidget(&window);
    for (const char* caption : {"信道编辑", "功能选项", "DTMF", "信道", "侧键设定", "其它功能"})
        tabs->addTab(new QWidget, QString::fromUtf8(caption));
    window.setCentralWidget(tabs);
    window.statusBar()->addWidget(new QLabel(product::statusLine()), 1);
    if (argc >= 3)
        window.resize(std::atoi(argv[1]), std::atoi(argv[2]));
    window.show();
    return app.exec();
}
