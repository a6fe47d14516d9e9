#pragma once

#include <cstdint>
#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace ktr::test {

// A pseudo-terminal whose master side plays the far end of a serial line.
class PtyPair {
public:
    PtyPair() {
        master_ = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (master_ >= 0 && ::grantpt(master_) == 0 && ::unlockpt(master_) == 0)
            slavePath_ = ::ptsname(master_);
    }
    ~PtyPair() { closeMaster(); }
    PtyPair(const PtyPair&) = delete;
    PtyPair& operator=(const PtyPair&) = delete;

    bool ok() const { return master_ >= 0 && !slavePath_.empty(); }
    const std::string& slavePath() const { return slavePath_; }

    void send(const std::vector<std::uint8_t>& bytes) const {
        [[maybe_unused]] const auto n = ::write(master_, bytes.data(), bytes.size());
    }
    // What arrived at the master within timeoutMs (returns once something arrived and the
    // line stayed quiet for a moment).
    std::vector<std::uint8_t> receive(int timeoutMs) const {
        std::vector<std::uint8_t> bytes;
        pollfd p{master_, POLLIN, 0};
        while (::poll(&p, 1, bytes.empty() ? timeoutMs : 20) > 0 && (p.revents & POLLIN)) {
            std::uint8_t buffer[256];
            const auto n = ::read(master_, buffer, sizeof buffer);
            if (n <= 0)
                break;
            bytes.insert(bytes.end(), buffer, buffer + n);
        }
        return bytes;
    }
    void closeMaster() {
        if (master_ >= 0)
            ::close(master_);
        master_ = -1;
    }

private:
    int master_ = -1;
    std::string slavePath_;
};

} // namespace ktr::test
