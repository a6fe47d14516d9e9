#pragma once

#include "core/link/PortError.h"

#include <QSerialPort>
#include <QString>

namespace ktr {

// Why a serial device could not be opened, in the words a user can act on. QSerialPort reports
// a port held by another program (its lock file, or a terminal opened exclusively) and a
// device the user may not open both as a permission error; the device's own permissions
// tell them apart.
PortError portOpenError(const QString& device, QSerialPort::SerialPortError error,
                        const QString& systemText);

} // namespace ktr
