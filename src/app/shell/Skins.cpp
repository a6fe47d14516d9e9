#include "shell/Skins.h"

#include <QApplication>
#include <array>

namespace ktr::app {
namespace {

// A skin is a handful of colours; one template turns them into a style sheet, so the three
// schemes differ only in their palette.
struct SkinColours {
    const char* name;
    const char* window; // window and dialog background
    const char* panel;  // tool bar, status bar, tab headers
    const char* base;   // edits, lists, grid
    const char* text;
    const char* accent;     // selection, progress, current tab
    const char* accentText; // text on the accent colour
    const char* border;
    const char* buttonTop;
    const char* buttonBottom;
};

constexpr std::array<SkinColours, kSkinCount> kSkins{{
    {"蓝色一族", "#e8eff8", "#cfdcef", "#ffffff", "#1b2a41", "#2f6db5", "#ffffff", "#8aa6cc",
     "#f4f8fd", "#d3e1f3"},
    {"钢板", "#e4e6e8", "#c9cdd1", "#fbfbfb", "#22262a", "#5b6672", "#ffffff", "#8d959d", "#f3f4f5",
     "#cfd3d7"},
    {"咖啡", "#f3ebe1", "#dccab3", "#fffaf3", "#3b2a1c", "#7b4f2c", "#fff8ef", "#a88a6a", "#fbf5ed",
     "#e2d0b9"},
}};

const SkinColours* colours(int skin) {
    return isValidSkin(skin) ? &kSkins[static_cast<std::size_t>(skin - 1)] : nullptr;
}

constexpr const char* kTemplate = R"(
QMainWindow, QDialog { background: %1; color: %4; }
QWidget { color: %4; }
QMenuBar { background: %2; border-bottom: 1px solid %7; }
QMenuBar::item:selected, QMenu::item:selected { background: %5; color: %6; }
QMenu { background: %3; border: 1px solid %7; }
QToolBar { background: %2; border: none; border-bottom: 1px solid %7; spacing: 3px; }
QStatusBar { background: %2; border-top: 1px solid %7; }
QTabWidget::pane { border: 1px solid %7; background: %1; }
QTabBar::tab { background: %2; border: 1px solid %7; padding: 4px 12px; margin-right: 1px; }
QTabBar::tab:selected { background: %5; color: %6; }
QGroupBox { border: 1px solid %7; border-radius: 3px; margin-top: 8px; padding-top: 4px; }
QGroupBox::title { subcontrol-origin: margin; left: 8px; padding: 0 3px; }
QPushButton, QToolButton { border: 1px solid %7; border-radius: 3px; padding: 3px 10px;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %8, stop:1 %9); }
QPushButton:hover, QToolButton:hover { border-color: %5; }
QPushButton:pressed, QToolButton:pressed { background: %9; }
QPushButton:disabled, QToolButton:disabled { color: %7; }
QLineEdit, QComboBox, QSpinBox, QAbstractItemView { background: %3; border: 1px solid %7;
    selection-background-color: %5; selection-color: %6; }
QProgressBar { border: 1px solid %7; border-radius: 3px; background: %3; text-align: center; }
QProgressBar::chunk { background: %5; }
)";

} // namespace

bool isValidSkin(int skin) {
    return skin >= 1 && skin <= kSkinCount;
}

QString skinName(int skin) {
    const SkinColours* c = colours(skin);
    return c ? QString::fromUtf8(c->name) : QString();
}

QString skinStyleSheet(int skin) {
    const SkinColours* c = colours(skin);
    if (!c)
        return {};
    return QString::fromLatin1(kTemplate).arg(
        QLatin1String(c->window), QLatin1String(c->panel), QLatin1String(c->base),
        QLatin1String(c->text), QLatin1String(c->accent), QLatin1String(c->accentText),
        QLatin1String(c->border), QLatin1String(c->buttonTop), QLatin1String(c->buttonBottom));
}

void applySkin(QApplication& app, int skin) {
    if (isValidSkin(skin))
        app.setStyleSheet(skinStyleSheet(skin));
}

} // namespace ktr::app
