// Verify after write against the virtual radio: a clean radio verifies, a radio that stores one
// byte wrongly or holds a value otherwise than the program shows it is named by channel and
// field (or setting, or byte), and the read-back never touches the codeplug.
#include "TransferBench.h"
#include "core/link/LinkTexts.h"
#include "core/model/CodeplugState.h"

#include <functional>

namespace ktr::sim {
namespace {

using F = ChannelField;
using Reason = LinkFailure::Reason;

class VerifyAfterWrite : public TransferBench {
protected:
    VerifyAfterWrite() {
        useEnglish(plug);
        plug.settings.resetToNew();
        plug.channels.setField(12, F::rxFrequency, "435.12500");
        plug.channels.applyNewChannelValues(12);
        plug.channels.setField(12, F::alias, "REPEAT");
        verify = true;
    }
    std::vector<std::string> mismatchTexts() const {
        std::vector<std::string> texts;
        for (const auto& m : failure.mismatches)
            texts.push_back(link::mismatchText(m, plug.texts));
        return texts;
    }
};

TEST_F(VerifyAfterWrite, ACleanRadioVerifiesByReadingBackEveryWrittenBlock) {
    const CodeplugState before = CodeplugState::of(plug);
    ASSERT_TRUE(run(TransferDirection::Write)) << failureLine(failure, plug.texts);
    EXPECT_TRUE(verified);

    // The band check, then every written block read back in the order it was written.
    std::vector<int> expected{link::kBandLimitsAddress};
    const std::vector<int> written = writes();
    expected.insert(expected.end(), written.begin(), written.end());
    EXPECT_EQ(reads(), expected);
    EXPECT_TRUE(lastFrameIsEnd());
    const auto frames = sent();
    EXPECT_EQ(std::count(frames.begin(), frames.end(), "64016F0A"), 1) << "one end command";

    const int maximum = LinkTransfer::progressMaximum(TransferDirection::Write, true);
    EXPECT_EQ(progress.back(), maximum);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_EQ(stages.back(), (TransferStage{TransferStage::Step::Verifying, 0}));
    EXPECT_EQ(CodeplugState::of(plug), before) << "the read-back went into the codeplug";

    verify = false;
    ASSERT_TRUE(run(TransferDirection::Write));
    EXPECT_FALSE(verified);
    EXPECT_EQ(reads(), std::vector<int>{link::kBandLimitsAddress}) << "verify is off";
}

TEST_F(VerifyAfterWrite, AByteStoredWronglyIsNamedAsTheUserKnowsIt) {
    struct Case {
        int address;
        std::string first; // the first mismatch named
    };
    const Case cases[] = {
        // 435.12500 is 43 51 25 00 in bytes 4-7 (receive: 0-3); one bit of a byte flips.
        {link::channelRecordAddress(12) + 6,
         "channel 12 TX Freq: in the program 435.12500, in the radio 435.12400"},
        {link::channelRecordAddress(12) + 3,
         "channel 12 RX Freq: in the program 435.12500, in the radio 435.12506"},
        // An empty channel is all FF: the stored FE makes a frequency out of nothing.
        {link::channelRecordAddress(40),
         "channel 40 RX Freq: in the program (empty), in the radio "},
        {link::aliasAddress(12), "channel 12 Alias: in the program REPEAT, in the radio "},
        {link::kSettingsAddress + 3, "setting Squelch Level: in the program "},
        // Bytes no setting or field reads are named by their block.
        {link::clearedAreaAddress(0) + 5,
         "Cleared area block 1 (0x0D00) byte 5: sent FF, radio holds FE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        radio.corruptAt(c.address);
        const CodeplugState before = CodeplugState::of(plug);
        EXPECT_FALSE(run(TransferDirection::Write));
        EXPECT_FALSE(verified);
        EXPECT_EQ(failure.reason, Reason::VerifyMismatch);
        ASSERT_FALSE(failure.mismatches.empty());
        EXPECT_EQ(failure.count, static_cast<int>(failure.mismatches.size()));
        const std::string first = mismatchTexts().front();
        EXPECT_EQ(first.substr(0, c.first.size()), c.first) << first;
        EXPECT_NE(failureLine(failure, plug.texts).find(first), std::string::npos);
        EXPECT_TRUE(lastFrameIsEnd());
        EXPECT_EQ(CodeplugState::of(plug), before);
    }
}

// What the radio cannot store is dropped before the bytes are sent, so the bytes read back are
// the bytes sent; the values they read as are not what the user sees, and verify says so.
TEST_F(VerifyAfterWrite, AValueTheRadioDoesNotHoldAsShownFailsTheWrite) {
    const struct {
        std::function<void()> edit;
        std::string named;
    } cases[] = {
        {[&] { plug.channels.setField(5, F::alias, "A#B"); },
         "channel 5 Alias: in the program A#B, in the radio AB"},
        {[&] { plug.channels.setField(12, F::alias, "中继台"); },
         "channel 12 Alias: in the program 中继台, in the radio (empty)"},
        {[&] { plug.settings.setValue(Setting::dtmfDigitTime, 105); },
         "setting Digit Duration [ms]: in the program 105, in the radio 100"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.named);
        const CodeplugState before = CodeplugState::of(plug);
        c.edit();
        EXPECT_FALSE(run(TransferDirection::Write));
        EXPECT_EQ(failure.reason, Reason::VerifyMismatch);
        EXPECT_EQ(mismatchTexts(), std::vector<std::string>{c.named});
        EXPECT_TRUE(lastFrameIsEnd());
        before.restoreInto(plug);
    }
    ASSERT_TRUE(run(TransferDirection::Write)) << failureLine(failure, plug.texts);
    EXPECT_TRUE(verified);
}

TEST_F(VerifyAfterWrite, AReadBackTheRadioRefusesFailsTheWrite) {
    radio.ignoreBlock(link::aliasAddress(7), VirtualRadio::Access::Read);
    EXPECT_FALSE(run(TransferDirection::Write));
    EXPECT_FALSE(verified);
    EXPECT_EQ(failure.reason, Reason::NoAnswer);
    EXPECT_EQ(failure.address, link::aliasAddress(7));
    EXPECT_EQ(radio.acceptedWrites().size(), writes().size()) << "the write itself was complete";
    EXPECT_TRUE(lastFrameIsEnd());
}

} // namespace
} // namespace ktr::sim
