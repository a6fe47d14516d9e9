#include "serial/SerialLink.h"

#include "core/files/ConfigFile.h"
#include "serial/PortOpenError.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QTimer>
#include <algorithm>

namespace ktr {
SerialLink::SerialLink(QObject* parent)
    : QObject(parent), port_(this), portDevices_(AppConfig{}.portDevices) {
    connect(&port_, &QSerialPort::readyRead, this, &SerialLink::readAvailable);
    connect(&port_, &QSerialPort::errorOccurred, this, &SerialLink::onError);
}

SerialLink::~SerialLink() = default;

void SerialLink::setCommPort(int n) {
    if (n < 1 || n > kPortCount)
        return;
    commPort_ = n;
    directDevice_.clear();
}

void SerialLink::setPortDevices(std::array<std::string, kPortCount> devices) {
    portDevices_ = std::move(devices);
}

QString SerialLink::deviceFor(int n) const {
    if (n < 1 || n > kPortCount)
        return {};
    return QString::fromStdString(portDevices_[static_cast<std::size_t>(n - 1)]);
}

QString SerialLink::device() const {
    return directDevice_.isEmpty() ? deviceFor(commPort_) : directDevice_;
}

namespace {

void configureLine(QSerialPort& port) {
    port.setBaudRate(SerialLink::kBaudRate);
    port.setDataBits(QSerialPort::Data8);
    port.setParity(QSerialPort::NoParity);
    port.setStopBits(QSerialPort::OneStop);
    port.setFlowControl(QSerialPort::NoFlowControl);
}

} // namespace

bool SerialLink::probe(PortError* why) const {
    const QString path = device();
    if (path.isEmpty()) {
        if (why)
            *why = portOpenError(path, QSerialPort::NoError, {});
        return false;
    }
    // QSerialPort opens without blocking and takes the port's lock, so a port that another
    // program holds fails here instead of later in the middle of a transfer.
    QSerialPort trial(path);
    configureLine(trial);
    if (!trial.open(QIODevice::ReadWrite)) {
        if (why)
            *why = portOpenError(path, trial.error(), trial.errorString());
        return false;
    }
    trial.close();
    return true;
}

bool SerialLink::setOpen(bool open) {
    if (!open) {
        port_.close();
        return true;
    }
    if (port_.isOpen())
        return true;
    lastError_ = {};
    const QString path = device();
    if (path.isEmpty()) {
        lastError_ = portOpenError(path, QSerialPort::NoError, {});
        return false;
    }
    port_.setPortName(path);
    configureLine(port_);
    if (!port_.open(QIODevice::ReadWrite)) {
        lastError_ = portOpenError(path, port_.error(), port_.errorString());
        return false;
    }
    // Whatever the line held before this open belongs to no exchange of ours.
    port_.clear();
    return true;
}

void SerialLink::writeFrame(std::span<const std::uint8_t> frame) {
    if (!port_.isOpen() || frame.empty())
        return;
    port_.write(reinterpret_cast<const char*>(frame.data()), static_cast<qint64>(frame.size()));
    port_.flush(); // hand the whole frame to the driver now, in one piece
    sinceActivity_.start();
}

void SerialLink::wait(int ms) {
    dispatchEvents(ms, nullptr);
}

void SerialLink::waitForReply(int ms, const std::function<bool()>& complete, int quietMs) {
    dispatchEvents(ms, &complete, quietMs);
}

void SerialLink::settle(int quietMs, int maxMs) {
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        const qint64 quiet = sinceActivity_.isValid() ? sinceActivity_.elapsed() : quietMs;
        const qint64 left = std::min<qint64>(quietMs - quiet, maxMs - clock.elapsed());
        if (left <= 0)
            return;
        dispatchEvents(static_cast<int>(left), nullptr);
    }
}

void SerialLink::dispatchEvents(int ms, const std::function<bool()>* complete, int quietMs) {
    const auto done = [complete] { return complete && (*complete)(); };
    QElapsedTimer clock;
    clock.start();
    // Once done, the wait goes on until the line has been quiet for quietMs.
    const auto left = [&]() -> qint64 {
        const qint64 rest = ms - clock.elapsed();
        if (!done())
            return rest;
        const qint64 quiet = sinceActivity_.isValid() ? sinceActivity_.elapsed() : quietMs;
        return std::min<qint64>(rest, quietMs - quiet);
    };
    if (QCoreApplication::instance()) {
        // The guard timer wakes the wait when no byte arrives, so the loop sleeps instead of
        // spinning; readyRead runs from inside processEvents.
        QTimer guard;
        guard.setSingleShot(true);
        guard.setTimerType(Qt::PreciseTimer);
        for (qint64 wait = left(); wait > 0; wait = left()) {
            guard.start(static_cast<int>(wait));
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        }
    } else {
        // Without an application object there is no event loop: wait on the port itself.
        for (qint64 wait = left(); wait > 0; wait = left()) {
            if (port_.isOpen())
                port_.waitForReadyRead(static_cast<int>(wait));
            else
                QThread::msleep(static_cast<unsigned long>(wait));
        }
    }
    // Bytes that reached the driver at the very end of the wait belong to this wait.
    if (port_.isOpen() && !done())
        port_.waitForReadyRead(0);
}

void SerialLink::readAvailable() {
    const QByteArray bytes = port_.readAll();
    if (bytes.isEmpty())
        return;
    sinceActivity_.start();
    deliver({reinterpret_cast<const std::uint8_t*>(bytes.constData()),
             static_cast<std::size_t>(bytes.size())});
}

void SerialLink::onError(QSerialPort::SerialPortError error) {
    // A pulled cable (or a far end that went away) shows as a resource error or as a read
    // that returns nothing although the line was reported readable, and the latter repeats
    // for as long as the port stays open. Close: the remaining exchanges then see no reply
    // and the transfer ends as a link failure.
    const bool lineLost = error == QSerialPort::ResourceError || error == QSerialPort::ReadError;
    if (lineLost && port_.isOpen()) {
        lastError_ = {.kind = PortError::Kind::LineLost, .device = device().toStdString()};
        port_.close();
    }
}

} // namespace ktr
