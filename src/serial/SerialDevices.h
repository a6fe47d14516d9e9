#pragma once

#include <string>
#include <vector>

namespace ktr {

// A serial device present on this computer, as the port list shows it.
struct SerialDevice {
    std::string device;      // /dev/ttyUSB0
    std::string description; // what the driver or the USB descriptor calls it
    std::string maker;
    std::string usbId; // "067b:2303"; empty for a device that is not on USB
};

// The serial devices present now, by device path.
std::vector<SerialDevice> serialDevices();

} // namespace ktr
