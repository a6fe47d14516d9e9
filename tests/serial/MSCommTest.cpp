/*
 * Exercises MSComm, which picks a serial device by COM number or by direct path, against a
 * pseudo-terminal whose master end plays the radio. The fixture points the port at the slave
 * device and appends every delivered byte to received. Incoming bytes reach the receiver while
 * sysDelay runs. So each test opens the port, writes or has the pty send, waits with sysDelay and
 * then inspects received.
 */
#include "MSComm.h"

#include "serial/PtyPair.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <gtest/gtest.h>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// One QCoreApplication for the whole run; QTimer callbacks need it.
QCoreApplication& application() {
    static int argc = 1;
    static char name[] = "serial_tests";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}

class MSCommTest : public ::testing::Test {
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
    ktr::MSComm comm;
    Bytes received;
};

// COM 1 to 4 map to four configured devices, /dev/ttyUSB0 to /dev/ttyUSB3 by default. 0 and 5 map
// to none. After setPortDevices, COM 3 is the third entry, /dev/ttyACM0.
TEST(MSCommPorts, ComNumbersMapToConfiguredDevices) {
    ktr::MSComm comm;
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

// A missing device must fail probe and open with a reason and within two seconds. After that,
// output and sysDelay on the closed port must simply return.
TEST(MSCommPorts, MissingDeviceIsRefusedAtOnce) {
    application();
    ktr::MSComm comm;
    comm.setDevice("/dev/ktr640-no-such-port");
    QElapsedTimer clock;
    clock.start();
    QString why;
    EXPECT_FALSE(comm.probe(&why));
    EXPECT_FALSE(why.isEmpty());
    EXPECT_FALSE(comm.setPortOpen(true));
    EXPECT_FALSE(comm.isPortOpen());
    EXPECT_FALSE(comm.errorString().isEmpty());
    EXPECT_LT(clock.elapsed(), 2000); // a refusal, not a hang

    comm.output(Bytes{0x06, 0x00, 0x06}); // writing to a closed port is ignored
    comm.sysDelay(5);
}

// While comm holds the device, a second MSComm can neither probe nor open it. Once comm closes it,
// the probe succeeds.
TEST_F(MSCommTest, ProbeIsRefusedWhileAnotherHolderHasThePort) {
    EXPECT_TRUE(comm.probe());
    ASSERT_TRUE(comm.setPortOpen(true));
    EXPECT_TRUE(comm.isPortOpen());

    ktr::MSComm other;
    other.setDevice(comm.device());
    EXPECT_FALSE(other.probe());
    EXPECT_FALSE(other.setPortOpen(true));

    comm.setPortOpen(false);
    EXPECT_FALSE(comm.isPortOpen());
    EXPECT_TRUE(other.probe());
}

// pty.receive returns once 20 ms pass with no further bytes, so getting the whole request back
// shows it arrived as one piece. The timers fire at 10 and 75 ms, inside sysDelay(80), which must
// keep running them and deliver both pieces in order.
TEST_F(MSCommTest, FrameLeavesInOnePieceAndTheReplyArrivesDuringTheWait) {
    ASSERT_TRUE(comm.setPortOpen(true));
    const Bytes request{0x52, 0x03, 0x00, 0x10, 0x10, 0x51};
    comm.output(request);
    EXPECT_EQ(pty.receive(1000), request);

    // The reply comes in two pieces while the wait runs, the last one just before its end.
    const Bytes head{0x57, 0x12, 0x00, 0x10};
    const Bytes tail{0x43, 0x51, 0x25, 0x00};
    QTimer::singleShot(10, [&] { pty.send(head); });
    QTimer::singleShot(75, [&] { pty.send(tail); });
    QElapsedTimer clock;
    clock.start();
    comm.sysDelay(80);
    EXPECT_GE(clock.elapsed(), 80);

    Bytes expected = head;
    expected.insert(expected.end(), tail.begin(), tail.end());
    EXPECT_EQ(received, expected);
}

// Bytes already waiting when sysDelay starts are delivered even by a 1 ms wait.
TEST_F(MSCommTest, BytesWaitingBeforeAShortWaitAreDelivered) {
    ASSERT_TRUE(comm.setPortOpen(true));
    pty.send({0x06, 0x00, 0x06});
    comm.sysDelay(1);
    EXPECT_EQ(received, (Bytes{0x06, 0x00, 0x06}));
}

// Bytes that arrive while the port is closed must not reach the receiver after it reopens.
TEST_F(MSCommTest, BytesLeftFromBeforeAnOpenAreDiscarded) {
    ASSERT_TRUE(comm.setPortOpen(true));
    comm.setPortOpen(false);
    pty.send({0x09, 0x00, 0x09});
    ASSERT_TRUE(comm.setPortOpen(true));
    comm.sysDelay(20);
    EXPECT_TRUE(received.empty());
}

// Closing the master ends the line. The port must notice during the wait and close itself with an
// error, and the output afterwards must produce nothing.
TEST_F(MSCommTest, ALostLineClosesThePortInsteadOfFailingEveryWrite) {
    ASSERT_TRUE(comm.setPortOpen(true));
    pty.closeMaster(); // the cable is pulled
    comm.sysDelay(30);
    EXPECT_FALSE(comm.isPortOpen());
    EXPECT_FALSE(comm.errorString().isEmpty());
    comm.output(Bytes{0x64, 0x01, 0x6F, 0x0A});
    comm.sysDelay(5);
    EXPECT_TRUE(received.empty());
}

} // namespace
