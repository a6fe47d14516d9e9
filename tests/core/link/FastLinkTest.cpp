// The fast link takes a reply as soon as it is a whole frame: the frames on the wire are the
// same as with the standard timing, in the same order; only the waiting is shorter.
#include "TransferBench.h"
#include "core/link/Frame.h"

#include <functional>

namespace ktr::sim {
namespace {

// Reply latency on the virtual port. It is much shorter than the standard 70 and 80 ms waits, so
// any time saved by the fast mode shows clearly in the totals.
constexpr int kReplyDelayMs = 5;

class FastLink : public TransferBench {
protected:
    explicit FastLink(CommMode mode = CommMode::DualHead) : TransferBench(mode) {
        port.setReplyDelay(kReplyDelayMs);
    }

    // Everything compared between a standard and a fast run: the outcome, the sent frames in hex,
    // the send times, and the failure.
    struct Outcome {
        bool ok = false;
        std::vector<std::string> frames;
        // Holds one entry per sent frame, relative to the run's start, plus one final entry for
        // the end of the wait after the end command.
        std::vector<long long> times; // when each frame went out
        LinkFailure failure;
    };

    // One transfer with the standard timing and one in fast mode, each from the same staging.
    std::pair<Outcome, Outcome> both(TransferDirection direction,
                                     const std::function<void()>& stage = {}) {
        // The standard run always goes first. Each run clears the radio's faults and calls stage
        // again, so both runs start from the same faults.
        return {once(direction, false, stage), once(direction, true, stage)};
    }

private:
    // Runs one transfer and records its outcome. It sets the radio's echo from the fixture's flag
    // on every run, so subclasses and tests only need to set echo once.
    Outcome once(TransferDirection direction, bool fastMode, const std::function<void()>& stage) {
        radio.clearFaults();
        radio.setEcho(echo);
        if (stage)
            stage();
        // Fast mode is a bench setting read by run, so it must be set before the transfer starts.
        fast = fastMode;
        const long long start = port.nowMs();
        Outcome outcome;
        outcome.ok = run(direction);
        outcome.frames = sent();
        for (const auto& frame : port.sentFrames())
            outcome.times.push_back(frame.atMs - start);
        outcome.times.push_back(port.nowMs() - start); // the end of the end command's wait
        outcome.failure = failure;
        return outcome;
    }

protected:
    bool echo = false;
};

TEST_F(FastLink, AFullReadAndWriteSendTheSameFramesAndWaitOnlyForTheReplies) {
    for (const auto direction : {TransferDirection::Read, TransferDirection::Write}) {
        SCOPED_TRACE(static_cast<int>(direction));
        const auto [standard, quick] = both(direction);
        ASSERT_TRUE(standard.ok);
        ASSERT_TRUE(quick.ok);
        EXPECT_EQ(quick.frames, standard.frames);

        // Port re-open, then each exchange lasts as long as its reply takes; only the mode
        // confirm waits its whole 70 ms, since its acknowledge is byte for byte its echo.
        const auto exchanges = static_cast<long long>(quick.frames.size());
        // Worked example: if there are 10 exchanges, fast mode takes 300 + 70 + 9 × 5 = 415 ms.
        // The standard timing waits 70 ms for three frames and 80 ms for the rest, giving 300 +
        // 210 + 7 × 80 = 1070 ms.
        EXPECT_EQ(quick.times.back(), 300 + 70 + (exchanges - 1) * kReplyDelayMs);
        EXPECT_EQ(standard.times.back(),
                  300 + 3 * 70 + (exchanges - 3) * 80); // handshake, confirm, end: 70 ms
        // The progress gauge still reaches its full maximum even though fast mode takes less time.
        EXPECT_EQ(progress.back(), LinkTransfer::progressMaximum(direction));
    }
}

TEST_F(FastLink, BusyRepliesBadChecksumsAndSplitRepliesGoTheSameWay) {
    const struct {
        const char* name;
        TransferDirection direction;
        std::function<void()> stage;
    } cases[] = {
        {"busy", TransferDirection::Read,
         [this] { radio.stageBusy(5, link::channelRecordAddress(3)); }},
        {"busy mode confirm", TransferDirection::Write, [this] { radio.stageBusy(2); }},
        {"bad checksums", TransferDirection::Read,
         [this] { radio.stageBadChecksum(4, link::kSettingsAddress); }},
        {"busy past the bound", TransferDirection::Write,
         [this] { radio.stageBusy(1000, link::aliasAddress(7)); }},
        {"replies byte by byte", TransferDirection::Read, [this] { port.setDeliveryChunk(1); }},
        {"replies in pieces of five", TransferDirection::Write,
         [this] { port.setDeliveryChunk(5); }},
        {"a refused record", TransferDirection::Write,
         [this] { radio.refuseBlock(link::channelRecordAddress(9), VirtualRadio::Access::Write); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto [standard, quick] = both(c.direction, c.stage);
        EXPECT_EQ(quick.ok, standard.ok);
        EXPECT_EQ(quick.frames, standard.frames);
        EXPECT_EQ(quick.failure, standard.failure);
        // Every case must be strictly faster in fast mode, failing cases included. Only the time
        // differs: the frames sent and the failure are the same in both runs.
        EXPECT_LT(quick.times.back(), standard.times.back());
        // once does not reset the port's delivery chunking, so it is put back to whole replies
        // before the next case.
        port.setDeliveryChunk(0);
    }
}

TEST_F(FastLink, AReplyThatNeverCompletesGetsTheStandardWait) {
    // The first reply to channel 5's record is cut short, so it never becomes a whole frame. Fast
    // mode cannot accept it early and must fall back to the full 80 ms wait before asking again.
    const int cut = link::channelRecordAddress(5);
    const auto [standard, quick] =
        both(TransferDirection::Read, [&] { radio.stageCutReply(1, cut); });
    ASSERT_TRUE(quick.ok);
    EXPECT_EQ(quick.frames, standard.frames);
    // Builds the hex form of the 16-byte read request for that address, with its checksum, so it
    // can be found in the frame log.
    const std::string request = bytesToHex(buildFrame(link::readRequest(cut, 16)).value());
    const auto first = std::find(quick.frames.begin(), quick.frames.end(), request);
    ASSERT_NE(first, quick.frames.end());
    const auto i = static_cast<std::size_t>(first - quick.frames.begin());
    EXPECT_EQ(quick.frames[i + 1], request) << "the cut reply is asked for again";
    EXPECT_EQ(quick.times[i + 1] - quick.times[i], 80) << "the cut reply waited 80 ms";
    // The repeated request is answered normally, so it waits only the radio's latency.
    EXPECT_EQ(quick.times[i + 2] - quick.times[i + 1], kReplyDelayMs);
}

class FastSingleHead : public FastLink {
protected:
    // A single-head cable echoes every frame, so the radio is set to echo for every run in this
    // fixture.
    FastSingleHead() : FastLink(CommMode::SingleHead) { echo = true; }
};

TEST_F(FastSingleHead, TheEchoIsDroppedBeforeTheReplyCounts) {
    // Tests whole replies (0), single bytes and pieces of seven. Pieces of seven make the echo and
    // the reply arrive split across boundaries that do not line up with either frame.
    for (const std::size_t chunk : {std::size_t{0}, std::size_t{1}, std::size_t{7}}) {
        for (const auto direction : {TransferDirection::Read, TransferDirection::Write}) {
            SCOPED_TRACE(chunk);
            port.setDeliveryChunk(chunk);
            const auto [standard, quick] = both(direction);
            EXPECT_TRUE(quick.ok);
            EXPECT_EQ(quick.frames, standard.frames);
            // Channel 64's alias must come out of each read as this value. This checks the data
            // that was read, not only the frames that were sent.
            EXPECT_EQ(field(64, ChannelField::alias), "A.B/C*");
        }
    }
    port.setDeliveryChunk(0);
    // With a silent radio, only the echo comes back. Fast mode must not mistake it for a reply, so
    // it has to wait exactly as long as the standard timing.
    const auto [standard, quick] = both(TransferDirection::Read, [this] { radio.setSilent(true); });
    EXPECT_EQ(quick.frames, standard.frames) << "an echo alone is no reply";
    EXPECT_EQ(quick.times.back(), standard.times.back());
}

TEST_F(FastLink, AnEchoOnADualHeadLineIsNoReply) {
    // The radio echoes on a line set to dual-head. Both timings must reject the transfer with the
    // same failure, which names the echo as the reason.
    echo = true;
    const auto [standard, quick] = both(TransferDirection::Read);
    EXPECT_FALSE(quick.ok);
    EXPECT_EQ(quick.frames, standard.frames);
    EXPECT_EQ(quick.failure, standard.failure);
    EXPECT_EQ(quick.failure.reason, LinkFailure::Reason::EchoInDualHead);
}

} // namespace
} // namespace ktr::sim
