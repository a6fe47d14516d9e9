/*
 * Runs the serial line checks against SerialLink. It reports failures as a PortError with a kind
 * and device instead of a string. SerialLink adds waitForReply, which ends once a completion check
 * holds, and settle, which waits until the line is quiet. portOpenError, tested directly, sorts
 * open failures by device path and QSerialPort error. As with MSComm, bytes reach the receiver set
 * in the fixture only while a wait runs.
 */
#include "serial/SerialLink.h"

#include "serial/PortOpenError.h"
#include "serial/PtyPair.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <gtest/gtest.h>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// One QCoreApplication for the whole run; the QTimer callbacks need it.
QCoreApplication& application() {
    static int argc = 1;
    static char name[] = "serial_tests";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}

class SerialLinkLine : public ::testing::Test {
protected:
    void SetUp() override {
        application();
        ASSERT_TRUE(pty.ok());
        comm.setDevice(QString::fromStdString(pty.slavePath()));
        comm.setReceiver([this](std::span<const std::uint8_t> bytes) {
            received.insert(received.end(), bytes.begin(), bytes.end());
        });
    }

    ktr::test::PtyPair pty;
    ktr::SerialLink comm;
    Bytes received;
};

// The same COM mapping as MSComm: four configured devices, numbers outside 1 to 4 map to none, and
// setCommPort replaces a direct device.
TEST(SerialLinkPorts, ComNumbersMapToConfiguredDevices) {
    ktr::SerialLink comm;
    EXPECT_EQ(comm.commPort(), 1);
    EXPECT_EQ(comm.device(), "/dev/ttyUSB0");
    EXPECT_EQ(comm.deviceFor(4), "/dev/ttyUSB3");
    EXPECT_EQ(comm.deviceFor(0), "");
    EXPECT_EQ(comm.deviceFor(5), "");

    comm.setPortDevices({"/dev/ttyS0", "/dev/ttyS1", "/dev/ttyACM0", "/dev/ttyACM1"});
    comm.setCommPort(3);
    EXPECT_EQ(comm.device(), "/dev/ttyACM0");
    comm.setCommPort(9); // no such menu entry: the selection stays
    EXPECT_EQ(comm.commPort(), 3);

    comm.setDevice("/tmp/cable");
    EXPECT_EQ(comm.device(), "/tmp/cable");
    comm.setCommPort(2); // picking a COM port again leaves the direct device
    EXPECT_EQ(comm.device(), "/dev/ttyS1");
}

TEST(SerialLinkPorts, MissingDeviceIsRefusedAtOnce) {
    application();
    ktr::SerialLink comm;
    comm.setDevice("/dev/ktr640-no-such-port");
    QElapsedTimer clock;
    clock.start();
    // probe fills in a NoSuchDevice error naming the path. A failed setOpen must leave the same
    // error in openError.
    ktr::PortError why;
    EXPECT_FALSE(comm.probe(&why));
    EXPECT_EQ(why, (ktr::PortError{.kind = ktr::PortError::Kind::NoSuchDevice,
                                   .device = "/dev/ktr640-no-such-port"}));
    EXPECT_FALSE(comm.setOpen(true));
    EXPECT_FALSE(comm.isOpen());
    EXPECT_EQ(comm.openError(), why);
    EXPECT_LT(clock.elapsed(), 2000); // a refusal, not a hang

    comm.writeFrame(Bytes{0x06, 0x00, 0x06}); // writing to a closed port is ignored
    comm.wait(5);
}

// A device held by another SerialLink gives the kind InUse, both from probe and from a failed
// open.
TEST_F(SerialLinkLine, ProbeIsRefusedWhileAnotherHolderHasThePort) {
    EXPECT_TRUE(comm.probe());
    ASSERT_TRUE(comm.setOpen(true));
    EXPECT_TRUE(comm.isOpen());

    ktr::SerialLink other;
    other.setDevice(comm.device());
    ktr::PortError why;
    EXPECT_FALSE(other.probe(&why));
    EXPECT_EQ(why.kind, ktr::PortError::Kind::InUse) << "said in words, not as a locking error";
    EXPECT_FALSE(other.setOpen(true));
    EXPECT_EQ(other.openError().kind, ktr::PortError::Kind::InUse);

    comm.setOpen(false);
    EXPECT_FALSE(comm.isOpen());
    EXPECT_TRUE(other.probe());
}

// pty.receive returns after 20 quiet ms, so the request must arrive as one piece. The reply pieces
// at 10 and 75 ms both land inside wait(80).
TEST_F(SerialLinkLine, FrameLeavesInOnePieceAndTheReplyArrivesDuringTheWait) {
    ASSERT_TRUE(comm.setOpen(true));
    const Bytes request{0x52, 0x03, 0x00, 0x10, 0x10, 0x51};
    comm.writeFrame(request);
    EXPECT_EQ(pty.receive(1000), request);

    // The reply comes in two pieces while the wait runs, the last one just before its end.
    const Bytes head{0x57, 0x12, 0x00, 0x10};
    const Bytes tail{0x43, 0x51, 0x25, 0x00};
    QTimer::singleShot(10, [&] { pty.send(head); });
    QTimer::singleShot(75, [&] { pty.send(tail); });
    QElapsedTimer clock;
    clock.start();
    comm.wait(80);
    EXPECT_GE(clock.elapsed(), 80);

    Bytes expected = head;
    expected.insert(expected.end(), tail.begin(), tail.end());
    EXPECT_EQ(received, expected);
}

// The three bytes are complete by about 30 ms, so the check turns true and the 2000 ms wait
// returns well within 1000 ms. A check that never holds keeps the wait for its full 60 ms.
TEST_F(SerialLinkLine, AWaitForAReplyEndsWhenTheReplyIsComplete) {
    ASSERT_TRUE(comm.setOpen(true));
    QTimer::singleShot(10, [&] { pty.send({0x06, 0x00}); });
    QTimer::singleShot(30, [&] { pty.send({0x06}); });
    QElapsedTimer clock;
    clock.start();
    comm.waitForReply(2000, [&] { return received.size() == 3; });
    EXPECT_LT(clock.elapsed(), 1000);
    EXPECT_EQ(received, (Bytes{0x06, 0x00, 0x06}));

    received.clear();
    clock.restart();
    comm.waitForReply(60, [] { return false; });
    EXPECT_GE(clock.elapsed(), 60) << "a reply that never completes gets the whole wait";
}

// A reply the radio sent twice, back to back: the wait sees both, not the first alone.
TEST_F(SerialLinkLine, AByteRightAfterAWholeReplyBelongsToTheSameWait) {
    // The receiver sends a second ack as the first bytes come in, so more bytes are on the way
    // when the check first holds. Once the second copy lands, size == 3 is false again, so the
    // wait runs its full 80 ms and collects all six bytes.
    ASSERT_TRUE(comm.setOpen(true));
    const Bytes ack{0x06, 0x00, 0x06};
    comm.setReceiver([&](std::span<const std::uint8_t> bytes) {
        const bool first = received.empty();
        received.insert(received.end(), bytes.begin(), bytes.end());
        if (first)
            pty.send(ack); // on its way as the first copy is taken
    });
    comm.writeFrame(Bytes{0x52, 0x03, 0x00, 0x10, 0x10, 0x51});
    QTimer::singleShot(5, [&] { pty.send(ack); });
    QElapsedTimer clock;
    clock.start();
    comm.waitForReply(
        80, [&] { return received.size() == 3; }, 4);
    EXPECT_EQ(received, (Bytes{0x06, 0x00, 0x06, 0x06, 0x00, 0x06}));
    EXPECT_GE(clock.elapsed(), 80) << "no longer one whole reply: the whole wait";
}

// settle(50, 2000) waits for 50 ms without bytes, with 2000 ms as the limit. The byte comes at 20
// ms, so the call lasts at least 20 + 50 = 70 ms.
TEST_F(SerialLinkLine, SettlingWaitsUntilTheLineHasBeenQuietLongEnough) {
    ASSERT_TRUE(comm.setOpen(true));
    comm.writeFrame(Bytes{0x52, 0x03, 0x00, 0x10, 0x10, 0x51});
    QTimer::singleShot(20, [&] { pty.send({0x57}); });
    QElapsedTimer clock;
    clock.start();
    comm.settle(50, 2000);
    EXPECT_GE(clock.elapsed(), 70) << "50 ms of quiet after the byte at 20 ms";
    EXPECT_EQ(received, Bytes{0x57});

    // After wait(60) with nothing arriving, the line has already been quiet for longer than 50 ms,
    // so settle returns at once.
    comm.wait(60);
    clock.restart();
    comm.settle(50, 2000);
    EXPECT_LT(clock.elapsed(), 20) << "quiet already: no wait";
}

// An empty device path is NotConfigured. A permission error on a path that does not exist is
// NoSuchDevice. A permission error on a device the user can open, such as /dev/null, is InUse. Any
// other error is Other and keeps its detail text.
TEST(SerialLinkPorts, OpenFailuresAreToldApart) {
    using Kind = ktr::PortError::Kind;
    EXPECT_EQ(ktr::portOpenError("", QSerialPort::NoError, {}).kind, Kind::NotConfigured);
    EXPECT_EQ(ktr::portOpenError("/dev/ktr640-none", QSerialPort::PermissionError, {}).kind,
              Kind::NoSuchDevice);
    EXPECT_EQ(ktr::portOpenError("/dev/null", QSerialPort::PermissionError, {}).kind, Kind::InUse)
        << "a device the user may open is held by someone else";
    const ktr::PortError other =
        ktr::portOpenError("/dev/null", QSerialPort::UnsupportedOperationError, "odd");
    EXPECT_EQ(other.kind, Kind::Other);
    EXPECT_EQ(other.detail, "odd");
}

// Bytes waiting before a 1 ms wait are still delivered.
TEST_F(SerialLinkLine, BytesWaitingBeforeAShortWaitAreDelivered) {
    ASSERT_TRUE(comm.setOpen(true));
    pty.send({0x06, 0x00, 0x06});
    comm.wait(1);
    EXPECT_EQ(received, (Bytes{0x06, 0x00, 0x06}));
}

// Bytes sent while the port is closed are discarded when it reopens.
TEST_F(SerialLinkLine, BytesLeftFromBeforeAnOpenAreDiscarded) {
    ASSERT_TRUE(comm.setOpen(true));
    comm.setOpen(false);
    pty.send({0x09, 0x00, 0x09});
    ASSERT_TRUE(comm.setOpen(true));
    comm.wait(20);
    EXPECT_TRUE(received.empty());
}

// Closing the master must close the port with the kind LineLost. Later writes and waits then
// produce nothing.
TEST_F(SerialLinkLine, ALostLineClosesThePortInsteadOfFailingEveryWrite) {
    ASSERT_TRUE(comm.setOpen(true));
    pty.closeMaster(); // the cable is pulled
    comm.wait(30);
    EXPECT_FALSE(comm.isOpen());
    EXPECT_EQ(comm.openError().kind, ktr::PortError::Kind::LineLost);
    comm.writeFrame(Bytes{0x64, 0x01, 0x6F, 0x0A});
    comm.wait(5);
    EXPECT_TRUE(received.empty());
}

} // namespace
