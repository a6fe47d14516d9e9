// The frame around every transfer: port re-open, handshake, mode confirm, end command,
// repeats and their bound, and the single-head cable's echo.
#include "TransferBench.h"

namespace ktr::sim {
namespace {

using TransferFrame = TransferBench;

// With no answer at all the handshake goes out six times before the end command; the 790 ms are
// 300 before the first frame, 70 per handshake and 70 for the end command.
TEST_F(TransferFrame, ASilentRadioGetsSixHandshakesThenTheEndCommand) {
    radio.setSilent(true);
    EXPECT_FALSE(run(TransferDirection::Read));

    std::vector<std::string> expected(6, "02054B4F76617367");
    expected.push_back("64016F0A");
    EXPECT_EQ(sent(), expected);
    EXPECT_EQ(port.nowMs(), 150 + 150 + 6 * 70 + 70);
    EXPECT_EQ(failure, (LinkFailure{.reason = LinkFailure::Reason::NoAnswer,
                                    .stage = LinkFailure::Stage::Handshake,
                                    .count = 6}));
    EXPECT_EQ(progress, std::vector<int>{0});
    EXPECT_EQ(channelsReadSignals, 0);
}

TEST_F(TransferFrame, APortThatCannotBeReopenedFailsWithoutSending) {
    port.setOpenFails(true);
    EXPECT_FALSE(run(TransferDirection::Write));
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(failure.reason, LinkFailure::Reason::PortNotOpened);
    // The same 300 ms pass before the failed open is noticed, and no frame goes out.
    EXPECT_EQ(port.nowMs(), 300);
}

TEST_F(TransferFrame, TheModeConfirmIsRepeatedWhileTheRadioIsBusy) {
    radio.stageBusy(3);
    EXPECT_TRUE(run(TransferDirection::Read));
    const auto frames = sent();
    // Three busy replies to the mode confirm make four of them, sent right after the handshake.
    EXPECT_EQ(std::count(frames.begin(), frames.end(), "060006"), 4);
    ASSERT_GE(frames.size(), 2u);
    EXPECT_EQ(frames[1], "060006");
}

TEST_F(TransferFrame, BusyRepliesAndBadChecksumsAreAskedAgainAtNoCostOfRetries) {
    radio.stageBusy(5, link::channelRecordAddress(3));
    EXPECT_TRUE(run(TransferDirection::Read));
    // Each busy reply or bad checksum costs one more request: five busy replies make six reads,
    // four bad checksums five, two busy writes three.
    EXPECT_EQ(count(reads(), link::channelRecordAddress(3)), 6);

    radio.stageBadChecksum(4, link::kSettingsAddress);
    EXPECT_TRUE(run(TransferDirection::Read));
    EXPECT_EQ(count(reads(), link::kSettingsAddress), 5);
    EXPECT_EQ(plug.settings.value(Setting::squelchLevel), 3);

    radio.stageBusy(2, link::aliasAddress(9));
    EXPECT_TRUE(run(TransferDirection::Write));
    EXPECT_EQ(count(writes(), link::aliasAddress(9)), 3);
}

TEST_F(TransferFrame, TheRepeatBoundFailsTheTransferAtOnce) {
    plug.channels.setField(9, ChannelField::alias, "KEEP");
    radio.stageBusy(1000, link::channelRecordAddress(8));
    EXPECT_FALSE(run(TransferDirection::Read));

    // The bound allows kMaxRepeats repeats after the first request and no second attempt; channel
    // 8's record at 0x0080 stays empty, and channel 9's alias keeps what the codeplug held.
    EXPECT_EQ(count(reads(), link::channelRecordAddress(8)), 1 + LinkTransfer::kMaxRepeats)
        << "no second attempt after the bound";
    EXPECT_EQ(failure, (LinkFailure{.reason = LinkFailure::Reason::Busy,
                                    .stage = LinkFailure::Stage::Block,
                                    .address = 0x0080,
                                    .count = LinkTransfer::kMaxRepeats}));
    EXPECT_EQ(last(reads()), link::channelRecordAddress(8));
    EXPECT_TRUE(lastFrameIsEnd());
    EXPECT_TRUE(plug.channels.isEmpty(8));
    EXPECT_EQ(field(9, ChannelField::alias), "KEEP");
    EXPECT_EQ(progressCount, 7);
    EXPECT_EQ(channelsReadSignals, 1);
}

TEST_F(TransferFrame, AWriteStaysBoundedAsWell) {
    radio.stageBadChecksum(1000, link::kBandLimitsAddress);
    EXPECT_FALSE(run(TransferDirection::Write));
    // The band limits are read before anything is written, so failing that read sends no write at
    // all.
    EXPECT_EQ(failure.reason, LinkFailure::Reason::BadChecksum);
    EXPECT_TRUE(writes().empty());

    radio.clearFaults();
    radio.stageBusy(1000, link::callListAddress(1));
    EXPECT_FALSE(run(TransferDirection::Write));
    // A busy call-list block stops the write there, and the end command still follows.
    EXPECT_EQ(last(writes()), link::callListAddress(1)) << "the rest of the group is not sent";
    EXPECT_TRUE(lastFrameIsEnd());
}

TEST_F(TransferFrame, RepeatsAreBoundedForTheWholeTransferToo) {
    // Just under the bound of each frame, at every block: without a bound for the whole
    // transfer this read took 18 minutes and then succeeded.
    radio.stageBusyEach(LinkTransfer::kMaxRepeats);
    EXPECT_FALSE(run(TransferDirection::Read));

    // Twenty blocks take 50 repeats each; the next is where the transfer gives up.
    EXPECT_EQ(failure, (LinkFailure{.reason = LinkFailure::Reason::TransferRepeatLimit,
                                    .stage = LinkFailure::Stage::Block,
                                    .address = link::aliasAddress(10),
                                    .count = LinkTransfer::kMaxTransferRepeats}));
    // Handshake and mode confirm, twenty blocks at one request and fifty repeats each, the request
    // where the transfer bound is reached, and the end command.
    EXPECT_EQ(sent().size(), 2u + 20u * 51u + 1u + 1u);
    EXPECT_EQ(last(reads()), link::aliasAddress(10));
    EXPECT_TRUE(lastFrameIsEnd());
    // 300 ms before the first frame, 70 ms for each of the handshake, mode confirm and end
    // command, and 80 ms for each of the 1021 block requests.
    EXPECT_EQ(port.nowMs(), 300 + 70 + 70 + 1021 * 80 + 70);

    radio.clearFaults();
    radio.stageBusyEach(3);
    EXPECT_TRUE(run(TransferDirection::Write)) << "a radio that is often busy still gets written";
}

class SingleHeadCable : public TransferBench {
protected:
    SingleHeadCable() : TransferBench(CommMode::SingleHead) { radio.setEcho(true); }
};

TEST_F(SingleHeadCable, TheEchoIsDroppedWhetherTheAnswerArrivesWholeOrByteByByte) {
    for (const std::size_t chunk : {std::size_t{0}, std::size_t{1}, std::size_t{5}}) {
        SCOPED_TRACE(chunk);
        // The same read and write must pass at each delivery chunk size; the channels are cleared
        // first so the checked fields come from this read.
        port.setDeliveryChunk(chunk);
        plug.channels.clearAllChannels();
        EXPECT_TRUE(run(TransferDirection::Read));
        EXPECT_EQ(field(2, ChannelField::rxTone), "67.0");
        EXPECT_EQ(field(64, ChannelField::alias), "A.B/C*");
        EXPECT_TRUE(run(TransferDirection::Write));
    }
}

TEST_F(SingleHeadCable, AnEchoWithoutAnswerIsABadReply) {
    radio.setSilent(true);
    port.setDeliveryChunk(1);
    EXPECT_FALSE(run(TransferDirection::Read));
    EXPECT_EQ(failure.reason, LinkFailure::Reason::NoAnswer)
        << "the cable works, the radio is silent";
    // The reply text still holds the end command's echo, eight hex digits long.
    EXPECT_EQ(replyText, "64016F0A") << "the echo alone stays";
    EXPECT_EQ(echoLength, 8);
}

TEST_F(TransferFrame, ADualHeadTransferDoesNotExpectAnEcho) {
    radio.setEcho(true);
    // An echo on the dual-head cable is its own failure reason.
    EXPECT_FALSE(run(TransferDirection::Read));
    EXPECT_EQ(failure.reason, LinkFailure::Reason::EchoInDualHead);
}

} // namespace
} // namespace ktr::sim
