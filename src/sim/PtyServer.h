#pragma once

#include "sim/AnswerPiece.h"
#include "sim/FrameAssembler.h"
#include "sim/PacedLine.h"

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <span>
#include <vector>

namespace ktr::sim {

class StopSignals;

// Serves a radio on the master side of a pseudo-terminal: reads what the program sends,
// cuts it into frames and writes back what the responder answers, with the line's timing
// (PacedLine); a piece of an answer with a delay goes on the line that much later. The radio
// is passive: it never speaks first.
class PtyServer {
public:
    using Bytes = std::vector<std::uint8_t>;
    using Responder = std::function<std::vector<AnswerPiece>(std::span<const std::uint8_t> frame)>;

    // A started frame followed by this long a pause is dropped as noise.
    static constexpr int kFrameGapMs = 50;

    // log, when given, receives one line per frame in each direction.
    PtyServer(int masterFd, Responder responder, PacedLine::Settings line = {},
              std::ostream* log = nullptr);
    ~PtyServer();
    PtyServer(const PtyServer&) = delete;
    PtyServer& operator=(const PtyServer&) = delete;

    // Serves until a stop signal arrives. Throws std::system_error when the line fails.
    void run(const StopSignals& stop);

private:
    using Time = PacedLine::Time;

    void readLine(Time now);
    // Frames whose last byte has arrived go to the responder; their answers onto the line.
    void answerArrived(Time now);
    // Delayed pieces whose time has come go onto the line.
    void answerDelayed(Time now);
    void writeDue(Time now);
    // Wakes the wait at the next byte due, or when a started frame has waited too long.
    void armTimer(Time now);
    void send(std::span<const std::uint8_t> bytes);
    void logFrame(const char* direction, std::span<const std::uint8_t> bytes) const;

    int fd_;
    int epollFd_ = -1; // waits for the line and the timer, with the stop signals let through
    int timerFd_ = -1;
    Responder responder_;
    PacedLine line_;
    std::ostream* log_;
    FrameAssembler assembler_;
    Time lastArrival_{}; // of the last byte that reached the assembler
    struct Delayed {
        Time at;
        Bytes bytes;
    };
    std::vector<Delayed> delayed_; // in order of time
};

} // namespace ktr::sim
