#pragma once

#include "app/language/TextTargets.h"

#include <QString>

class QObject;

namespace ktr::app {

// Shows a pack text on one element as its target places it, by the element's type: actions,
// menus and buttons keep their mnemonics, everything else loses them; the target's prefix and
// suffix surround the text. False (and nothing changed) when the element cannot carry the text
// that way.
bool setElementText(QObject& element, const TextTarget& target, const QString& packText);

} // namespace ktr::app
