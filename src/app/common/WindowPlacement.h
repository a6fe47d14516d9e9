#pragma once

class QWidget;

namespace ktr::app {

// Moves a top-level window to the centre of the screen it is on (the primary screen when it
// is on none yet).
void centreOnScreen(QWidget& window);

} // namespace ktr::app
