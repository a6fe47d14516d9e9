#pragma once

#include <initializer_list>

class QWidget;

namespace ktr::app {

// Tab moves through the widgets in the order given: the order they are laid out in, where they
// were created in another.
void setTabChain(std::initializer_list<QWidget*> widgets);

} // namespace ktr::app
