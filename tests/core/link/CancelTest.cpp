// Cancelling a running transfer: it stops after the exchange in progress, and the end command
// is always the last frame.
#include "TransferBench.h"
#include "core/link/Commands.h"
#include "core/link/LinkTexts.h"

#include <functional>

namespace ktr::sim {
namespace {

using Frame = VirtualClockPort::SentFrame;

// Cancels are raised from the port's output hook, so the request lands at an exact frame of a
// transfer run by TransferBench.
class Cancel : public TransferBench {
protected:
    // Asks the running transfer to stop as the frame for which `when` holds goes out.
    void cancelWhen(std::function<bool(const Frame&)> when) {
        // The hook runs for every frame sent. It asks for a cancel only while a transfer is
        // running and the frame matches.
        port.setOnOutput([this, when = std::move(when)](const Frame& frame) {
            if (running && when(frame))
                running->requestCancel();
        });
    }
    // This matches a frame whose first byte is the command and whose bytes 2 and 3 hold the
    // address high byte first. The size check keeps short frames from being read past their end.
    static std::function<bool(const Frame&)> at(std::uint8_t command, int address) {
        return [=](const Frame& f) {
            return f.bytes.size() > 4 && f.bytes[0] == command &&
                   (f.bytes[2] << 8 | f.bytes[3]) == address;
        };
    }
    // The channel is the number of the last channel handled in full before the cancel.
    LinkFailure cancelledAfter(int channel) const {
        return {.reason = LinkFailure::Reason::Cancelled, .channel = channel};
    }
};

TEST_F(Cancel, DuringTheHandshakeOnlyTheEndCommandFollows) {
    cancelWhen([](const Frame& f) { return f.bytes[0] == link::kHandshakeCommand; });
    EXPECT_FALSE(run(TransferDirection::Read));
    // Only the handshake and the end command go out. No channel is read and no "channels read"
    // signal is sent.
    EXPECT_EQ(sent(), (std::vector<std::string>{"02054B4F76617367", "64016F0A"}));
    EXPECT_EQ(failure, cancelledAfter(0));
    EXPECT_EQ(channelsReadSignals, 0);
    EXPECT_EQ(radio.endCommands(), 1);
}

TEST_F(Cancel, AtAChannelRecordTheReadStopsOnceThatRecordIsIn) {
    plug.channels.setField(59, ChannelField::rxFrequency, "430.00000");
    // The cancel is asked as the request for channel 58's record leaves. The record still arrives
    // and is counted in progress, but the failure reports 57, and 58's alias is never asked for.
    cancelWhen(at(link::kReadCommand, link::channelRecordAddress(58)));
    EXPECT_FALSE(run(TransferDirection::Read));

    EXPECT_EQ(failure, cancelledAfter(57));
    EXPECT_EQ(last(reads()), link::channelRecordAddress(58));
    EXPECT_EQ(count(reads(), link::aliasAddress(58)), 0);
    EXPECT_TRUE(lastFrameIsEnd());
    EXPECT_EQ(last(progress), 58) << "the record that came in is counted";
    EXPECT_EQ(channelsReadSignals, 1) << "the single-channel page shows what was read";
    EXPECT_EQ(field(64, ChannelField::alias), "") << "not read";
    // Channel 59 was set before the read, and the read stopped before it, so it keeps its value.
    EXPECT_EQ(field(59, ChannelField::rxFrequency), "430.00000") << "not read";
    EXPECT_FALSE(radio.inSession());
}

TEST_F(Cancel, DuringAWriteTheRadioKeepsWhatItAccepted) {
    // The alias of channel 57 is its last block, so the radio holds channels 1 to 57 complete.
    cancelWhen(at(link::kDataCommand, link::aliasAddress(57)));
    EXPECT_FALSE(run(TransferDirection::Write));
    EXPECT_EQ(failure, cancelledAfter(57));
    EXPECT_EQ(last(writes()), link::aliasAddress(57));
    EXPECT_EQ(radio.acceptedWrites().back(), link::aliasAddress(57));
    EXPECT_TRUE(lastFrameIsEnd());
    EXPECT_EQ(last(progress), 57);

    // In the radio-wide blocks, also while the radio answers busy.
    radio.stageBusy(1000, link::callListAddress(2));
    int busyAnswers = 0;
    cancelWhen([&](const Frame& f) {
        return at(link::kDataCommand, link::callListAddress(2))(f) && ++busyAnswers == 3;
    });
    EXPECT_FALSE(run(TransferDirection::Write));
    // All 128 channels were written before the cancel, so the failure names channel 128.
    EXPECT_EQ(failure, cancelledAfter(128));
    EXPECT_EQ(count(writes(), link::callListAddress(2)), 3);
    EXPECT_EQ(last(writes()), link::callListAddress(2));
    EXPECT_EQ(last(progress), 128 + 2 + 2) << "the block that was cut short is not counted";
    EXPECT_TRUE(lastFrameIsEnd());
}

// Every block was written and acknowledged before the read-back: the notice says the radio
// holds the whole codeplug, not a part of it.
TEST_F(Cancel, DuringVerifyingTheRadioHoldsTheWholeCodeplug) {
    useEnglish(plug);
    verify = true;
    cancelWhen(at(link::kReadCommand, link::aliasAddress(20)));
    EXPECT_FALSE(run(TransferDirection::Write));
    EXPECT_EQ(failure, (LinkFailure{.reason = LinkFailure::Reason::Cancelled,
                                    .stage = LinkFailure::Stage::Verifying,
                                    .channel = 128}));
    EXPECT_EQ(cancelText(failure, TransferDirection::Write, plug.texts),
              "Cancelled while verifying: the radio holds the whole codeplug as written, but it "
              "was not read back to the end.");
    // Every block sent was accepted, so the whole codeplug is in the radio even though verifying
    // stopped.
    EXPECT_EQ(radio.acceptedWrites().size(), writes().size());
    EXPECT_TRUE(lastFrameIsEnd());
}

TEST_F(Cancel, AfterTheLastBlockTheTransferHasSucceeded) {
    // The cancel is asked as the last read leaves. The transfer has nothing after it to stop, so
    // it reports success and full progress (138).
    cancelWhen(at(link::kReadCommand, link::kIdBlockAddress));
    EXPECT_TRUE(run(TransferDirection::Read));
    EXPECT_EQ(failure.reason, LinkFailure::Reason::None);
    EXPECT_EQ(last(progress), 138);
}

TEST_F(Cancel, TheStagesShowWhereTheTransferIs) {
    ASSERT_TRUE(run(TransferDirection::Read));
    using Step = TransferStage::Step;
    // Two opening stages, one stage for each of the 128 channels, then one stage for the
    // radio-wide blocks.
    ASSERT_EQ(stages.size(), 2u + 128u + 1u);
    EXPECT_EQ(stages[0], (TransferStage{Step::Connecting, 0}));
    EXPECT_EQ(stages[1], (TransferStage{Step::BandLimits, 0}));
    EXPECT_EQ(stages[2], (TransferStage{Step::Channel, 1}));
    EXPECT_EQ(stages[129], (TransferStage{Step::Channel, 128}));
    EXPECT_EQ(stages[130], (TransferStage{Step::RadioWide, 0}));
}

} // namespace
} // namespace ktr::sim
