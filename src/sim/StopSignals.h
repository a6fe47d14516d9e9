#pragma once

#include <signal.h>

namespace ktr::sim {

// SIGINT, SIGTERM and SIGHUP ask the simulator to stop. They stay blocked except while the
// server waits for the line (with waitMask), so a stop request is seen at one place
// and never interrupts a save half-way.
class StopSignals {
public:
    StopSignals();
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    bool requested() const;
    const sigset_t& waitMask() const { return waitMask_; }

private:
    sigset_t previousMask_{};
    sigset_t waitMask_{};
    struct sigaction previous_[3]{};
};

} // namespace ktr::sim
