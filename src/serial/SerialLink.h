#pragma once

#include "core/link/LinkPort.h"

#include <QElapsedTimer>
#include <QObject>
#include <QSerialPort>
#include <QString>
#include <array>
#include <functional>
#include <string>

namespace ktr {

// The serial control of the program: one of the ports COM1..COM4 (or a device path given
// directly) at 9600 8N1 without flow control. Everything runs on the thread that owns it:
// received bytes reach the link receiver from readyRead, which every wait dispatches.
class SerialLink : public QObject, public LinkPort {
    Q_OBJECT
public:
    static constexpr int kPortCount = 4;
    static constexpr qint32 kBaudRate = 9600;

    explicit SerialLink(QObject* parent = nullptr);
    ~SerialLink() override;

    // 1..4 selects "COM1".."COM4"; other numbers are ignored. Selecting a port
    // drops a device set with setDevice. Takes effect at the next open.
    void setCommPort(int n);
    int commPort() const { return commPort_; }

    // The device path behind each of COM1..COM4 on this machine.
    void setPortDevices(std::array<std::string, kPortCount> devices);
    // Device path of COMn; empty for a number outside 1..4.
    QString deviceFor(int n) const;

    // Uses a device path instead of the COM port mapping (the command-line tool takes either).
    void setDevice(const QString& path) { directDevice_ = path; }
    // The device the next open and probe use.
    QString device() const;

    // An exclusive open and close of device(): false when it cannot be opened (missing
    // device, no permission, in use). Never blocks on the line. why receives the reason.
    bool probe(PortError* why = nullptr) const;

    // LinkPort
    bool setOpen(bool open) override;
    bool isOpen() const override { return port_.isOpen(); }
    void writeFrame(std::span<const std::uint8_t> frame) override;
    void wait(int ms) override;
    void waitForReply(int ms, const std::function<bool()>& complete, int quietMs = 0) override;
    void settle(int quietMs, int maxMs) override;
    // Why the last open failed, or why the line was lost since.
    PortError openError() const override { return lastError_; }

private:
    void readAvailable();
    void onError(QSerialPort::SerialPortError error);
    // Dispatches events for ms milliseconds, or until complete (when given) holds and no byte
    // has come for quietMs.
    void dispatchEvents(int ms, const std::function<bool()>* complete, int quietMs = 0);

    QSerialPort port_;
    QElapsedTimer sinceActivity_; // since the last frame was written or bytes arrived
    int commPort_ = 1;
    std::array<std::string, kPortCount> portDevices_;
    QString directDevice_;
    PortError lastError_;
};

} // namespace ktr
