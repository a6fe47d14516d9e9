#include "language/TextWindows.h"

#include "common/QtText.h"

#include <QDialog>
#include <QWidget>

namespace ktr::app {
namespace {

void collect(const QObject& parent, const QString& objectName, QList<QObject*>& found) {
    for (QObject* child : parent.children()) {
        if (qobject_cast<QDialog*>(child))
            continue;
        if (child->objectName() == objectName)
            found.append(child);
        collect(*child, objectName, found);
    }
}

} // namespace

QList<QObject*> findElements(QWidget& window, const QString& objectName) {
    QList<QObject*> found;
    collect(window, objectName, found);
    return found;
}

QList<QObject*> targetElements(const TextWindows& windows, const TextTarget& target) {
    QWidget* window = windows.window(target.window);
    if (!window)
        return {};
    if (target.placement == TextPlacement::WindowTitle)
        return {window};
    return findElements(*window, toQString(target.objectName));
}

} // namespace ktr::app
