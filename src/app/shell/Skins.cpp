#include "app/shell/Skins.h"

#include <QApplication>
#include <array>
#include <utility>

namespace ktr::app {
namespace {

// A skin is a handful of named colours; one template turns them into a style sheet, so the
// three schemes differ only in their palette. @keyFrame frames the control the keys act on.
using Palette = std::array<std::pair<const char*, const char*>, 14>;

struct Skin {
    const char* name;
    Palette colours;
};

// clang-format off
const std::array<Skin, kSkinCount> kSkins{{
    {"蓝色一族", {{{"@window", "#e8eff8"}, {"@panel", "#cfdcef"}, {"@base", "#ffffff"},
                  {"@text", "#1b2a41"}, {"@accent", "#2f6db5"}, {"@onAccent", "#ffffff"},
                  {"@border", "#8aa6cc"}, {"@buttonTop", "#f4f8fd"}, {"@buttonBottom", "#d3e1f3"},
                  {"@disabledText", "#8c99ab"}, {"@disabledBase", "#eef2f7"},
                  {"@hover", "#2f6db5"}, {"@keyFrame", "#d96c00"}, {"@keyTint", "#fde4c4"}}}},
    {"钢板",     {{{"@window", "#e4e6e8"}, {"@panel", "#c9cdd1"}, {"@base", "#fbfbfb"},
                  {"@text", "#22262a"}, {"@accent", "#5b6672"}, {"@onAccent", "#ffffff"},
                  {"@border", "#8d959d"}, {"@buttonTop", "#f3f4f5"}, {"@buttonBottom", "#cfd3d7"},
                  {"@disabledText", "#8f959b"}, {"@disabledBase", "#eceef0"},
                  {"@hover", "#3d454d"}, {"@keyFrame", "#1f63c4"}, {"@keyTint", "#d5e4f7"}}}},
    {"咖啡",     {{{"@window", "#f3ebe1"}, {"@panel", "#dccab3"}, {"@base", "#fffaf3"},
                  {"@text", "#3b2a1c"}, {"@accent", "#7b4f2c"}, {"@onAccent", "#fff8ef"},
                  {"@border", "#a88a6a"}, {"@buttonTop", "#fbf5ed"}, {"@buttonBottom", "#e2d0b9"},
                  {"@disabledText", "#a5927f"}, {"@disabledBase", "#f3ece3"},
                  {"@hover", "#7b4f2c"}, {"@keyFrame", "#1f6e8c"}, {"@keyTint", "#d3e9ef"}}}},
}};
// clang-format on

constexpr const char* kTemplate = R"(
QMainWindow, QDialog { background: @window; color: @text; }
QWidget { color: @text; }
*:disabled { color: @disabledText; }
QMenuBar { background: @panel; border-bottom: 1px solid @border; }
QMenuBar::item:selected, QMenu::item:selected { background: @accent; color: @onAccent; }
QMenu { background: @base; border: 1px solid @border; }
QToolBar { background: @panel; border: none; border-bottom: 1px solid @border; spacing: 3px; }
QStatusBar { background: @panel; border-top: 1px solid @border; }
QTabWidget::pane { border: 1px solid @border; background: @window; }
QTabBar::tab { background: @panel; border: 1px solid @border; padding: 4px 12px; margin-right: 1px; }
QTabBar::tab:selected { background: @accent; color: @onAccent; }
QGroupBox { border: 1px solid @border; border-radius: 3px; margin-top: 8px; padding-top: 4px; }
QGroupBox::title { subcontrol-origin: margin; left: 8px; padding: 0 3px; }
QPushButton, QToolButton { border: 1px solid @border; border-radius: 3px; padding: 3px 10px;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 @buttonTop, stop:1 @buttonBottom); }
QPushButton:hover, QToolButton:hover { border-color: @hover; }
QPushButton:pressed, QToolButton:pressed { background: @buttonBottom; }
QLineEdit, QComboBox, QAbstractItemView { background: @base; border: 1px solid @border;
    selection-background-color: @accent; selection-color: @onAccent; }
QLineEdit:disabled, QComboBox:disabled { background: @disabledBase; }
QPushButton:focus, QToolButton:focus { border: 2px solid @keyFrame; padding: 2px 9px; }
QLineEdit:focus, QComboBox:focus, QAbstractItemView:focus { border: 1px solid @keyFrame; }
QCheckBox:focus, QRadioButton:focus { background: @keyTint; }
QProgressBar { border: 1px solid @border; border-radius: 3px; background: @base; text-align: center; }
QProgressBar::chunk { background: @accent; }
)";

const Skin* skin(int number) {
    return isValidSkin(number) ? &kSkins[static_cast<std::size_t>(number - 1)] : nullptr;
}

} // namespace

bool isValidSkin(int skin) {
    return skin >= 1 && skin <= kSkinCount;
}

QString skinName(int number) {
    const Skin* s = skin(number);
    return s ? QString::fromUtf8(s->name) : QString();
}

QString skinStyleSheet(int number) {
    const Skin* s = skin(number);
    if (!s)
        return {};
    QString sheet = QString::fromLatin1(kTemplate);
    // No colour name is the beginning of another, so the order of replacement does not matter.
    for (const auto& [name, colour] : s->colours)
        sheet.replace(QLatin1String(name), QLatin1String(colour));
    return sheet;
}

void applySkin(QApplication& app, int number) {
    if (isValidSkin(number))
        app.setStyleSheet(skinStyleSheet(number));
}

} // namespace ktr::app
