// Every link failure says where and why, in the line under the link failure notice: each
// staged fault against the line it gives (English pack).
#include "TransferBench.h"
#include "core/link/LinkTexts.h"

#include <functional>

namespace ktr::sim {
namespace {

class FailureLine : public TransferBench {
protected:
    // Switching the codeplug to the English pack makes failureLine render in English, which is the
    // language every expected line in this file is written in.
    explicit FailureLine(CommMode mode = CommMode::DualHead) : TransferBench(mode) {
        useEnglish(plug);
    }
    // Runs one transfer that must fail, then renders its failure with the codeplug's texts. The
    // transfer must have ended with the end command unless the port never opened, in which case
    // nothing at all went out on the wire.
    std::string lineAfter(TransferDirection direction) {
        EXPECT_FALSE(run(direction));
        EXPECT_TRUE(lastFrameIsEnd() || failure.reason == LinkFailure::Reason::PortNotOpened);
        return failureLine(failure, plug.texts);
    }
};

// One staged fault: stage sets up the radio or port before the run, and line is the exact text
// expected under the failure notice.
struct Case {
    const char* name;
    TransferDirection direction;
    std::function<void()> stage;
    std::string line;
};

TEST_F(FailureLine, EachFaultSaysWhereAndWhy) {
    using enum TransferDirection;
    using Access = VirtualRadio::Access;
    const Case cases[] = {
        {"a silent radio", Read, [this] { radio.setSilent(true); },
         "Handshake: no answer in 6 attempts: make sure the radio is switched on, the cable is "
         "seated at both ends and the chosen port is the cable"},
        {"another radio", Read,
         [this] {
             // Sets the reply to the model query to these bytes; the expected line echoes them
             // back in hex after the handshake label.
             radio.setModelReply({0x06, 0x02, 0x41, 0x42, 0x07});
         },
         "Handshake: an answer that is not from a KTR640: 06 02 41 42 07"},
        {"a single-head cable in dual-head mode", Write, [this] { radio.setEcho(true); },
         "Handshake: the cable echoes every frame (a single-head cable) but dual-head mode is set: "
         "set commode=12 in the [open] section of myini.ini, or add --single-head on the command "
         "line"},
        {"busy past the bound at the mode confirm", Read, [this] { radio.stageBusy(1000); },
         "Mode confirm: the radio stayed busy through 50 repeats"},
        {"a channel record unanswered twice", Read,
         [this] { radio.ignoreBlock(link::channelRecordAddress(50), Access::Read); },
         "Channel 50 (0x0320): no answer from the radio in 2 attempts"},
        {"a refused alias", Read,
         [this] { radio.refuseBlock(link::aliasAddress(3), Access::Read); },
         "Alias of channel 3 (0x0820): refused by the radio: 15 00 15"},
        {"a refused settings block", Write,
         [this] { radio.refuseBlock(link::kSettingsAddress, Access::Write); },
         "Settings block (0x0C80): refused by the radio: 15 00 15"},
        {"busy past the bound at a block", Write,
         [this] { radio.stageBusy(1000, link::aliasAddress(7)); },
         "Alias of channel 7 (0x0840): the radio stayed busy through 50 repeats"},
        {"bad checksums past the bound", Read,
         [this] { radio.stageBadChecksum(1000, link::callListAddress(1)); },
         "Call list block 2 (0x0D90): the checksum stayed wrong through 50 repeats"},
        {"too many repeats in the transfer", Read,
         [this] { radio.stageBusyEach(LinkTransfer::kMaxRepeats); },
         "Alias of channel 10 (0x0858): 1000 repeats in this transfer after busy replies or bad "
         "checksums: the radio is not answering properly"},
        {"a radio that stops answering in the middle of a write", Write,
         [this] {
             // Watches each outgoing frame and silences the radio once a write (command 0x57) to
             // address 0x08F0 has gone out, so the failure lands partway through the write rather
             // than at the handshake.
             port.setOnOutput([this](const VirtualClockPort::SentFrame& f) {
                 if (f.bytes[0] == 0x57 && f.bytes[2] == 0x08 && f.bytes[3] == 0xF0) // alias 29
                     radio.setSilent(true);
             });
         },
         "Channel 30 (0x01E0): no answer from the radio in 2 attempts"},
        {"blank band limits", Write, [this] { radio.eraseBandLimits(); },
         "Band limits block (0x0CC0): the radio has no band programmed; nothing was written"},
        {"a port held by another program", Read,
         [this] {
             // An open failure of kind InUse on a named device; the expected line names that
             // device and has no stage or address prefix.
             port.setOpenFails(true, {.kind = PortError::Kind::InUse, .device = "/dev/ttyUSB0"});
         },
         "/dev/ttyUSB0 is held by another program: close that program and try again"},
    };
    // All cases share one fixture, so each iteration first undoes what an earlier case may have
    // staged: radio faults, the output hook and the port's open failure. Without this, a silent
    // radio or a failing open would leak into every later case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        radio.clearFaults();
        port.setOnOutput({});
        port.setOpenFails(false);
        c.stage();
        EXPECT_EQ(lineAfter(c.direction), c.line);
    }
}

TEST_F(FailureLine, AChannelWithoutRadioEncodingIsNamed) {
    // Channel 12 gets an RX frequency and the new-channel values, then its TX frequency is
    // blanked. The write must then stop with a line naming the channel, and nothing is sent to the
    // radio.
    plug.channels.setField(12, ChannelField::rxFrequency, "435.12500");
    plug.channels.applyNewChannelValues(12);
    plug.channels.setField(12, ChannelField::txFrequency, "");
    EXPECT_EQ(lineAfter(TransferDirection::Write),
              "Channel 12: its frequencies or tones cannot be written to the radio; nothing was "
              "written");
}

class FailureLineSingleHead : public FailureLine {
protected:
    // Single-head mode against the bench's default radio, which does not echo, stages the opposite
    // mismatch to the echo case above.
    FailureLineSingleHead() : FailureLine(CommMode::SingleHead) {}
};

TEST_F(FailureLineSingleHead, ADualHeadCableSaysWhatToChange) {
    EXPECT_EQ(lineAfter(TransferDirection::Read),
              "Handshake: single-head mode is set but the cable does not echo (a dual-head cable): "
              "set commode=13 in the [open] section of myini.ini, or leave out --single-head on "
              "the command line");
}

TEST(CancelText, SaysHowFarTheTransferGot) {
    // These default-built texts are the built-in set, whose strings are the Chinese ones checked
    // below. The English ones come from the pack loaded from the language directory.
    const UiTexts texts; // built-in
    const auto english = LanguagePack::load(KTR640_LANG_DIR, "english");
    ASSERT_TRUE(english);
    Codeplug plug;
    applyPackToCodeplug(*english, plug);
    const LinkFailure at57{.reason = LinkFailure::Reason::Cancelled, .channel = 57};
    EXPECT_EQ(cancelText(at57, TransferDirection::Read, plug.texts),
              "Cancelled after channel 57 of 128.");
    // A cancelled write adds a second line, because the radio is left holding a partly written
    // codeplug; a read adds nothing.
    EXPECT_EQ(cancelText(at57, TransferDirection::Write, plug.texts),
              "Cancelled after channel 57 of 128.\nThe radio now holds a partly written codeplug: "
              "write it again.");
    // With the channel left at its default, the text reports a cancel before any channel was
    // transferred.
    EXPECT_EQ(cancelText({.reason = LinkFailure::Reason::Cancelled}, TransferDirection::Write,
                         plug.texts),
              "Cancelled before the first channel.");
    EXPECT_EQ(cancelText(at57, TransferDirection::Read, texts),
              "已取消：传输到第 57 信道为止（共 128 个）。");
}

TEST(StageText, NamesTheChannelBeingTransferred) {
    const UiTexts texts;
    using Step = TransferStage::Step;
    EXPECT_EQ(stageText({Step::Channel, 57}, TransferDirection::Read, texts),
              "正在读取第 57 信道（共 128 个）");
    EXPECT_EQ(stageText({Step::Channel, 1}, TransferDirection::Write, texts),
              "正在写入第 1 信道（共 128 个）");
    // The Connecting step names no channel, so its number is not used.
    EXPECT_EQ(stageText({Step::Connecting, 0}, TransferDirection::Write, texts), "正在连接对讲机…");
}

} // namespace
} // namespace ktr::sim
