/*
 * Keeps one time-ordered queue of bytes per direction and gives each byte the time its last bit
 * arrives. sent puts the program's bytes toward the radio (and, with echo, a copy back);
 * nextArrived hands them out once their time has come; answer queues the radio's bytes after the
 * latency; dueForProgram drains what the program should now see; nextDue tells the caller when to
 * look again.
 */
#include "sim/PacedLine.h"

#include <algorithm>

namespace ktr::sim {

namespace {

// At 9600 baud a byte therefore takes 10/9600 s, about 1.04 ms.
constexpr int kBitsPerByte = 10;

} // namespace

PacedLine::PacedLine(Settings settings) : settings_(settings) {
    // With baud 0, byteTime_ stays zero, so each byte ends at max(from, lastEnd) and is due at
    // once.
    if (settings_.baud > 0)
        byteTime_ = std::chrono::duration_cast<Clock::duration>(
            std::chrono::duration<double>(double{kBitsPerByte} / settings_.baud));
}

PacedLine::Time PacedLine::place(Direction& direction, std::uint8_t byte, Time from) const {
    // A byte cannot start before the previous byte on this direction ends: two bytes sent together
    // at t=0 at 9600 baud end at about 1.04 ms and 2.08 ms.
    const Time end = std::max(from, direction.lastEnd) + byteTime_;
    direction.lastEnd = end;
    // Kept in order of arrival: an echo may be placed while an answer is still on its way.
    const auto at = std::upper_bound(direction.queue.begin(), direction.queue.end(), end,
                                     [](Time t, const Timed& timed) { return t < timed.due; });
    direction.queue.insert(at, {end, byte});
    return end;
}

void PacedLine::sent(std::span<const std::uint8_t> bytes, Time now) {
    for (const std::uint8_t byte : bytes) {
        const Time arrived = place(toRadio_, byte, now);
        // The copy starts at the byte's own start time, so on an idle toProgram_ direction it
        // arrives together with the original; if answer bytes occupy that direction, it waits
        // behind them.
        if (settings_.echo) {
            // The cable loops the byte back as it passes: it reaches the program as it leaves.
            place(toProgram_, byte, arrived - byteTime_);
        }
    }
}

std::optional<std::pair<std::uint8_t, PacedLine::Time>> PacedLine::nextArrived(Time now) {
    if (toRadio_.queue.empty() || toRadio_.queue.front().due > now)
        return std::nullopt;
    const Timed first = toRadio_.queue.front();
    toRadio_.queue.pop_front();
    return std::pair{first.byte, first.due};
}

void PacedLine::answer(std::span<const std::uint8_t> bytes, Time at) {
    if (bytes.empty())
        return;
    // The first answer byte starts no earlier than at plus the latency, and no earlier than the
    // end of any byte already heading to the program.
    const Time start = at + std::chrono::duration_cast<Clock::duration>(settings_.latency);
    for (const std::uint8_t byte : bytes)
        place(toProgram_, byte, start);
}

PacedLine::Bytes PacedLine::dueForProgram(Time now) {
    Bytes bytes;
    while (!toProgram_.queue.empty() && toProgram_.queue.front().due <= now) {
        bytes.push_back(toProgram_.queue.front().byte);
        toProgram_.queue.pop_front();
    }
    return bytes;
}

std::optional<PacedLine::Time> PacedLine::nextDue() const {
    std::optional<Time> next;
    // Each queue is sorted by due, so its front is its earliest byte, and the earlier of the two
    // fronts wins.
    for (const Direction* d : {&toRadio_, &toProgram_})
        if (!d->queue.empty() && (!next || d->queue.front().due < *next))
            next = d->queue.front().due;
    return next;
}

} // namespace ktr::sim
