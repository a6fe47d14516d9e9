#pragma once

#include <string>

namespace ktr {

// Why a serial port could not be opened, told apart so that a user reads the remedy in words
// rather than a system error.
struct PortError {
    enum class Kind {
        None,
        NotConfigured,    // no device is assigned to the port
        NoSuchDevice,     // the device does not exist (cable unplugged, wrong name)
        PermissionDenied, // the user may not open it
        InUse,            // another program holds it
        LineLost,         // it went away while open
        Other,
    };
    Kind kind = Kind::None;
    std::string device{}; // the device path
    std::string detail{}; // the system's own words, for Other
    friend bool operator==(const PortError&, const PortError&) = default;
};

} // namespace ktr
