// The cable test: each thing it can find on a port, and the line it says.
#include "core/link/RadioProbe.h"

#include "TransferBench.h"

#include <functional>
#include <gtest/gtest.h>

namespace ktr::sim {
namespace {

using Finding = ProbeResult::Finding;

// One fixture serves every case in the table, so each case must undo what the one before it
// staged. The radio sits behind a clock-driven port, and the codeplug only supplies texts.
class RadioProbe : public ::testing::Test {
protected:
    // The expected lines below are in English, so the texts are switched to English before any
    // case runs.
    RadioProbe() { useEnglish(plug); }
    VirtualRadio radio;
    VirtualClockPort port{radio};
    Codeplug plug;
};

// Each case stages one condition on the radio or the port, runs the probe, and checks the finding,
// the printed line, the port state and the frames sent.
TEST_F(RadioProbe, TellsTheSevenFindingsApart) {
    using Kind = PortError::Kind;
    const struct {
        const char* name;
        std::function<void()> stage;
        Finding finding;
        std::string line;
    } cases[] = {
        {"no such device",
         [&] { port.setOpenFails(true, {.kind = Kind::NoSuchDevice, .device = "/dev/ttyUSB7"}); },
         Finding::PortError,
         "the device /dev/ttyUSB7 does not exist: plug in the cable and choose it under Options > "
         "Serial ports…"},
        {"permission denied",
         [&] {
             port.setOpenFails(true, {.kind = Kind::PermissionDenied, .device = "/dev/ttyUSB0"});
         },
         Finding::PortError,
         "no permission to open /dev/ttyUSB0: install the package's udev rule and replug the "
         "cable, or run sudo usermod -aG dialout $USER and log in again"},
        {"held by another program",
         [&] { port.setOpenFails(true, {.kind = Kind::InUse, .device = "/dev/ttyUSB0"}); },
         Finding::PortError,
         "/dev/ttyUSB0 is held by another program: close that program and try again"},
        {"no bytes", [&] { radio.setSilent(true); }, Finding::NoBytes,
         "no bytes at all on /dev/ttyUSB0: the radio is switched off, or the cable is not seated"},
        {"an echo only",
         [&] {
             radio.setSilent(true);
             radio.setEcho(true);
         },
         Finding::EchoOnly,
         "only an echo on /dev/ttyUSB0: a single-head cable, but the radio is silent (switched "
         "off?)"},
        {"another radio",
         [&] {
             radio.setModelReply({0x06, 0x01, 0x07, 0x00});
         },
         Finding::NotThisRadio, "an answer on /dev/ttyUSB0 that is not from a KTR640: 06 01 07 00"},
        {"this radio", [] {}, Finding::ThisRadio, "a KTR640 answers on /dev/ttyUSB0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Resetting here keeps the previous case's faults, a forced open failure and its frames
        // from carrying over into this case's checks and frame counts.
        radio.clearFaults();
        port.setOpenFails(false);
        port.clearSentFrames();
        c.stage();
        // The end-command count is taken before probing, so the check below sees only this probe's
        // end commands.
        const int ends = radio.endCommands();
        const ProbeResult result = probeRadio(port);
        EXPECT_EQ(result.finding, c.finding);
        EXPECT_EQ(result.ok(), c.finding == Finding::ThisRadio);
        // Every line is rendered for dual-head mode, and none of these lines carries the cable
        // advice tested further down.
        EXPECT_EQ(probeText(result, "/dev/ttyUSB0", CommMode::DualHead, plug.texts), c.line);
        // The port is closed after every probe, whether it found the radio, failed to open or
        // found something else.
        EXPECT_FALSE(port.isOpen());
        // The end command only closes what this radio opened.
        EXPECT_EQ(radio.endCommands() - ends, c.finding == Finding::ThisRadio ? 1 : 0);
        if (c.finding == Finding::ThisRadio) {
            // A recognised radio takes exactly two frames, and the last of them is this fixed one.
            ASSERT_EQ(port.sentFrames().size(), 2u);
            EXPECT_EQ(port.sentFrames().back().hex(), "64016F0A");
        } else if (c.finding != Finding::PortError) {
            EXPECT_EQ(port.sentFrames().size(), 6u) << "every handshake attempt";
        }
    }
}

// An echo on its own is not a fault. In single-head mode the line is plain, and only in dual-head
// mode does it add what to change.
TEST_F(RadioProbe, AnAnswerThroughTheOtherCableSaysWhatToChange) {
    radio.setEcho(true);
    const ProbeResult result = probeRadio(port);
    EXPECT_TRUE(result.ok());
    EXPECT_TRUE(result.echo);
    EXPECT_EQ(probeText(result, "/dev/ttyUSB0", CommMode::SingleHead, plug.texts),
              "a KTR640 answers on /dev/ttyUSB0");
    EXPECT_EQ(probeText(result, "/dev/ttyUSB0", CommMode::DualHead, plug.texts),
              "a KTR640 answers on /dev/ttyUSB0: the cable echoes every frame (a single-head "
              "cable) but dual-head mode is set: set commode=12 in the [open] section of "
              "myini.ini, or add --single-head on the command line");

    // Without an echo, single-head mode gets a line saying the cable does not echo.
    radio.setEcho(false);
    const ProbeResult plain = probeRadio(port);
    EXPECT_FALSE(plain.echo);
    EXPECT_NE(probeText(plain, "/dev/ttyUSB0", CommMode::SingleHead, plug.texts)
                  .find("the cable does not echo"),
              std::string::npos);
}

} // namespace
} // namespace ktr::sim
