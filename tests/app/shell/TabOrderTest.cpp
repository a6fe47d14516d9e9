// Tab goes through every page in the order its layout shows the controls, where the standard
// gives the page no order of its own.
#include "ShellFixture.h"

#include <QGridLayout>
#include <QScrollArea>
#include <QTabBar>
#include <QTest>
#include <algorithm>

namespace ktr::app::testing {
namespace {

// A widget is a Tab stop only if it is shown, enabled and has the TabFocus bit in its policy.
// Qt::StrongFocus includes that bit, Qt::ClickFocus does not. A widget with a focus proxy hands
// the focus on, so it is not counted itself.
bool takesTab(const QWidget& widget) {
    return widget.isVisible() && widget.isEnabled() && (widget.focusPolicy() & Qt::TabFocus) &&
           !widget.focusProxy();
}

// Declared ahead because walkWidget and walkLayout call each other.
void walkLayout(const QLayout& layout, QWidgetList& found);

// The controls Tab should reach inside widget, in the order its layout shows them.
void walkWidget(QWidget& widget, QWidgetList& found) {
    if (!widget.isVisible())
        return;
    if (takesTab(widget)) {
        found << &widget; // what lies inside is its own
        return;
    }
    // Only the tab bar and the page on show are reached, since a hidden page's controls never get
    // the focus.
    if (auto* tabs = qobject_cast<QTabWidget*>(&widget)) {
        walkWidget(*tabs->tabBar(), found);
        if (QWidget* page = tabs->currentWidget())
            walkWidget(*page, found);
        return;
    }
    // A scroll area is entered through the widget it scrolls rather than through its own layout.
    if (auto* area = qobject_cast<QScrollArea*>(&widget); area && area->widget()) {
        walkWidget(*area->widget(), found);
        return;
    }
    if (const QLayout* layout = widget.layout())
        walkLayout(*layout, found);
}

void walkLayout(const QLayout& layout, QWidgetList& found) {
    struct Place {
        int row, column;
        QLayoutItem* item;
    };
    // Box layouts keep insertion order: row 0 and column i, with no sort applied.
    std::vector<Place> items;
    for (int i = 0; i < layout.count(); ++i)
        items.push_back({0, i, layout.itemAt(i)});
    if (const auto* grid = qobject_cast<const QGridLayout*>(&layout)) {
        // Row by row, left to right.
        for (int i = 0; i < grid->count(); ++i) {
            int row = 0, column = 0, rows = 0, columns = 0;
            grid->getItemPosition(i, &row, &column, &rows, &columns);
            // Replaces the insertion position with the item's grid cell.
            items[static_cast<std::size_t>(i)] = {row, column, grid->itemAt(i)};
        }
        // Sorts by row, then column. For example, cells (1,0), (0,1) and (0,0) are visited as
        // (0,0), (0,1), (1,0). The sort is stable, so items sharing a cell keep their insertion
        // order.
        std::stable_sort(items.begin(), items.end(), [](const Place& a, const Place& b) {
            return std::tie(a.row, a.column) < std::tie(b.row, b.column);
        });
    }
    for (const Place& place : items) {
        if (QWidget* widget = place.item->widget())
            walkWidget(*widget, found);
        else if (const QLayout* inner = place.item->layout())
            walkLayout(*inner, found);
    }
}

QString nameOf(const QWidget* widget) {
    if (!widget)
        return QStringLiteral("<none>");
    // Falls back to the class name, so unnamed widgets still show in a failure message.
    return widget->objectName().isEmpty() ? QLatin1String(widget->metaObject()->className())
                                          : widget->objectName();
}

using TabOrder = ShellFixture;

TEST_F(TabOrder, TabFollowsTheLayoutOfEveryPage) {
    start();
    // Focus changes and key clicks take effect only in the active window.
    QApplication::setActiveWindow(form.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    QTabWidget* tabs = pageControl();
    for (int page = 0; page < tabs->count(); ++page) {
        tabs->setCurrentIndex(page);
        QWidget* shown = tabs->widget(page);
        // These two keep the Tab order the standard gives them (their page tests check it).
        if (shown->objectName() == "functionOptionsPage" || shown->objectName() == "sideKeysPage")
            continue;
        SCOPED_TRACE(shown->objectName().toStdString());
        QWidgetList expected;
        walkWidget(*shown, expected);
        ASSERT_FALSE(expected.isEmpty());
        QStringList wanted;
        QStringList walked;
        expected.front()->setFocus(Qt::TabFocusReason);
        for (QWidget* widget : expected) {
            wanted << nameOf(widget);
            // Focus is recorded before each Tab, so each step compares where the focus is with
            // where it should be; the result of the last Tab is not checked.
            walked << nameOf(QApplication::focusWidget());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        // Joined strings make a failure print both whole sequences.
        EXPECT_EQ(walked.join(QStringLiteral(", ")).toStdString(),
                  wanted.join(QStringLiteral(", ")).toStdString());
    }
}

} // namespace
} // namespace ktr::app::testing
