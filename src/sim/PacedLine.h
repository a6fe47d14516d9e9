#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace ktr::sim {

// The serial line between the program and the radio, with its timing: at a given speed each
// byte takes ten bit times (start bit, 8 data bits, stop bit) and cannot start before the one
// before it has ended, in each direction; the radio starts an answer its latency after the
// frame has arrived; a single-head cable sends every byte back as it passes. Without a speed
// and latency every byte is due at once.
class PacedLine {
public:
    using Clock = std::chrono::steady_clock;
    using Time = Clock::time_point;
    using Bytes = std::vector<std::uint8_t>;

    struct Settings {
        int baud = 0; // 0: no wire time
        std::chrono::microseconds latency{0};
        bool echo = false; // a single-head cable
    };

    explicit PacedLine(Settings settings);

    // The program wrote bytes, read off the line at now.
    void sent(std::span<const std::uint8_t> bytes, Time now);
    // The next byte from the program that has wholly arrived by now, with its arrival time.
    std::optional<std::pair<std::uint8_t, Time>> nextArrived(Time now);
    // The radio's answer to a frame that arrived at `at`.
    void answer(std::span<const std::uint8_t> bytes, Time at);
    // The bytes for the program whose time has come.
    Bytes dueForProgram(Time now);

    // When the next byte is due in either direction; nullopt when nothing is on its way.
    std::optional<Time> nextDue() const;
    bool idle() const { return toRadio_.queue.empty() && toProgram_.queue.empty(); }

private:
    struct Timed {
        Time due;
        std::uint8_t byte;
    };
    // One direction of the line: the time its last byte ends.
    struct Direction {
        std::deque<Timed> queue;
        Time lastEnd{};
    };

    // Puts a byte on a direction no earlier than from; returns when it has arrived.
    Time place(Direction& direction, std::uint8_t byte, Time from) const;

    Settings settings_;
    Clock::duration byteTime_{};
    Direction toRadio_;
    Direction toProgram_;
};

} // namespace ktr::sim
