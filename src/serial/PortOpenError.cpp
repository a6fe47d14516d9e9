/*
 * Sorts a failed open into a kind of PortError. An empty path is checked first, then whether the
 * device exists, before the Qt error code is used.
 */
#include "serial/PortOpenError.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <unistd.h>

namespace ktr {

PortError portOpenError(const QString& device, QSerialPort::SerialPortError error,
                        const QString& systemText) {
    PortError why{.device = device.toStdString()};
    if (device.isEmpty()) {
        why.kind = PortError::Kind::NotConfigured;
    } else if (error == QSerialPort::DeviceNotFoundError || !QFileInfo::exists(device)) {
        why.kind = PortError::Kind::NoSuchDevice;
    } else if (error == QSerialPort::PermissionError || error == QSerialPort::OpenError) {
        // access() tests the device's own read and write permission. If that allows the open, or
        // fails for a reason other than EACCES, the port counts as held by another program.
        const bool mayOpen = ::access(QFile::encodeName(device).constData(), R_OK | W_OK) == 0;
        why.kind =
            mayOpen || errno != EACCES ? PortError::Kind::InUse : PortError::Kind::PermissionDenied;
    } else {
        why.kind = PortError::Kind::Other;
        why.detail = systemText.toStdString();
    }
    return why;
}

} // namespace ktr
