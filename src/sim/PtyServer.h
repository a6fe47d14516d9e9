#pragma once

#include "FrameAssembler.h"

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <span>
#include <vector>

namespace ktr::sim {

class StopSignals;

// Serves a radio on the master side of a pseudo-terminal: reads what the program sends,
// cuts it into frames and writes back what the responder answers. The radio is passive: it
// never speaks first.
class PtyServer {
public:
    using Bytes = std::vector<std::uint8_t>;
    using Responder = std::function<Bytes(std::span<const std::uint8_t> frame)>;

    // A started frame followed by this long a pause is dropped as noise.
    static constexpr int kFrameGapMs = 50;

    // log, when given, receives one line per frame in each direction.
    PtyServer(int masterFd, Responder responder, std::ostream* log = nullptr);
    ~PtyServer();
    PtyServer(const PtyServer&) = delete;
    PtyServer& operator=(const PtyServer&) = delete;

    // Serves until a stop signal arrives. Throws std::system_error when the line fails.
    void run(const StopSignals& stop);

private:
    void receive();
    void send(std::span<const std::uint8_t> bytes);
    void logFrame(const char* direction, std::span<const std::uint8_t> bytes) const;

    int fd_;
    int epollFd_ = -1; // waits for the line with the stop signals let through
    Responder responder_;
    std::ostream* log_;
    FrameAssembler assembler_;
};

} // namespace ktr::sim
