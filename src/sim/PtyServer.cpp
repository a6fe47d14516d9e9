#include "PtyServer.h"

#include "StopSignals.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <ostream>
#include <sys/epoll.h>
#include <system_error>
#include <unistd.h>

namespace ktr::sim {

namespace {

[[noreturn]] void throwSystemError(const char* what) {
    throw std::system_error(errno, std::generic_category(), what);
}

} // namespace

PtyServer::PtyServer(int masterFd, Responder responder, std::ostream* log)
    : fd_(masterFd), responder_(std::move(responder)), log_(log) {
    // Nobody may be reading the other side; a full line must not stall the radio.
    const int flags = ::fcntl(fd_, F_GETFL);
    if (flags < 0 || ::fcntl(fd_, F_SETFL, flags | O_NONBLOCK) != 0)
        throwSystemError("fcntl");
    epollFd_ = ::epoll_create1(EPOLL_CLOEXEC);
    if (epollFd_ < 0)
        throwSystemError("epoll_create1");
    epoll_event watch{};
    watch.events = EPOLLIN;
    watch.data.fd = fd_;
    if (::epoll_ctl(epollFd_, EPOLL_CTL_ADD, fd_, &watch) != 0) {
        ::close(epollFd_);
        throwSystemError("epoll_ctl");
    }
}

PtyServer::~PtyServer() {
    ::close(epollFd_);
}

void PtyServer::run(const StopSignals& stop) {
    while (!stop.requested()) {
        epoll_event event{};
        // The stop signals are delivered only during this wait, so none is missed.
        const int ready = ::epoll_pwait(
            epollFd_, &event, 1, assembler_.hasPartialFrame() ? kFrameGapMs : -1, &stop.waitMask());
        if (ready < 0) {
            if (errno == EINTR)
                continue;
            throwSystemError("epoll_pwait");
        }
        if (ready == 0) {
            logFrame("dropped", assembler_.discardPartialFrame());
            continue;
        }
        if (event.events & EPOLLIN)
            receive();
        else if (event.events & (EPOLLHUP | EPOLLERR))
            throw std::system_error(EIO, std::generic_category(), "pseudo-terminal");
    }
}

void PtyServer::receive() {
    std::uint8_t buffer[512];
    const auto n = ::read(fd_, buffer, sizeof buffer);
    if (n < 0) {
        if (errno == EAGAIN || errno == EINTR)
            return;
        throwSystemError("read");
    }
    const auto count = static_cast<std::size_t>(n);
    for (const auto& frame : assembler_.feed({buffer, count})) {
        logFrame("PC    ->", frame);
        const Bytes answer = responder_(frame);
        if (!answer.empty()) {
            logFrame("radio ->", answer);
            send(answer);
        }
    }
}

void PtyServer::send(std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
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
    char hex[4];
    for (const std::uint8_t byte : bytes) {
        std::snprintf(hex, sizeof hex, " %02X", byte);
        *log_ << hex;
    }
    *log_ << std::endl;
}

} // namespace ktr::sim
