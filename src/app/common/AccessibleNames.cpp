#include "app/common/AccessibleNames.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSet>
#include <QTextEdit>

namespace ktr::app {
namespace {

// Controls whose accessible name Qt takes from a buddy label (buttons and check boxes name
// themselves by their text).
bool takesLabelName(const QWidget* widget) {
    return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QComboBox*>(widget) ||
           qobject_cast<const QAbstractSpinBox*>(widget) ||
           qobject_cast<const QAbstractItemView*>(widget) ||
           qobject_cast<const QAbstractSlider*>(widget) ||
           qobject_cast<const QPlainTextEdit*>(widget) || qobject_cast<const QTextEdit*>(widget);
}

// The widget a label introduces in its layout: the next cell of its grid row, or the next item
// of its box.
QWidget* introducedWidget(QLayout& layout, const QWidget& label) {
    const int index = layout.indexOf(&label);
    if (index < 0)
        return nullptr;
    if (auto* grid = qobject_cast<QGridLayout*>(&layout)) {
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
        QLayoutItem* next = grid->itemAtPosition(row, column + columnSpan);
        return next ? next->widget() : nullptr;
    }
    if (qobject_cast<QBoxLayout*>(&layout)) {
        QLayoutItem* next = layout.itemAt(index + 1);
        return next ? next->widget() : nullptr;
    }
    return nullptr;
}

// Every layout below root, root's own first.
void collectLayouts(QLayout* layout, QList<QLayout*>& into) {
    if (!layout)
        return;
    into.append(layout);
    for (int i = 0; i < layout->count(); ++i)
        collectLayouts(layout->itemAt(i)->layout(), into);
}

class NamingFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            if (widget->isWindow())
                nameControlsByLabels(*widget);
        }
        return QObject::eventFilter(watched, event);
    }
};

// Marks a name this pass gave (and may give again in another language).
constexpr const char* kGivenName = "ktrGivenAccessibleName";

QString shownText(const QWidget& widget) {
    QString text;
    if (const auto* label = qobject_cast<const QLabel*>(&widget))
        text = label->text();
    else if (const auto* button = qobject_cast<const QAbstractButton*>(&widget))
        text = button->text();
    text.remove(QLatin1Char('&'));
    return text.simplified();
}

bool mayName(const QWidget& control) {
    return control.accessibleName().isEmpty() || control.property(kGivenName).toBool();
}

void giveName(QWidget& control, const QString& name) {
    if (name.isEmpty())
        return;
    control.setProperty(kGivenName, true);
    if (control.accessibleName() != name)
        control.setAccessibleName(name);
}

// Qt names an item view by its accessible name only (no buddy): the title of the group it sits
// in, else its window's title.
QString containerTitle(const QWidget& control) {
    for (const QWidget* w = control.parentWidget(); w; w = w->parentWidget()) {
        if (const auto* group = qobject_cast<const QGroupBox*>(w);
            group && !group->title().isEmpty())
            return QString(group->title()).remove(QLatin1Char('&'));
        if (w->isWindow())
            return w->windowTitle();
    }
    return {};
}

} // namespace

void nameControlsByLabels(QWidget& window) {
    QList<QWidget*> containers = window.findChildren<QWidget*>();
    containers.prepend(&window);
    QSet<const QWidget*> named;
    for (const QLabel* label : window.findChildren<QLabel*>())
        if (label->buddy())
            named.insert(label->buddy());

    for (QWidget* container : std::as_const(containers)) {
        QList<QLayout*> layouts;
        collectLayouts(container->layout(), layouts);
        for (QLayout* layout : std::as_const(layouts)) {
            for (int i = 0; i < layout->count(); ++i) {
                QWidget* introducer = layout->itemAt(i)->widget();
                auto* label = qobject_cast<QLabel*>(introducer);
                const bool option = qobject_cast<QAbstractButton*>(introducer) != nullptr;
                if ((!label && !option) || (label && label->buddy()) ||
                    shownText(*introducer).isEmpty())
                    continue;
                QWidget* control = introducedWidget(*layout, *introducer);
                if (!control || !takesLabelName(control) || named.contains(control) ||
                    !mayName(*control))
                    continue;
                // A buddy names the control by the label's text as it is now; an item view, a
                // control elsewhere in the tree or one an option button enables is given the
                // text, again after each language change.
                if (label && control->parentWidget() == label->parentWidget() &&
                    !qobject_cast<QAbstractItemView*>(control))
                    label->setBuddy(control);
                else
                    giveName(*control, shownText(*introducer));
                named.insert(control);
            }
        }
    }

    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (named.contains(widget) || !mayName(*widget))
            continue;
        if (qobject_cast<QAbstractItemView*>(widget) &&
            !qobject_cast<QComboBox*>(widget->parentWidget()))
            giveName(*widget, containerTitle(*widget));
        // The text field of an editable list speaks as the list's label.
        if (auto* list = qobject_cast<QComboBox*>(widget->parentWidget());
            list && qobject_cast<QLineEdit*>(widget))
            for (const QLabel* label : window.findChildren<QLabel*>())
                if (label->buddy() == list)
                    giveName(*widget, shownText(*label));
    }
}

void installControlNaming() {
    static NamingFilter* filter = [] {
        auto* f = new NamingFilter(qApp);
        qApp->installEventFilter(f);
        return f;
    }();
    (void)filter;
}

} // namespace ktr::app
