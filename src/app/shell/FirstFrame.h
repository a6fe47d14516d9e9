#pragma once

#include <functional>

class QWidget;

namespace ktr::app {

// Runs work on the event loop's next turn after window is first exposed: the frame the window
// shows then is drawn first, so work the user cannot see yet does not hold it back. Call once
// the window has a native window (from its first show event on).
void afterFirstFrame(QWidget& window, std::function<void()> work);

} // namespace ktr::app
