#pragma once

#include "core/link/PortError.h"

#include <cstdint>
#include <functional>
#include <span>
#include <utility>

namespace ktr {

// What the link procedures need of a serial port: open and close it, write one frame in a
// single piece, and wait a number of milliseconds while replies arrive. Received bytes are
// handed to the receiver during the wait (on the same thread). The desktop program waits by
// dispatching events; tests wait on virtual time against the in-process virtual radio.
class LinkPort {
public:
    using Receiver = std::function<void(std::span<const std::uint8_t>)>;

    virtual ~LinkPort() = default;

    // Opens or closes the port; false when it cannot be opened.
    virtual bool setOpen(bool open) = 0;
    virtual bool isOpen() const = 0;
    // One frame, checksum included, as one write.
    virtual void writeFrame(std::span<const std::uint8_t> frame) = 0;
    // Returns after at least ms milliseconds; every byte that arrived is delivered.
    virtual void wait(int ms) = 0;
    // Like wait, but returns as soon as complete() holds after bytes were delivered and,
    // when quietMs is given, no further byte has come for that long (an acknowledge the radio
    // sent twice arrives back to back: both belong to this wait). A port that cannot tell when
    // bytes arrive waits the whole time.
    virtual void waitForReply(int ms, const std::function<bool()>& complete, int quietMs = 0) {
        (void)complete;
        (void)quietMs;
        wait(ms);
    }
    // Waits until no byte has arrived for quietMs (the time since the last frame written counts
    // as quiet), but no longer than maxMs; what arrives is delivered as in any wait. A port
    // without a clock of its own waits quietMs again for as long as bytes keep coming.
    virtual void settle(int quietMs, int maxMs) {
        for (int waited = 0; quietMs > 0 && waited < maxMs; waited += quietMs) {
            arrived_ = false;
            wait(quietMs);
            if (!arrived_)
                return;
        }
    }
    // Why the last open failed (Kind::None after a successful one).
    virtual PortError openError() const { return {}; }

    void setReceiver(Receiver receiver) { receiver_ = std::move(receiver); }

protected:
    void deliver(std::span<const std::uint8_t> bytes) const {
        arrived_ = arrived_ || !bytes.empty();
        if (receiver_)
            receiver_(bytes);
    }

private:
    Receiver receiver_;
    mutable bool arrived_ = false; // bytes were delivered since settle last looked
};

// Hands the port's receiver to one user for as long as the scope lasts.
class ReceiverScope {
public:
    ReceiverScope(LinkPort& port, LinkPort::Receiver receiver) : port_(port) {
        port_.setReceiver(std::move(receiver));
    }
    ~ReceiverScope() { port_.setReceiver({}); }
    ReceiverScope(const ReceiverScope&) = delete;
    ReceiverScope& operator=(const ReceiverScope&) = delete;

private:
    LinkPort& port_;
};

} // namespace ktr
