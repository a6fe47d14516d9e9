#pragma once

#include <QIcon>

namespace ktr::app {

// The program's icon (window, about box, tray): a handheld radio, drawn at the sizes the
// desktop asks for.
QIcon programIcon();

} // namespace ktr::app
