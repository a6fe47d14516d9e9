#include "PtyServer.h"

#include "StopSignals.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <ostream>
#include <poll.h>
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
}

void PtyServer::run(const StopSignals& stop) {
    constexpr timespec gap{0, kFrameGapMs * 1'000'000L};
    while (!stop.requested()) {
        pollfd line{fd_, POLLIN, 0};
        const int ready =
            ::ppoll(&line, 1, assembler_.hasPartialFrame() ? &gap : nullptr, &stop.waitMask());
        if (ready < 0) {
            if (errno == EINTR)
                continue;
            throwSystemError("ppoll");
        }
        if (ready == 0) {
            logFrame("dropped", assembler_.discardPartialFrame());
            continue;
        }
        if (line.revents & POLLIN)
            receive();
        else if (line.revents & (POLLHUP | POLLERR | POLLNVAL))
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
