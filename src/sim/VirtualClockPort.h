#pragma once

#include "core/link/LinkPort.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace ktr::sim {

class LineFaults;
class VirtualRadio;

// A LinkPort on virtual time, wired to an in-process VirtualRadio: writeFrame() hands the frame
// to the radio, whose answer is due on the line after the reply delay; the waits advance the
// clock and deliver what is due. A full read runs in milliseconds of real time, and every frame
// is recorded for assertions. The line has no wire time: a reply sent twice arrives with the
// first, and a late one or noise arrives at its own time, during whichever wait is running.
class VirtualClockPort : public LinkPort {
public:
    struct SentFrame {
        std::vector<std::uint8_t> bytes; // checksum included
        long long atMs;                  // virtual time when it was written
        std::string hex() const;         // "5203001010 51" as "520300101051"
    };

    explicit VirtualClockPort(VirtualRadio& radio);

    bool setOpen(bool open) override;
    bool isOpen() const override { return open_; }
    // Frames written while the port is closed never leave it and are not recorded.
    void writeFrame(std::span<const std::uint8_t> frame) override;
    void wait(int ms) override;
    // Delivers what is due piece by piece and returns once complete() holds (with whatever
    // else is due at that moment: the line has no wire time, so quietMs costs nothing); what is
    // due later stays for the next wait. Without that, the whole wait.
    void waitForReply(int ms, const std::function<bool()>& complete, int quietMs = 0) override;
    void settle(int quietMs, int maxMs) override;

    PortError openError() const override { return open_ || !openFails_ ? PortError{} : why_; }

    // Staging: the port cannot be opened, and why; answers arrive in pieces of at most chunk
    // bytes, one receive event each (0: all at once).
    void setOpenFails(bool fails, PortError why = {.kind = PortError::Kind::Other}) {
        openFails_ = fails;
        why_ = std::move(why);
    }
    void setDeliveryChunk(std::size_t chunk) { chunk_ = chunk; }
    // Virtual time from a frame to its answer, as a wait that ends early sees it.
    void setReplyDelay(int ms) { replyDelayMs_ = ms; }
    // Faults on the line (nullptr: none); the port does not own them.
    void setFaults(LineFaults* faults) { faults_ = faults; }
    // Runs after every recorded frame, for a test to step in while a transfer runs.
    void setOnOutput(std::function<void(const SentFrame&)> hook) { onOutput_ = std::move(hook); }

    const std::vector<SentFrame>& sentFrames() const { return sent_; }
    void clearSentFrames() { sent_.clear(); }
    long long nowMs() const { return nowMs_; }
    // Counted open and close requests.
    int openRequests() const { return openRequests_; }

private:
    struct Arrival {
        long long atMs;
        std::vector<std::uint8_t> bytes;
    };

    // Puts bytes on the line, due at atMs (after what is due at the same time).
    void schedule(long long atMs, std::vector<std::uint8_t> bytes);
    // Delivers the first arrival at its time, in pieces of chunk_ bytes, asking done (when
    // given) after each; false when done held, with the rest of the arrival put back.
    bool deliverNext(const std::function<bool()>* done);

    VirtualRadio& radio_;
    LineFaults* faults_ = nullptr;
    bool open_ = false;
    bool openFails_ = false;
    PortError why_;
    std::size_t chunk_ = 0;
    int replyDelayMs_ = 0;
    std::function<void(const SentFrame&)> onOutput_;
    std::vector<Arrival> line_; // in order of time
    std::vector<SentFrame> sent_;
    long long nowMs_ = 0;
    long long lastActivityMs_ = 0; // the last frame written or byte delivered
    int openRequests_ = 0;
};

} // namespace ktr::sim
