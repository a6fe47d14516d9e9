/*
 * Lists the ports Qt finds as SerialDevice records, sorted by device path.
 */
#include "serial/SerialDevices.h"

#include <QSerialPortInfo>
#include <algorithm>

namespace ktr {

std::vector<SerialDevice> serialDevices() {
    std::vector<SerialDevice> devices;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
        SerialDevice d{info.systemLocation().toStdString(),
                       info.description().toStdString(),
                       info.manufacturer().toStdString(),
                       {}};
        // Both ids are needed. Each is printed as four lowercase hex digits, so vendor 0x1a gives
        // "001a".
        if (info.hasVendorIdentifier() && info.hasProductIdentifier())
            d.usbId = QStringLiteral("%1:%2")
                          .arg(info.vendorIdentifier(), 4, 16, QLatin1Char('0'))
                          .arg(info.productIdentifier(), 4, 16, QLatin1Char('0'))
                          .toStdString();
        devices.push_back(std::move(d));
    }
    // This is plain string order, not numeric order: /dev/ttyUSB10 comes before /dev/ttyUSB2.
    std::sort(devices.begin(), devices.end(),
              [](const SerialDevice& a, const SerialDevice& b) { return a.device < b.device; });
    return devices;
}

} // namespace ktr
