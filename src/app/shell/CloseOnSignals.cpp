#include "shell/CloseOnSignals.h"

#include "SignalEvents.h"
#include "shell/Tform1.h"

namespace ktr::app {

CloseOnSignals::CloseOnSignals(Tform1& window) : QObject(&window) {
    auto* events = new SignalEvents(this);
    connect(events, &SignalEvents::received, &window, &Tform1::closeForSignal);
}

} // namespace ktr::app
