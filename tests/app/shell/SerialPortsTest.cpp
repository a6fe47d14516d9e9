// Options > "Serial ports…": the devices present and the device behind each COM port.
#include "ShellFixture.h"
#include "app/shell/MainMenus.h"
#include "app/shell/SerialPortsDialog.h"
#include "serial/SerialLink.h"

#include <QComboBox>
#include <QPushButton>
#include <QTableWidget>

namespace ktr::app::testing {
namespace {

using SerialPorts = ShellFixture;

// Two devices the dialog's lister returns in the first test; the table keeps this order, so row 0
// is /dev/ttyACM0 and row 1 is /dev/ttyUSB0.
const std::vector<SerialDevice> kTwoCables{
    {"/dev/ttyACM0", "USB Serial", "Silicon Labs", "10c4:ea60"},
    {"/dev/ttyUSB0", "USB-Serial Controller", "Prolific Technology Inc.", "067b:2303"},
};

// Gives a cell's text, or an empty string where the cell holds no item, so a missing cell fails a
// comparison instead of dereferencing null.
QString cell(const QTableWidget& table, int row, int column) {
    const QTableWidgetItem* item = table.item(row, column);
    return item ? item->text() : QString();
}

TEST_F(SerialPorts, TheDialogListsTheDevicesPresentAndAssignsThePorts) {
    start();
    std::vector<SerialDevice> present = kTwoCables;
    // Four COM ports come in assigned, the third one empty. The last argument is the device
    // lister; it captures present by reference, so clearing present later changes what a refresh
    // finds.
    SerialPortsDialog dialog({"/dev/ttyUSB0", "/dev/ttyUSB1", "", "/dev/ttyS0"}, codeplug().texts,
                             {"OK", "Cancel"}, form.get(), [&present] { return present; });
    const QTableWidget& table = *dialog.deviceTable();
    ASSERT_EQ(table.rowCount(), 2);
    EXPECT_EQ(cell(table, 1, 0), "/dev/ttyUSB0");
    EXPECT_EQ(cell(table, 1, 1), "USB-Serial Controller");
    EXPECT_EQ(cell(table, 1, 2), "Prolific Technology Inc.");
    EXPECT_EQ(cell(table, 0, 3), "10c4:ea60");
    EXPECT_EQ(table.horizontalHeaderItem(3)->text(), "USB ID");

    // Boxes are numbered by COM port from 1: box 1 shows the first assigned device.
    EXPECT_EQ(dialog.portBox(1)->currentText(), "/dev/ttyUSB0");
    EXPECT_EQ(dialog.portBox(2)->currentText(), "/dev/ttyUSB1") << "kept though not present";
    EXPECT_EQ(dialog.portBox(2)->count(), 2) << "offers the devices present";
    // Index 0 of a box is the first device present, /dev/ttyACM0, which replaces the empty third
    // assignment.
    dialog.portBox(3)->setCurrentIndex(0);
    EXPECT_EQ(dialog.assigned(), (SerialPortsDialog::Devices{"/dev/ttyUSB0", "/dev/ttyUSB1",
                                                             "/dev/ttyACM0", "/dev/ttyS0"}));

    // With nothing present, a refresh leaves one row holding a fixed text instead of an empty
    // table. The third box keeps its choice though the device is no longer listed.
    present.clear();
    dialog.findChild<QPushButton*>(QStringLiteral("refreshButton"))->click();
    ASSERT_EQ(table.rowCount(), 1);
    EXPECT_EQ(cell(table, 0, 0), QString::fromUtf8("（没有找到串口设备）"));
    EXPECT_EQ(dialog.portBox(3)->currentText(), "/dev/ttyACM0") << "a choice survives a refresh";
}

TEST_F(SerialPorts, AChoiceReachesThePortAndMyiniIni) {
    start();
    onNextModal<SerialPortsDialog>([](SerialPortsDialog& dialog) {
        dialog.portBox(2)->setEditText(QStringLiteral("/dev/ttyACM0"));
        dialog.findChild<QPushButton*>(QStringLiteral("okButton"))->click();
    });
    action("serialPortsItem")->trigger();
    // deviceFor takes the COM number, as the boxes do. storedConfig's portDevices counts from 0,
    // so COM 2 is portDevices[1].
    EXPECT_EQ(control<SerialLink>("serialLink")->deviceFor(2), "/dev/ttyACM0");

    onNextModal<SerialPortsDialog>([](SerialPortsDialog& dialog) {
        dialog.portBox(2)->setEditText(QStringLiteral("/dev/ttyS9"));
        dialog.findChild<QPushButton*>(QStringLiteral("cancelButton"))->click();
    });
    action("serialPortsItem")->trigger();
    EXPECT_EQ(control<SerialLink>("serialLink")->deviceFor(2), "/dev/ttyACM0")
        << "Cancel changes nothing";

    // The choice only reaches myini.ini when the window is destroyed, so the file is read back
    // after exitProgram.
    exitProgram();
    EXPECT_EQ(storedConfig().portDevices[1], "/dev/ttyACM0");
}

} // namespace
} // namespace ktr::app::testing
