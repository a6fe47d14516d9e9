// Keeping the radio's programming before a write: the radio is read in the write's own
// connection (one handshake, one end command), kept, and only then written; a read that fails
// writes nothing. And the comparison with the radio: what a write would change, exactly what a
// read after that write shows changed.
#include "TransferBench.h"
#include "core/exchange/RadioCompare.h"
#include "core/link/LinkTexts.h"
#include "core/link/StartChannel.h"
#include "sim/CleanTransfer.h"

namespace ktr::sim {
namespace {

using F = ChannelField;
using Reason = LinkFailure::Reason;

constexpr std::string_view kHandshake = "02054B4F76617367";
constexpr std::string_view kEnd = "64016F0A";

class KeepRadio : public TransferBench {
protected:
    KeepRadio() {
        useEnglish(plug);
        radio.image() = factoryImage();
        // The window holds a read of the radio, edited: the write changes channel 2 and more.
        readInto(plug);
        plug.channels.setField(2, F::txTone, "88.5");
        plug.channels.setField(9, F::rxFrequency, "433.50000");
        plug.channels.applyNewChannelValues(9);
        plug.channels.setField(9, F::alias, "NEW");
        plug.settings.setValue(Setting::squelchLevel, 8);
        keeper = [this](const Codeplug&) -> std::optional<std::string> {
            ++keeps;
            framesWhenKept = port.sentFrames().size();
            return keepFails;
        };
    }

    // A read of the radio as it is now into target (a copy of the window's codeplug), on a
    // radio and a port of its own, so the frame log stays the test's.
    void readInto(Codeplug& target) {
        VirtualRadio copy(radio.image());
        VirtualClockPort copyPort(copy);
        ASSERT_TRUE(
            LinkTransfer(copyPort, target, CommMode::DualHead).run(TransferDirection::Read));
    }
    CodeplugState readNow() {
        Codeplug read;
        copyCodeplug(plug, read);
        readInto(read);
        return CodeplugState::of(read);
    }
    int count(std::string_view frame) const {
        const auto frames = sent();
        return static_cast<int>(std::count(frames.begin(), frames.end(), frame));
    }

public:
    int keeps = 0;
    std::size_t framesWhenKept = 0;
    std::optional<std::string> keepFails;
    using TransferBench::radio;
};

TEST_F(KeepRadio, TheRadioIsReadAndKeptInTheWritesConnectionBeforeAnythingIsWritten) {
    const CodeplugState before = readNow();
    const VirtualRadio::Image imageBefore = radio.image();
    startChannel = link::findStartChannel(plug.channels, plug.settings);

    ASSERT_TRUE(run(TransferDirection::Write)) << failureLine(failure, plug.texts);
    ASSERT_TRUE(kept);
    EXPECT_EQ(*kept, before) << "the backup is what a read of the radio gave before the write";
    EXPECT_EQ(keeps, 1);
    EXPECT_EQ(radio.image(), cleanWrite(plug, imageBefore, startChannel)) << "then the write";

    // One connection: one handshake, one end command, the whole read before the first write.
    EXPECT_EQ(count(kHandshake), 1);
    EXPECT_EQ(count(kEnd), 1);
    EXPECT_EQ(radio.endCommands(), 1);
    EXPECT_TRUE(lastFrameIsEnd());
    const auto frames = port.sentFrames();
    const auto firstWrite = std::find_if(frames.begin(), frames.end(),
                                         [](const auto& f) { return f.bytes[0] == 0x57; });
    ASSERT_NE(firstWrite, frames.end());
    EXPECT_EQ(static_cast<std::size_t>(firstWrite - frames.begin()) > framesWhenKept, true)
        << "kept before the write's band check and its first block";
    const std::vector<int> readFirst = reads();
    EXPECT_EQ(readFirst.size(), 1u + 2 * 128 + 10 + 1) << "a whole read, then the write's check";
    EXPECT_EQ(readFirst.back(), link::kBandLimitsAddress);

    // After the read part, the frames a write without the box sends, byte for byte.
    const std::vector<std::string> withKeep = sent();
    const std::vector<std::string> readPart(withKeep.begin(),
                                            withKeep.begin() + static_cast<long>(framesWhenKept));
    radio.image() = imageBefore;
    keeper = {};
    ASSERT_TRUE(run(TransferDirection::Write));
    EXPECT_FALSE(kept);
    std::vector<std::string> expected(readPart);
    const std::vector<std::string> plain = sent();
    expected.insert(expected.end(), plain.begin() + 2, plain.end()); // after handshake, confirm
    EXPECT_EQ(withKeep, expected);

    // The gauge runs once through the read and once through the write.
    keeper = [](const Codeplug&) { return std::optional<std::string>(); };
    radio.image() = imageBefore;
    ASSERT_TRUE(run(TransferDirection::Write));
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_EQ(progress.back(),
              LinkTransfer::progressMaximum(TransferDirection::Write, false, true));
    EXPECT_EQ(progress.back(), 138 + 148);
    EXPECT_NE(std::find(stages.begin(), stages.end(),
                        TransferStage{TransferStage::Step::Channel, 128, true}),
              stages.end());
    EXPECT_EQ(
        stageText({TransferStage::Step::Channel, 7, true}, TransferDirection::Write, plug.texts),
        "Keeping the radio's programming: reading channel 7 of 128");
}

TEST_F(KeepRadio, AReadOrABackupThatFailsWritesNothingAndSaysWhy) {
    struct Case {
        const char* name;
        std::function<void(KeepRadio&)> stage;
        Reason reason;
        std::string line;
    };
    const Case cases[] = {
        {"channel record unanswered",
         [](KeepRadio& t) {
             t.radio.ignoreBlock(link::channelRecordAddress(50), VirtualRadio::Access::Read);
         },
         Reason::NoAnswer,
         "The radio's programming could not be read before the write, so nothing was written: "
         "Channel 50 (0x0320): no answer from the radio in 2 attempts"},
        {"settings refused",
         [](KeepRadio& t) {
             t.radio.refuseBlock(link::kSettingsAddress, VirtualRadio::Access::Read);
         },
         Reason::Refused, "The radio's programming could not be read before the write"},
        {"backup not saved", [](KeepRadio& t) { t.keepFails = "disk full"; }, Reason::RadioNotKept,
         "The radio's programming could not be read before the write, so nothing was written: "
         "the backup of the radio's programming could not be saved: disk full"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        radio.image() = factoryImage();
        radio.clearFaults();
        keepFails.reset();
        c.stage(*this);
        const VirtualRadio::Image imageBefore = radio.image();

        EXPECT_FALSE(run(TransferDirection::Write));
        EXPECT_EQ(failure.reason, c.reason);
        EXPECT_TRUE(failure.beforeWrite);
        EXPECT_TRUE(writes().empty()) << "nothing written";
        EXPECT_TRUE(radio.acceptedWrites().empty());
        EXPECT_EQ(radio.image(), imageBefore);
        EXPECT_FALSE(kept);
        EXPECT_EQ(count(kEnd), 1);
        EXPECT_TRUE(lastFrameIsEnd());
        EXPECT_EQ(failureLine(failure, plug.texts).rfind(c.line, 0), 0u)
            << failureLine(failure, plug.texts);
    }
}

TEST_F(KeepRadio, ACancelWhileReadingWritesNothing) {
    keeper = [](const Codeplug&) { return std::optional<std::string>(); };
    port.setOnOutput([this](const VirtualClockPort::SentFrame& frame) {
        if (frame.hex().starts_with("520303") && running) // channel 48's record
            running->requestCancel();
    });
    EXPECT_FALSE(run(TransferDirection::Write));
    EXPECT_EQ(failure.reason, Reason::Cancelled);
    EXPECT_TRUE(writes().empty());
    EXPECT_TRUE(lastFrameIsEnd());
    EXPECT_EQ(cancelText(failure, TransferDirection::Write, plug.texts),
              "Cancelled while the radio's programming was read before the write: nothing was "
              "written.");
}

// Compare: what a write would change, named as the pages name it; nothing is sent but reads,
// and what it names is exactly what a read after the write finds changed.
TEST_F(KeepRadio, CompareNamesWhatAWriteWouldChangeAndChangesNothing) {
    plug.channels.setField(2, F::alias, "ab"); // the radio stores no lower case
    const CodeplugState window = CodeplugState::of(plug);
    const VirtualRadio::Image imageBefore = radio.image();
    Codeplug read;
    copyCodeplug(plug, read);
    readInto(read);
    EXPECT_EQ(CodeplugState::of(plug), window) << "the window's codeplug is untouched";
    EXPECT_EQ(radio.image(), imageBefore);

    startChannel = link::findStartChannel(plug.channels, plug.settings);
    const std::vector<std::string> lines = writeChanges(read, plug, startChannel, plug.texts);
    const std::vector<std::string> expected = {
        "channel 2 TX CTC/DCS: in the radio 67.0, after the write 88.5",
        "channel 2 Alias: in the radio RPT-1, after the write (empty)",
        "setting Squelch Level: in the radio 3, after the write 8",
    };
    for (const std::string& line : expected)
        EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
    EXPECT_NE(
        std::find_if(lines.begin(), lines.end(),
                     [](const std::string& l) { return l.starts_with("channel 9 RX Freq:"); }),
        lines.end());

    // The write itself, then a read: exactly the differences compare named.
    keeper = {};
    ASSERT_TRUE(run(TransferDirection::Write));
    Codeplug after;
    copyCodeplug(plug, after);
    readInto(after);
    EXPECT_EQ(readChanges(read, after, plug.texts), lines);
    EXPECT_TRUE(writeChanges(after, plug, startChannel, plug.texts).empty())
        << "after the write a compare finds nothing";
}

} // namespace
} // namespace ktr::sim
