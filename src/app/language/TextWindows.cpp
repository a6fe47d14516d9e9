/*
 * Finds the Qt objects that a text target sets by walking a window's object tree and matching
 * object names. findElements and targetElements walk the tree on each lookup, while ElementIndex
 * walks each window once and keeps the results. Both walks skip every QDialog child together with
 * everything below it. A window-title target resolves to the window itself, and a null window slot
 * yields an empty list.
 */
#include "app/language/TextWindows.h"

#include "app/common/QtText.h"

#include <QDialog>
#include <QWidget>

namespace ktr::app {
namespace {

void collect(const QObject& parent, const QString& objectName, QList<QObject*>& found) {
    for (QObject* child : parent.children()) {
        // Skipping here also ends the recursion, so no object below a dialog is ever reached.
        if (qobject_cast<QDialog*>(child))
            continue;
        if (child->objectName() == objectName)
            found.append(child);
        collect(*child, objectName, found);
    }
}

void index(const QObject& parent, QHash<QString, QList<QObject*>>& named) {
    for (QObject* child : parent.children()) {
        if (qobject_cast<QDialog*>(child))
            continue;
        // Unnamed objects are left out of the index, but the walk still recurses into them, so
        // their named descendants are indexed.
        if (!child->objectName().isEmpty())
            named[child->objectName()].append(child);
        index(*child, named);
    }
}

} // namespace

ElementIndex::ElementIndex(const TextWindows& windows) : windows_(windows) {
    for (std::size_t i = 0; i < windows.windows.size(); ++i)
        if (const QWidget* window = windows.windows[i])
            index(*window, named_[i]);
}

QList<QObject*> ElementIndex::elements(const TextTarget& target) const {
    QWidget* window = windows_.window(target.window);
    if (!window)
        return {};
    if (target.placement == TextPlacement::WindowTitle)
        return {window};
    // named_ is indexed by the TextWindow value, the same slot order as windows. value() gives an
    // empty list for a name not found.
    return named_[static_cast<std::size_t>(target.window)].value(toQString(target.objectName));
}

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
