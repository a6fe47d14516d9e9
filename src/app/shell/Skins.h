#pragma once

#include <QPalette>
#include <QString>

class QApplication;

namespace ktr::app {

// The three colour schemes of the program, numbered as the skin menu numbers them.
inline constexpr int kSkinCount = 3;
inline constexpr int kDefaultSkin = 1;

bool isValidSkin(int skin);
// "蓝色一族", "钢板", "咖啡" for 1, 2, 3; empty for anything else.
QString skinName(int skin);
// A skin's colours for the windows, and for the bars around the pages (menu, tool, tab and
// status bar); Qt's default palette for an unknown number.
QPalette skinPalette(int skin);
QPalette skinPanelPalette(int skin);
// Redraws every window of the application in the skin (Qt's Fusion style with the skin's
// palettes; the bars that exist at the time take the panel palette). Unknown numbers are
// ignored.
void applySkin(QApplication& app, int skin);

} // namespace ktr::app
