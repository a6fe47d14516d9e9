/*
 * Turns SIGINT, SIGTERM and SIGHUP into a flag for the lifetime of one object. The constructor
 * blocks them and installs a handler that only sets the flag. The destructor restores the earlier
 * handlers and then the earlier mask. The flag is never cleared, so requested() stays true once
 * any of them arrived.
 */
#include "sim/StopSignals.h"

#include <csignal>

namespace ktr::sim {

namespace {

constexpr int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP};
volatile std::sig_atomic_t stopRequested = 0;

extern "C" void requestStop(int) {
    stopRequested = 1;
}

} // namespace

StopSignals::StopSignals() {
    sigset_t stops;
    sigemptyset(&stops);
    for (const int s : kStopSignals)
        sigaddset(&stops, s);
    sigprocmask(SIG_BLOCK, &stops, &previousMask_);
    waitMask_ = previousMask_;
    for (const int s : kStopSignals)
        sigdelset(&waitMask_, s);

    struct sigaction action {};
    action.sa_handler = requestStop;
    sigemptyset(&action.sa_mask);
    for (int i = 0; i < 3; ++i)
        sigaction(kStopSignals[i], &action, &previous_[i]);
}

StopSignals::~StopSignals() {
    for (int i = 0; i < 3; ++i)
        sigaction(kStopSignals[i], &previous_[i], nullptr);
    sigprocmask(SIG_SETMASK, &previousMask_, nullptr);
}

bool StopSignals::requested() const {
    return stopRequested != 0;
}

} // namespace ktr::sim
