#pragma once

#include "serial/SerialDevices.h"

#include <QDialog>
#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

class QComboBox;
class QTableWidget;

namespace ktr {
class UiTexts;
}

namespace ktr::app {

// Options > "Serial ports…": the serial devices present (device, description, maker, USB
// vendor:product id) and the device behind each of COM1 to COM4, chosen from them or typed (a
// cable that is not plugged in yet).
class SerialPortsDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int kPortCount = 4;
    using Devices = std::array<std::string, kPortCount>;
    using DeviceList = std::function<std::vector<SerialDevice>()>;

    // buttonTexts: OK and Cancel as the message dialog shows them (the standard texts).
    SerialPortsDialog(const Devices& assigned, const UiTexts& texts,
                      const std::pair<QString, QString>& buttonTexts, QWidget* parent = nullptr,
                      DeviceList list = serialDevices);

    // The device of each of COM1..COM4 as the dialog shows them now.
    Devices assigned() const;

    QTableWidget* deviceTable() const { return table_; }
    QComboBox* portBox(int n) const { return boxes_[static_cast<std::size_t>(n - 1)]; }

    // Lists the devices present again (the Refresh button).
    void refresh();

private:
    DeviceList list_;
    QTableWidget* table_;
    std::array<QComboBox*, kPortCount> boxes_{};
    QString noDevices_;
};

} // namespace ktr::app
