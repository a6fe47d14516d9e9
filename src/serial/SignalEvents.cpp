/*
 * Turns termination signals into a Qt signal through a pipe. The handler writes one byte, and a
 * socket notifier on the read end drains the pipe and emits received. The pipe is file-scope
 * state, so only one object may exist at a time.
 */
#include "serial/SignalEvents.h"

#include <QSocketNotifier>
#include <array>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace ktr {
namespace {

constexpr std::array kSignals{SIGTERM, SIGINT, SIGHUP};

// The handler may only write to a pipe; the event loop reads the other end.
int signalPipe[2] = {-1, -1};

void onSignal(int) {
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(signalPipe[1], &byte, 1);
}

void setHandler(void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : kSignals)
        ::sigaction(signal, &action, nullptr);
}

} // namespace

SignalEvents::SignalEvents(QObject* parent) : QObject(parent) {
    // Both ends are non-blocking: a full pipe cannot stall the handler, and the drain loop below
    // stops once the pipe is empty.
    if (::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return; // the signals keep their default action
    notifier_ = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] {
        char bytes[16];
        while (::read(signalPipe[0], bytes, sizeof bytes) > 0) {
        }
        received_ = true;
        emit received();
    });
    setHandler(onSignal);
}

SignalEvents::~SignalEvents() {
    if (!notifier_)
        return;
    // Default actions come back before the pipe closes, so no handler writes to a closed
    // descriptor.
    setHandler(SIG_DFL);
    delete notifier_;
    ::close(signalPipe[0]);
    ::close(signalPipe[1]);
    signalPipe[0] = signalPipe[1] = -1;
}

} // namespace ktr
