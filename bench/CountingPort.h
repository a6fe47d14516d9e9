#pragma once

#include "core/link/LinkPort.h"

#include <cstddef>

namespace ktr::bench {

// Passes everything to the real port and counts the bytes on the wire in each direction, and
// the frames sent.
class CountingPort : public LinkPort {
public:
    explicit CountingPort(LinkPort& inner) : inner_(inner) {
        inner_.setReceiver([this](std::span<const std::uint8_t> bytes) {
            received_ += bytes.size();
            deliver(bytes);
        });
    }

    bool setOpen(bool open) override { return inner_.setOpen(open); }
    bool isOpen() const override { return inner_.isOpen(); }
    void writeFrame(std::span<const std::uint8_t> frame) override {
        sent_ += frame.size();
        ++frames_;
        inner_.writeFrame(frame);
    }
    void wait(int ms) override { inner_.wait(ms); }
    void waitForReply(int ms, const std::function<bool()>& complete, int quietMs) override {
        inner_.waitForReply(ms, complete, quietMs);
    }
    void settle(int quietMs, int maxMs) override { inner_.settle(quietMs, maxMs); }
    PortError openError() const override { return inner_.openError(); }

    std::size_t sent() const { return sent_; }
    std::size_t received() const { return received_; }
    // Frames written: each is one exchange, and gets one reply from the virtual radio.
    int frames() const { return frames_; }
    void resetCounts() {
        sent_ = received_ = 0;
        frames_ = 0;
    }

private:
    LinkPort& inner_;
    std::size_t sent_ = 0;
    std::size_t received_ = 0;
    int frames_ = 0;
};

} // namespace ktr::bench
