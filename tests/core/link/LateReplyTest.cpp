// A radio that answers one frame late, and busy at a later block, in every mode: a transfer
// ends with exactly the radio's memory in the codeplug (read) or the codeplug in the radio
// (write); a reply for an earlier frame is never taken for a later one.
#include "FaultyTransfer.h"
#include "core/link/Frame.h"
#include "core/link/LinkTexts.h"

#include <gtest/gtest.h>

namespace ktr::sim {
namespace {

using Bytes = std::vector<std::uint8_t>;

std::vector<LinkMode> everyMode() {
    std::vector<LinkMode> modes;
    for (const bool fast : {false, true})
        for (const CommMode cable : {CommMode::DualHead, CommMode::SingleHead}) {
            modes.push_back({fast, cable, TransferDirection::Read});
            modes.push_back({fast, cable, TransferDirection::Write});
            modes.push_back({fast, cable, TransferDirection::Write, true});
        }
    return modes;
}

TEST(LateReply, OneFrameLateThenBusyLaterRecoversWithTheRadiosOwnDataInEveryMode) {
    const struct {
        int late;
        int busy;
    } places[] = {
        {link::channelRecordAddress(3), link::channelRecordAddress(40)},
        {link::callListAddress(1), link::callListAddress(3)},
        {link::aliasAddress(5), link::kSettingsAddress},
    };
    for (const LinkMode& setup : everyMode()) {
        for (const auto& place : places) {
            for (const int lateBy : {120, 160}) {
                SCOPED_TRACE(describe(setup) + ", late at " + std::to_string(place.late) + " by " +
                             std::to_string(lateBy));
                LineFaults faults({.lateByMs = lateBy}, 1);
                faults.lateAt(place.late);
                faults.busyAt(place.busy);
                const FaultyTransfer transfer(setup, faults);
                EXPECT_TRUE(transfer.ok) << failureLine(transfer.failure, transfer.plug.texts);
                EXPECT_TRUE(transfer.exact);
                EXPECT_EQ(transfer.verified, setup.verify);
                EXPECT_EQ(transfer.requests(place.late), 2) << "asked again after the line settled";
                EXPECT_EQ(transfer.requests(place.busy), 2);
            }
        }
    }
}

// Later than the line is given to settle: the stale reply arrives while another block is asked
// for, and is not taken for it.
TEST(LateReply, AStaleDataReplyIsNeverTakenForAnotherBlock) {
    for (const bool fast : {false, true}) {
        SCOPED_TRACE(fast);
        LineFaults faults({.lateByMs = 700}, 1);
        faults.lateAt(link::channelRecordAddress(3));
        const FaultyTransfer transfer({.fast = fast}, faults);
        EXPECT_TRUE(transfer.ok) << failureLine(transfer.failure, transfer.plug.texts);
        EXPECT_TRUE(transfer.exact);
    }
}

// The settle wait costs nothing on a clean line and comes only after a fault: the first
// request after the late one waits until the line has been quiet long enough.
TEST(LateReply, TheLineSettlesBeforeTheNextFrame) {
    LineFaults faults({.lateByMs = 150}, 1);
    faults.lateAt(link::channelRecordAddress(3));
    const FaultyTransfer transfer({}, faults);
    ASSERT_TRUE(transfer.ok);
    const auto& frames = transfer.port.sentFrames();
    const Bytes late = buildFrame(link::readRequest(link::channelRecordAddress(3), 16)).value();
    const auto first =
        std::find_if(frames.begin(), frames.end(), [&](const auto& f) { return f.bytes == late; });
    ASSERT_NE(first, frames.end());
    // Silence for the 80 ms wait, the reply at 170 ms, then 250 ms of quiet after it.
    EXPECT_EQ((first + 1)->bytes, late);
    EXPECT_EQ((first + 1)->atMs - first->atMs, kReplyDelayMs + 150 + 250);
    EXPECT_EQ((first + 2)->atMs - (first + 1)->atMs, 80) << "a clean reply: no settling";
}

} // namespace
} // namespace ktr::sim
