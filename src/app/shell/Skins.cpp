#include "app/shell/Skins.h"

#include "app/common/FocusFrameStyle.h"

#include <QApplication>
#include <QMenuBar>
#include <QStatusBar>
#include <QTabBar>
#include <QToolBar>
#include <array>

namespace ktr::app {
namespace {

// A skin is a handful of named colours, given to Qt's Fusion style as palettes. A palette costs
// nothing per widget; an application style sheet restyles every widget the program builds and
// more than doubled the time the window took to appear.
struct Colours {
    QRgb window, panel, base, text, accent, onAccent, border, button, disabledText, disabledBase;
};

struct Skin {
    const char* name;
    Colours colours;
};

// clang-format off
const std::array<Skin, kSkinCount> kSkins{{
    {"蓝色一族", {0xe8eff8, 0xcfdcef, 0xffffff, 0x1b2a41, 0x2f6db5, 0xffffff, 0x8aa6cc, 0xe4edf8,
                  0x8c99ab, 0xeef2f7}},
    {"钢板",     {0xe4e6e8, 0xc9cdd1, 0xfbfbfb, 0x22262a, 0x5b6672, 0xffffff, 0x8d959d, 0xe1e3e6,
                  0x8f959b, 0xeceef0}},
    {"咖啡",     {0xf3ebe1, 0xdccab3, 0xfffaf3, 0x3b2a1c, 0x7b4f2c, 0xfff8ef, 0xa88a6a, 0xeee3d3,
                  0xa5927f, 0xf3ece3}},
}};
// clang-format on

// The bars around the pages (menu bar, tool bar, tab bar, status bar) are drawn on the panel
// colour; everything else on the window colour.
bool isPanel(const QWidget& widget) {
    return qobject_cast<const QMenuBar*>(&widget) || qobject_cast<const QToolBar*>(&widget) ||
           qobject_cast<const QTabBar*>(&widget) || qobject_cast<const QStatusBar*>(&widget);
}

const Skin* skin(int number) {
    return isValidSkin(number) ? &kSkins[static_cast<std::size_t>(number - 1)] : nullptr;
}

QPalette paletteOf(const Colours& c, QRgb background) {
    // From the skin's own colours alone, whatever palette the application had before.
    QPalette p{QColor(c.button), QColor(background)};
    const QColor border(c.border);
    p.setColor(QPalette::Window, QColor(background));
    p.setColor(QPalette::WindowText, QColor(c.text));
    p.setColor(QPalette::Base, QColor(c.base));
    p.setColor(QPalette::AlternateBase, QColor(background));
    p.setColor(QPalette::Text, QColor(c.text));
    p.setColor(QPalette::Button, QColor(c.button));
    p.setColor(QPalette::ButtonText, QColor(c.text));
    p.setColor(QPalette::Highlight, QColor(c.accent));
    p.setColor(QPalette::HighlightedText, QColor(c.onAccent));
    p.setColor(QPalette::ToolTipBase, QColor(c.base));
    p.setColor(QPalette::ToolTipText, QColor(c.text));
    p.setColor(QPalette::PlaceholderText, QColor(c.disabledText));
    p.setColor(QPalette::Light, QColor(c.base));
    p.setColor(QPalette::Midlight, QColor(c.button));
    p.setColor(QPalette::Mid, border);
    p.setColor(QPalette::Dark, border.darker(130));
    p.setColor(QPalette::Shadow, border.darker(180));
    p.setColor(QPalette::Link, QColor(c.accent));
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::HighlightedText})
        p.setColor(QPalette::Disabled, role, QColor(c.disabledText));
    p.setColor(QPalette::Disabled, QPalette::Base, QColor(c.disabledBase));
    p.setColor(QPalette::Disabled, QPalette::Highlight, border);
    return p;
}

} // namespace

bool isValidSkin(int skin) {
    return skin >= 1 && skin <= kSkinCount;
}

QString skinName(int number) {
    const Skin* s = skin(number);
    return s ? QString::fromUtf8(s->name) : QString();
}

QPalette skinPalette(int number) {
    const Skin* s = skin(number);
    return s ? paletteOf(s->colours, s->colours.window) : QPalette();
}

QPalette skinPanelPalette(int number) {
    const Skin* s = skin(number);
    return s ? paletteOf(s->colours, s->colours.panel) : QPalette();
}

void applySkin(QApplication& app, int number) {
    if (!isValidSkin(number))
        return;
    // The palettes are drawn as they are only by Fusion; a desktop's own style may ignore them.
    if (!qobject_cast<FocusFrameStyle*>(QApplication::style()))
        QApplication::setStyle(new FocusFrameStyle);
    app.setPalette(skinPalette(number));
    // Qt's palettes by class name do not reach these bars, so each existing bar gets its own.
    const QPalette panel = skinPanelPalette(number);
    for (QWidget* widget : QApplication::allWidgets())
        if (isPanel(*widget))
            widget->setPalette(panel);
}

} // namespace ktr::app
