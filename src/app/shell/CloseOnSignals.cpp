#include "shell/CloseOnSignals.h"

#include "SignalEvents.h"

#include <QWidget>

namespace ktr::app {

CloseOnSignals::CloseOnSignals(QWidget& window) : QObject(&window) {
    auto* events = new SignalEvents(this);
    connect(events, &SignalEvents::received, &window, &QWidget::close);
}

} // namespace ktr::app
