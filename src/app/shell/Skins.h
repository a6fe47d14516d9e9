#pragma once

#include <QString>

class QApplication;

namespace ktr::app {

// The three colour schemes of the program, numbered as the skin menu numbers them.
inline constexpr int kSkinCount = 3;
inline constexpr int kDefaultSkin = 1;

bool isValidSkin(int skin);
// "蓝色一族", "钢板", "咖啡" for 1, 2, 3; empty for anything else.
QString skinName(int skin);
// The application-wide style sheet of a skin; empty for an unknown number.
QString skinStyleSheet(int skin);
// Redraws every window of the application in the skin. Unknown numbers are ignored.
void applySkin(QApplication& app, int skin);

} // namespace ktr::app
