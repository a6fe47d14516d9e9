/*
 * Puts a pack text on one Qt element according to the target's placement: its own text, its tab
 * caption, its window title, or a cell in the first row of a table. `setElementText` builds the
 * string from the prefix, the text (with or without mnemonics) and the suffix, then hands it to a
 * helper. Each helper returns false and changes nothing when the element's type does not fit.
 */
#include "app/language/ElementText.h"

#include "app/common/QtText.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>
#include <QTableWidget>

namespace ktr::app {
namespace {

// Elements whose "&" underlines a key that picks them.
bool takesMnemonics(const QObject& element) {
    // Only these three types keep the "&" markers, and only for the `Text` placement.
    return qobject_cast<const QAction*>(&element) || qobject_cast<const QMenu*>(&element) ||
           qobject_cast<const QAbstractButton*>(&element);
}

bool setOwnText(QObject& element, const QString& text) {
    // The types are tried in order, and the first match takes the text. Any other type, such as a
    // plain widget or a table, gives false.
    if (auto* action = qobject_cast<QAction*>(&element))
        action->setText(text);
    else if (auto* menu = qobject_cast<QMenu*>(&element))
        menu->setTitle(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(&element))
        button->setText(text);
    else if (auto* label = qobject_cast<QLabel*>(&element))
        label->setText(text);
    else if (auto* group = qobject_cast<QGroupBox*>(&element))
        group->setTitle(text);
    else
        return false;
    return true;
}

bool setTabCaption(QObject& element, const QString& text) {
    auto* page = qobject_cast<QWidget*>(&element);
    // The search climbs from the page's parent through its ancestors, because a tab widget holds
    // its pages inside an internal stack. It stops at the nearest tab widget, even when that one
    // does not list the page.
    for (QWidget* w = page ? page->parentWidget() : nullptr; w; w = w->parentWidget()) {
        if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
            const int index = tabs->indexOf(page);
            if (index < 0)
                return false;
            tabs->setTabText(index, text);
            return true;
        }
    }
    return false;
}

// The "header" is row 0 of the table's cells, not its header view. The table needs at least one
// row and the column must be in range. A missing cell is created.
bool setHeaderCell(QObject& element, int column, const QString& text) {
    auto* table = qobject_cast<QTableWidget*>(&element);
    if (!table || column < 0 || column >= table->columnCount() || table->rowCount() < 1)
        return false;
    if (QTableWidgetItem* item = table->item(0, column))
        item->setText(text);
    else
        table->setItem(0, column, new QTableWidgetItem(text));
    return true;
}

} // namespace

bool setElementText(QObject& element, const TextTarget& target, const QString& packText) {
    // For example, "E&xit" keeps its marker on a button as `Text` but becomes "Exit" as a tab
    // caption, a window title or a label.
    const bool keepMnemonics = target.placement == TextPlacement::Text && takesMnemonics(element);
    const QString text = toQString(target.prefix) +
                         (keepMnemonics ? packText : withoutMnemonics(packText)) +
                         toQString(target.suffix);
    switch (target.placement) {
    case TextPlacement::Text:
        return setOwnText(element, text);
    case TextPlacement::TabCaption:
        return setTabCaption(element, text);
    case TextPlacement::WindowTitle:
        if (auto* window = qobject_cast<QWidget*>(&element)) {
            window->setWindowTitle(text);
            return true;
        }
        return false;
    case TextPlacement::HeaderCell:
        return setHeaderCell(element, target.cell, text);
    }
    // Reached only for a placement value that no case above names.
    return false;
}

} // namespace ktr::app
