/*
 * Links each widget's Tab successor to the next one in the span. Fewer than two widgets change
 * nothing.
 */
#include "app/common/TabChain.h"

#include <QWidget>

namespace ktr::app {

void setTabChain(std::span<QWidget* const> widgets) {
    QWidget* previous = nullptr;
    for (QWidget* widget : widgets) {
        if (previous)
            QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

} // namespace ktr::app
