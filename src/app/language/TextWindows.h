#pragma once

#include "app/language/TextTargets.h"

#include <QHash>
#include <QList>
#include <QString>
#include <array>

class QObject;
class QWidget;

namespace ktr::app {

// The four windows that carry texts with an ID, by TextWindow.
struct TextWindows {
    std::array<QWidget*, 4> windows{};

    QWidget* window(TextWindow w) const { return windows[static_cast<std::size_t>(w)]; }
};

// The objects named objectName inside window. The dialogs a window owns are windows of their
// own: their contents are not part of it (the about box's labels are not the main window's).
QList<QObject*> findElements(QWidget& window, const QString& objectName);

// The elements a target sets: the window itself for a window title, else its named elements.
QList<QObject*> targetElements(const TextWindows& windows, const TextTarget& target);

// The named elements of the windows, found in one walk of each window, for setting many targets
// at once: the same elements as targetElements, without walking a window per target.
class ElementIndex {
public:
    explicit ElementIndex(const TextWindows& windows);

    QList<QObject*> elements(const TextTarget& target) const;

private:
    TextWindows windows_;
    std::array<QHash<QString, QList<QObject*>>, 4> named_;
};

} // namespace ktr::app
