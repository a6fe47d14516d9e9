/*
 * Runs the simulated line on a virtual millisecond clock. writeFrame() records the frame, then
 * puts the echo and the radio's answer (or the fault layer's pieces) on line_, which is kept
 * sorted by due time. The waits take arrivals off its front, advance nowMs_ to each one's time and
 * pass its bytes to deliver(). settle() stops at the first gap of quietMs after the last activity,
 * or at maxMs.
 */
#include "sim/VirtualClockPort.h"

#include "core/link/Frame.h"
#include "sim/LineFaults.h"
#include "sim/VirtualRadio.h"

#include <algorithm>
#include <utility>

namespace ktr::sim {

std::string VirtualClockPort::SentFrame::hex() const {
    return bytesToHex(bytes);
}

VirtualClockPort::VirtualClockPort(VirtualRadio& radio) : radio_(radio) {}

bool VirtualClockPort::setOpen(bool open) {
    if (open)
        ++openRequests_;
    open_ = open && !openFails_;
    if (!open_)
        line_.clear();
    // Closing always reports success; opening reports false when openFails_ is set, and the port
    // stays closed with an empty line.
    return open_ == open;
}

void VirtualClockPort::schedule(long long atMs, std::vector<std::uint8_t> bytes) {
    if (bytes.empty())
        return;
    // upper_bound places the new arrival after every one due at the same time, so bytes due at the
    // same time keep the order they were scheduled in.
    const auto at = std::upper_bound(line_.begin(), line_.end(), atMs,
                                     [](long long t, const Arrival& a) { return t < a.atMs; });
    line_.insert(at, {atMs, std::move(bytes)});
}

void VirtualClockPort::writeFrame(std::span<const std::uint8_t> frame) {
    if (!open_)
        return;
    sent_.push_back({{frame.begin(), frame.end()}, nowMs_});
    lastActivityMs_ = nowMs_;
    if (radio_.echoes())
        schedule(nowMs_, {frame.begin(), frame.end()}); // the cable loops it back at once
    const long long due = nowMs_ + std::max(replyDelayMs_, 0);
    if (faults_) {
        for (AnswerPiece& piece : faults_->answer(frame, radio_))
            schedule(due + piece.delayMs, std::move(piece.bytes));
    } else {
        schedule(due, radio_.answer(frame));
    }
    if (onOutput_)
        onOutput_(sent_.back());
}

bool VirtualClockPort::deliverNext(const std::function<bool()>* done) {
    Arrival arrival = std::move(line_.front());
    line_.erase(line_.begin());
    nowMs_ = std::max(nowMs_, arrival.atMs);
    lastActivityMs_ = nowMs_;
    const std::vector<std::uint8_t>& bytes = arrival.bytes;
    // Example: chunk_ 4 and a 10-byte reply give pieces of 4, 4 and 2, with done asked after each.
    const std::size_t chunk = chunk_ == 0 ? bytes.size() : chunk_;
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t n = std::min(chunk, bytes.size() - at);
        deliver(std::span(bytes).subspan(at, n));
        at += n;
        if (done && (*done)()) {
            // The unsent rest is rescheduled at the arrival's own time, behind anything else due
            // then, and stays on the line for the next wait.
            if (at < bytes.size())
                schedule(arrival.atMs,
                         {bytes.begin() + static_cast<std::ptrdiff_t>(at), bytes.end()});
            return false;
        }
    }
    return true;
}

void VirtualClockPort::wait(int ms) {
    const long long end = nowMs_ + std::max(ms, 0);
    while (!line_.empty() && line_.front().atMs <= end)
        deliverNext(nullptr);
    nowMs_ = end;
}

void VirtualClockPort::waitForReply(int ms, const std::function<bool()>& complete, int) {
    const long long end = nowMs_ + std::max(ms, 0);
    while (!line_.empty() && line_.front().atMs <= end) {
        if (deliverNext(&complete))
            continue;
        // Whatever else is on the line at this moment arrives with the reply.
        while (!line_.empty() && line_.front().atMs <= nowMs_)
            deliverNext(nullptr);
        if (complete())
            return;
    }
    nowMs_ = end;
}

void VirtualClockPort::settle(int quietMs, int maxMs) {
    const long long limit = nowMs_ + std::max(maxMs, 0);
    for (;;) {
        // Example: last activity at 100, quietMs 50 and limit 1000 give quietAt 150. An arrival at
        // 140 is delivered, which moves the activity to 140 and the quiet point to 190.
        const long long quietAt = std::min(lastActivityMs_ + std::max(quietMs, 0), limit);
        if (line_.empty() || line_.front().atMs > quietAt) {
            nowMs_ = std::max(nowMs_, quietAt);
            return;
        }
        deliverNext(nullptr);
    }
}

} // namespace ktr::sim
