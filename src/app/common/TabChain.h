#pragma once

#include <initializer_list>
#include <span>

class QWidget;

namespace ktr::app {

// Tab moves through the widgets in the order given: the order they are laid out in, where they
// were created in another.
void setTabChain(std::span<QWidget* const> widgets);
inline void setTabChain(std::initializer_list<QWidget*> widgets) {
    setTabChain(std::span<QWidget* const>(widgets.begin(), widgets.size()));
}

} // namespace ktr::app
