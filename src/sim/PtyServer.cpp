/*
 * Runs the simulator's event loop on the master side of a pseudo-terminal. Each pass moves arrived
 * bytes from the PacedLine into the FrameAssembler, hands complete frames to the responder, queues
 * delayed answer pieces, writes due bytes and drops a stale partial frame. It then arms one
 * timerfd for the next thing to happen and waits in epoll. Reading the master only puts bytes on
 * the paced line, and all writing goes through dueForProgram, so the program sees the line's
 * timing. The line, the assembler, lastArrival_ and the sorted delayed_ list carry state from one
 * pass to the next.
 */
#include "sim/PtyServer.h"

#include "sim/StopSignals.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <ostream>
#include <sys/epoll.h>
#include <sys/timerfd.h>
#include <system_error>
#include <unistd.h>

namespace ktr::sim {

namespace {

[[noreturn]] void throwSystemError(const char* what) {
    throw std::system_error(errno, std::generic_category(), what);
}

void watch(int epollFd, int fd) {
    epoll_event event{};
    event.events = EPOLLIN;
    event.data.fd = fd;
    if (::epoll_ctl(epollFd, EPOLL_CTL_ADD, fd, &event) != 0)
        throwSystemError("epoll_ctl");
}

// With TFD_TIMER_ABSTIME the timer reads CLOCK_MONOTONIC, so the count since the epoch is split
// into seconds and nanoseconds as is: 1,500,000,000 ns becomes {1, 500000000}.
timespec toTimespec(PacedLine::Time t) {
    const auto ns =
        std::chrono::duration_cast<std::chrono::nanoseconds>(t.time_since_epoch()).count();
    // Never zero (which would disarm the timer): the monotonic clock starts at boot.
    return {static_cast<time_t>(ns / 1'000'000'000), static_cast<long>(ns % 1'000'000'000)};
}

} // namespace

PtyServer::PtyServer(int masterFd, Responder responder, PacedLine::Settings line, std::ostream* log)
    : fd_(masterFd), responder_(std::move(responder)), line_(line), log_(log) {
    // Nobody may be reading the other side; a full line must not stall the radio.
    const int flags = ::fcntl(fd_, F_GETFL);
    // A failed F_GETFL is caught first, so -1 is never OR-ed with O_NONBLOCK and written back.
    if (flags < 0 || ::fcntl(fd_, F_SETFL, flags | O_NONBLOCK) != 0)
        throwSystemError("fcntl");
    epollFd_ = ::epoll_create1(EPOLL_CLOEXEC);
    if (epollFd_ < 0)
        throwSystemError("epoll_create1");
    // steady_clock is CLOCK_MONOTONIC, so the line's times arm the timer directly.
    timerFd_ = ::timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
    // The timerfd check sits inside the try so that epollFd_ is closed when it fails; fd_ is
    // closed by neither this path nor the destructor.
    try {
        if (timerFd_ < 0)
            throwSystemError("timerfd_create");
        watch(epollFd_, fd_);
        watch(epollFd_, timerFd_);
    } catch (...) {
        if (timerFd_ >= 0)
            ::close(timerFd_);
        ::close(epollFd_);
        throw;
    }
}

PtyServer::~PtyServer() {
    ::close(timerFd_);
    ::close(epollFd_);
}

void PtyServer::run(const StopSignals& stop) {
    while (!stop.requested()) {
        // One now serves every step of a pass, so arrivals, answers and writes all agree on the
        // time.
        const Time now = PacedLine::Clock::now();
        answerArrived(now);
        answerDelayed(now);
        writeDue(now);
        // The drop waits for an idle line, so a frame still arriving byte by byte at a slow baud
        // is not cut off; only after 50 ms with nothing in flight are the partial bytes logged and
        // discarded.
        if (assembler_.hasPartialFrame() && line_.idle() &&
            now - lastArrival_ >= std::chrono::milliseconds(kFrameGapMs))
            logFrame("dropped", assembler_.discardPartialFrame());
        // Arming comes last, so the timer covers everything the steps above have just queued.
        armTimer(now);

        epoll_event event{};
        // The stop signals are delivered only during this wait, so none is missed.
        const int ready = ::epoll_pwait(epollFd_, &event, 1, -1, &stop.waitMask());
        if (ready < 0) {
            if (errno == EINTR)
                continue;
            throwSystemError("epoll_pwait");
        }
        if (ready == 0)
            continue;
        // Reading the timer only clears its readiness; the due work happens at the top of the next
        // pass.
        if (event.data.fd == timerFd_) {
            std::uint64_t expirations = 0;
            [[maybe_unused]] const auto n = ::read(timerFd_, &expirations, sizeof expirations);
        } else if (event.events & EPOLLIN) {
            // The time is taken after the wait, so bytes are stamped when they were read, not when
            // the pass began.
            readLine(PacedLine::Clock::now());
        } else if (event.events & (EPOLLHUP | EPOLLERR)) {
            throw std::system_error(EIO, std::generic_category(), "pseudo-terminal");
        }
    }
}

void PtyServer::readLine(Time now) {
    std::uint8_t buffer[512];
    // At most 512 bytes per wake-up; anything more keeps the descriptor ready and is read on later
    // passes.
    const auto n = ::read(fd_, buffer, sizeof buffer);
    if (n < 0) {
        if (errno == EAGAIN || errno == EINTR)
            return;
        throwSystemError("read");
    }
    line_.sent({buffer, static_cast<std::size_t>(n)}, now);
}

void PtyServer::answerArrived(Time now) {
    while (const auto arrived = line_.nextArrived(now)) {
        // The 50 ms gap and the timer measure from this arrival time.
        lastArrival_ = arrived->second;
        // Bytes are fed one at a time, so each frame is answered from the arrival of its own last
        // byte, not from when the batch was read.
        for (const auto& frame : assembler_.feed({&arrived->first, 1})) {
            logFrame("PC    ->", frame);
            for (AnswerPiece& piece : responder_(frame)) {
                if (piece.bytes.empty())
                    continue;
                // Immediate pieces go onto the line timed from the frame's arrival; PacedLine adds
                // the latency and the wire time.
                if (piece.delayMs <= 0) {
                    logFrame("radio ->", piece.bytes);
                    line_.answer(piece.bytes, arrived->second);
                    continue;
                }
                const Time at = arrived->second + std::chrono::milliseconds(piece.delayMs);
                // upper_bound inserts after entries with the same time, so pieces due at the same
                // moment keep the order the responder gave them.
                const auto later =
                    std::upper_bound(delayed_.begin(), delayed_.end(), at,
                                     [](Time t, const Delayed& d) { return t < d.at; });
                delayed_.insert(later, {at, std::move(piece.bytes)});
            }
        }
    }
}

void PtyServer::answerDelayed(Time now) {
    while (!delayed_.empty() && delayed_.front().at <= now) {
        logFrame("radio ->", delayed_.front().bytes);
        // Timed from the piece's own due time, not from now, so a late wake-up does not push it
        // further back.
        line_.answer(delayed_.front().bytes, delayed_.front().at);
        delayed_.erase(delayed_.begin());
    }
}

void PtyServer::writeDue(Time now) {
    const Bytes bytes = line_.dueForProgram(now);
    if (!bytes.empty())
        send(bytes);
}

void PtyServer::armTimer(Time now) {
    std::optional<Time> wake = line_.nextDue();
    // A partial frame on an idle line wakes the loop at its drop time; nextDue gave nothing here
    // because the line is idle, and max with now keeps an overdue drop from being armed in the
    // past.
    if (assembler_.hasPartialFrame() && line_.idle())
        wake = std::max(now, lastArrival_ + std::chrono::milliseconds(kFrameGapMs));
    if (!delayed_.empty() && (!wake || delayed_.front().at < *wake))
        wake = delayed_.front().at;
    // A zeroed itimerspec disarms the timer when nothing is pending, and the loop then wakes only
    // on input or a signal.
    itimerspec when{};
    if (wake)
        when.it_value = toTimespec(*wake);
    if (::timerfd_settime(timerFd_, TFD_TIMER_ABSTIME, &when, nullptr) != 0)
        throwSystemError("timerfd_settime");
}

void PtyServer::send(std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
        // write may take only part of the span; the loop sends the remainder.
        const auto n = ::write(fd_, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            if (errno == EAGAIN)
                return; // the line is full: like a real line, the rest is lost
            throwSystemError("write");
        }
        bytes = bytes.subspan(static_cast<std::size_t>(n));
    }
}

void PtyServer::logFrame(const char* direction, std::span<const std::uint8_t> bytes) const {
    if (!log_)
        return;
    *log_ << direction;
    // Room for a space, two hex digits and the terminator: a frame 05 A0 logs as "PC    -> 05 A0".
    char hex[4];
    for (const std::uint8_t byte : bytes) {
        std::snprintf(hex, sizeof hex, " %02X", byte);
        *log_ << hex;
    }
    *log_ << std::endl;
}

} // namespace ktr::sim
