#pragma once

#include "link/LinkPort.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace ktr::sim {

class VirtualRadio;

// A LinkPort on virtual time, wired to an in-process VirtualRadio: output() hands the frame
// to the radio, sysDelay() advances the clock and delivers what the radio answered. A full
// read runs in milliseconds of real time, and every frame is recorded for assertions.
class VirtualClockPort : public LinkPort {
public:
    struct SentFrame {
        std::vector<std::uint8_t> bytes; // checksum included
        long long atMs;                  // virtual time when it was written
        std::string hex() const;         // "5203001010 51" as "520300101051"
    };

    explicit VirtualClockPort(VirtualRadio& radio);

    bool setPortOpen(bool open) override;
    bool isPortOpen() const override { return open_; }
    // Frames written while the port is closed never leave it and are not recorded.
    void output(std::span<const std::uint8_t> frame) override;
    void sysDelay(int ms) override;
    // Delivers the answer piece by piece and returns once complete() holds, after the reply
    // delay; the rest of the answer stays for the next wait. Without that, the whole wait.
    void waitForReply(int ms, const std::function<bool()>& complete) override;

    PortError openError() const override { return open_ || !openFails_ ? PortError{} : why_; }

    // Staging: the port cannot be opened, and why; answers arrive in pieces of at most chunk
    // bytes, one receive event each (0: all at once).
    void setOpenFails(bool fails, PortError why = {.kind = PortError::Kind::Other}) {
        openFails_ = fails;
        why_ = std::move(why);
    }
    void setDeliveryChunk(std::size_t chunk) { chunk_ = chunk; }
    // Virtual time from a frame to the end of its answer, as a wait that ends early sees it.
    void setReplyDelay(int ms) { replyDelayMs_ = ms; }
    // Runs after every recorded frame, for a test to step in while a transfer runs.
    void setOnOutput(std::function<void(const SentFrame&)> hook) { onOutput_ = std::move(hook); }

    const std::vector<SentFrame>& sentFrames() const { return sent_; }
    void clearSentFrames() { sent_.clear(); }
    long long nowMs() const { return nowMs_; }
    // Counted open and close requests.
    int openRequests() const { return openRequests_; }

private:
    VirtualRadio& radio_;
    bool open_ = false;
    bool openFails_ = false;
    PortError why_;
    std::size_t chunk_ = 0;
    int replyDelayMs_ = 0;
    std::function<void(const SentFrame&)> onOutput_;
    std::vector<std::uint8_t> pending_;
    std::vector<SentFrame> sent_;
    long long nowMs_ = 0;
    int openRequests_ = 0;

    std::size_t chunkSize(std::size_t available) const;
};

} // namespace ktr::sim
