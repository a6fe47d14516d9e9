#include "sim/PseudoTerminal.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <stdexcept>
#include <stdlib.h>
#include <string_view>
#include <sys/stat.h>
#include <system_error>
#include <termios.h>
#include <unistd.h>

namespace ktr::sim {

namespace {

[[noreturn]] void throwSystemError(const char* what) {
    throw std::system_error(errno, std::generic_category(), what);
}

constexpr std::string_view kPseudoTerminals = "/dev/pts/";

} // namespace

PseudoTerminal::PseudoTerminal() {
    master_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master_ < 0)
        throwSystemError("posix_openpt");
    try {
        if (::grantpt(master_) != 0 || ::unlockpt(master_) != 0)
            throwSystemError("grantpt/unlockpt");
        const char* name = ::ptsname(master_);
        if (!name)
            throwSystemError("ptsname");
        slavePath_ = name;
        slave_ = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
        if (slave_ < 0)
            throwSystemError(name);
        // A serial line carries bytes: no echo, no line editing, no CR/LF translation.
        termios settings{};
        if (::tcgetattr(slave_, &settings) != 0)
            throwSystemError("tcgetattr");
        ::cfmakeraw(&settings);
        ::cfsetspeed(&settings, B9600);
        if (::tcsetattr(slave_, TCSANOW, &settings) != 0)
            throwSystemError("tcsetattr");
    } catch (...) {
        if (slave_ >= 0)
            ::close(slave_);
        ::close(master_);
        throw;
    }
}

PseudoTerminal::~PseudoTerminal() {
    ::close(slave_);
    ::close(master_);
}

DeviceLink::DeviceLink(std::string linkPath, std::string target)
    : linkPath_(std::move(linkPath)), target_(std::move(target)) {
    struct stat existing {};
    if (::lstat(linkPath_.c_str(), &existing) == 0) {
        if (!S_ISLNK(existing.st_mode))
            throw std::runtime_error(linkPath_ +
                                     " exists and is not a symbolic link; not replaced");
        // Only a link to a pseudo-terminal is a simulator's (one that was killed, or one that
        // still runs); a link the user made to anything else stays.
        char buffer[4096];
        const auto n = ::readlink(linkPath_.c_str(), buffer, sizeof buffer);
        const std::string points(buffer, static_cast<std::size_t>(std::max<ssize_t>(n, 0)));
        if (!points.starts_with(kPseudoTerminals))
            throw std::runtime_error(linkPath_ + " is a link to " + points +
                                     ", not to a virtual radio; not replaced");
        if (::unlink(linkPath_.c_str()) != 0)
            throwSystemError(linkPath_.c_str());
    }
    if (::symlink(target_.c_str(), linkPath_.c_str()) != 0)
        throwSystemError(linkPath_.c_str());
}

DeviceLink::~DeviceLink() {
    // Another simulator may have taken the name over since; its link stays.
    char buffer[4096];
    const auto n = ::readlink(linkPath_.c_str(), buffer, sizeof buffer);
    if (n > 0 && std::string(buffer, static_cast<std::size_t>(n)) == target_)
        ::unlink(linkPath_.c_str());
}

} // namespace ktr::sim
