#pragma once

#include "i18n/TextTargets.h"

#include <QString>

class QObject;

namespace ktr::app {

// A caption without its mnemonic markers: "信道编辑(&E)" -> "信道编辑", "E&xit" -> "Exit",
// "&&" -> "&". For places where the marker would show or mean nothing (tabs, group titles,
// labels, window titles, table cells).
QString withoutMnemonics(const QString& text);

// Shows a pack text on one element as its target places it, by the element's type: actions,
// menus and buttons keep their mnemonics, everything else loses them; the target's prefix and
// suffix surround the text. False (and nothing changed) when the element cannot carry the text
// that way.
bool setElementText(QObject& element, const TextTarget& target, const QString& packText);

} // namespace ktr::app
