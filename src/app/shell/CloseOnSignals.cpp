/*
 * Creates a SignalEvents child owned by this object and routes its received signal to
 * MainWindow::closeForSignal.
 */
#include "app/shell/CloseOnSignals.h"

#include "app/shell/MainWindow.h"
#include "serial/SignalEvents.h"

namespace ktr::app {

CloseOnSignals::CloseOnSignals(MainWindow& window) : QObject(&window) {
    auto* events = new SignalEvents(this);
    connect(events, &SignalEvents::received, &window, &MainWindow::closeForSignal);
}

} // namespace ktr::app
