#pragma once

#include <string>

namespace ktr::sim {

// A pseudo-terminal in raw mode: the program on the slave side sees a serial port, the
// simulator owns the master side. The simulator keeps a descriptor of the slave open itself,
// so the master never sees a hang-up between two programs that open and close the port.
class PseudoTerminal {
public:
    // Throws std::system_error when the system has no pseudo-terminal to give.
    PseudoTerminal();
    ~PseudoTerminal();
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;

    int master() const { return master_; }
    // The device a serial program opens, e.g. "/dev/pts/3".
    const std::string& slavePath() const { return slavePath_; }

private:
    int master_ = -1;
    int slave_ = -1;
    std::string slavePath_;
};

// A symbolic link to the pseudo-terminal under a stable name, removed again on destruction
// (only while it still points where it was made to point).
class DeviceLink {
public:
    // Replaces a symbolic link to a pseudo-terminal (a simulator's); refuses
    // (std::runtime_error) to replace anything else: a file, or a link of the user's.
    DeviceLink(std::string linkPath, std::string target);
    ~DeviceLink();
    DeviceLink(const DeviceLink&) = delete;
    DeviceLink& operator=(const DeviceLink&) = delete;

private:
    std::string linkPath_;
    std::string target_;
};

} // namespace ktr::sim
