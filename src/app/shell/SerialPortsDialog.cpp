/*
 * Shows the serial devices reported by a device-list function in a read-only table, and lets each
 * of four COM slots be given a device through an editable combo box. The constructor fills each
 * box with its assigned name and then calls refresh. refresh lists the devices, offers them in
 * every box and keeps the text each box already holds. assigned reads the boxes back, trimmed, in
 * slot order; the caller decides what to do with them once the dialog is accepted.
 */
#include "app/shell/SerialPortsDialog.h"

#include "core/i18n/UiTexts.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace ktr::app {
namespace {

QString qt(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

SerialPortsDialog::SerialPortsDialog(const Devices& assigned, const UiTexts& texts,
                                     const std::pair<QString, QString>& buttonTexts,
                                     QWidget* parent, DeviceList list)
    : QDialog(parent), list_(std::move(list)), table_(new QTableWidget(this)),
      noDevices_(qt(texts.text(TextId::portsNoDevices))) {
    setObjectName(QStringLiteral("SerialPortsDialog"));
    setWindowTitle(qt(texts.text(TextId::portsCaption)));

    auto* hint = new QLabel(qt(texts.text(TextId::portsHint)), this);
    hint->setObjectName(QStringLiteral("portsHint"));
    hint->setWordWrap(true);

    table_->setObjectName(QStringLiteral("deviceList"));
    table_->setColumnCount(4);
    table_->setHorizontalHeaderLabels(
        {qt(texts.text(TextId::portsDevice)), qt(texts.text(TextId::portsDescription)),
         qt(texts.text(TextId::portsMaker)), qt(texts.text(TextId::portsUsbId))});
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->verticalHeader()->hide();
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setTabKeyNavigation(false); // Tab leaves the list for the port boxes

    auto* ports = new QFormLayout;
    // Slot n lives at boxes_[n - 1] and is labelled COMn; portBox uses the same offset.
    for (int n = 1; n <= kPortCount; ++n) {
        auto* box = new QComboBox(this);
        box->setObjectName(QStringLiteral("portDevice%1").arg(n));
        box->setEditable(true);
        box->setMinimumContentsLength(24);
        // This text is set before refresh clears the list, and refresh restores each box's edit
        // text, so the stored assignment survives.
        box->setEditText(qt(assigned[static_cast<std::size_t>(n - 1)]));
        boxes_[static_cast<std::size_t>(n - 1)] = box;
        ports->addRow(QStringLiteral("COM%1:").arg(n), box);
    }

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* refreshButton =
        buttons->addButton(qt(texts.text(TextId::portsRefresh)), QDialogButtonBox::ResetRole);
    refreshButton->setObjectName(QStringLiteral("refreshButton"));
    QPushButton* ok = buttons->addButton(QDialogButtonBox::Ok);
    ok->setObjectName(QStringLiteral("okButton"));
    QPushButton* cancel = buttons->addButton(QDialogButtonBox::Cancel);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    // The standard Ok and Cancel roles stay, so the box still emits accepted and rejected, but
    // with the caller's texts.
    ok->setText(buttonTexts.first);
    cancel->setText(buttonTexts.second);
    connect(refreshButton, &QPushButton::clicked, this, &SerialPortsDialog::refresh);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(hint);
    layout->addWidget(table_, 1);
    layout->addLayout(ports);
    layout->addWidget(buttons);
    resize(640, 420);
    refresh();
}

void SerialPortsDialog::refresh() {
    // An empty DeviceList behaves as if no devices were present.
    const std::vector<SerialDevice> devices = list_ ? list_() : std::vector<SerialDevice>{};
    table_->clearContents();
    // clearContents keeps the row count, so the count is set to the number of devices here and
    // raised to one below for the empty case.
    table_->setRowCount(static_cast<int>(devices.size()));
    for (int row = 0; row < static_cast<int>(devices.size()); ++row) {
        const SerialDevice& d = devices[static_cast<std::size_t>(row)];
        const std::array<std::string, 4> cells{d.device, d.description, d.maker, d.usbId};
        for (int column = 0; column < 4; ++column)
            table_->setItem(row, column,
                            new QTableWidgetItem(qt(cells[static_cast<std::size_t>(column)])));
    }
    table_->setToolTip(devices.empty() ? noDevices_ : QString());
    // With no devices, one row holds the notice in its first column, and the table's tooltip
    // repeats it.
    if (devices.empty()) {
        table_->setRowCount(1);
        table_->setItem(0, 0, new QTableWidgetItem(noDevices_));
    }
    table_->resizeColumnsToContents();

    // Each box offers the devices present; what it holds stays, present or not.
    for (QComboBox* box : boxes_) {
        // The edit text is saved before clear, which would otherwise drop it; a typed device
        // missing from the list comes back unchanged.
        const QString current = box->currentText();
        box->clear();
        for (const SerialDevice& d : devices)
            box->addItem(qt(d.device));
        box->setEditText(current);
    }
}

SerialPortsDialog::Devices SerialPortsDialog::assigned() const {
    Devices devices;
    // Whitespace is trimmed, so a box holding only spaces yields an empty name.
    for (std::size_t i = 0; i < devices.size(); ++i)
        devices[i] = boxes_[i]->currentText().trimmed().toStdString();
    return devices;
}

} // namespace ktr::app
