// The chaos soak: many transfers over a line that makes every kind of fault at random (late,
// lost, doubled and corrupted replies, noise, busy), in every mode and with both cables. Each
// transfer either succeeds with exactly the right data or fails with a message; none reports
// success with data that differs from the radio's memory.
#include "FaultyTransfer.h"
#include "core/link/LinkTexts.h"

#include <cstdio>
#include <gtest/gtest.h>

namespace ktr::sim {
namespace {

// Per mode: 1000 transfers over the four cases of each timing.
constexpr int kTransfers = 250;
// Faults per 1000 bytes the radio sends: the rate the fast link is to shrug off, and a
// harsher one.
constexpr double kRates[] = {1.0, 4.0};
constexpr int kLateBy[] = {100, 150, 200};

struct Tally {
    int succeeded = 0;
    int failedWithMessage = 0;
    int failedSilently = 0; // failed, but without a line to say why
    int silentlyWrong = 0;  // reported success, but the data differ
    int faults = 0;
    std::string firstWrong;
    int total() const { return succeeded + failedWithMessage + failedSilently + silentlyWrong; }
};

class LinkSoak : public testing::TestWithParam<LinkMode> {};

TEST_P(LinkSoak, NoTransferReportsSuccessWithWrongData) {
    const LinkMode base = GetParam();
    Tally tallies[std::size(kRates)];
    for (int i = 0; i < kTransfers; ++i) {
        const auto seed = static_cast<std::uint32_t>(i + 1);
        const std::size_t rate = static_cast<std::size_t>(i) % std::size(kRates);
        LinkMode setup = base;
        setup.verify = base.direction == TransferDirection::Write && i % 4 == 3;
        LineFaults faults(FaultRates::spread(kRates[rate], kLateBy[i % std::size(kLateBy)]), seed);
        const FaultyTransfer transfer(setup, faults);

        Tally& tally = tallies[rate];
        tally.faults += faults.madeInAll();
        if (transfer.ok && transfer.exact) {
            ++tally.succeeded;
        } else if (transfer.ok) {
            ++tally.silentlyWrong;
            if (tally.firstWrong.empty())
                tally.firstWrong = "seed " + std::to_string(seed);
        } else if (failureLine(transfer.failure, transfer.plug.texts).empty()) {
            ++tally.failedSilently;
        } else {
            ++tally.failedWithMessage;
        }
    }
    for (std::size_t r = 0; r < std::size(kRates); ++r) {
        const Tally& t = tallies[r];
        std::printf("%-30s %.0f/1000 bytes: %3d transfers, %4d faults: %3d succeeded (%.1f %%), "
                    "%3d failed with a message, %d silently wrong\n",
                    describe(base).c_str(), kRates[r], t.total(), t.faults, t.succeeded,
                    100.0 * t.succeeded / t.total(), t.failedWithMessage, t.silentlyWrong);
        EXPECT_EQ(t.silentlyWrong, 0) << t.firstWrong;
        EXPECT_EQ(t.failedSilently, 0);
        EXPECT_GT(t.faults, 0) << "the line made faults";
    }
    // One fault per 1000 bytes is shrugged off.
    const Tally& gentle = tallies[0];
    EXPECT_GE(gentle.succeeded * 100, gentle.total() * 95);
}

std::string name(const testing::TestParamInfo<LinkMode>& info) {
    std::string text = describe(info.param);
    std::replace(text.begin(), text.end(), ' ', '_');
    std::replace(text.begin(), text.end(), '-', '_');
    return text;
}

INSTANTIATE_TEST_SUITE_P(
    EveryMode, LinkSoak,
    testing::Values(LinkMode{false, CommMode::DualHead, TransferDirection::Read},
                    LinkMode{false, CommMode::DualHead, TransferDirection::Write},
                    LinkMode{false, CommMode::SingleHead, TransferDirection::Read},
                    LinkMode{false, CommMode::SingleHead, TransferDirection::Write},
                    LinkMode{true, CommMode::DualHead, TransferDirection::Read},
                    LinkMode{true, CommMode::DualHead, TransferDirection::Write},
                    LinkMode{true, CommMode::SingleHead, TransferDirection::Read},
                    LinkMode{true, CommMode::SingleHead, TransferDirection::Write}),
    name);

} // namespace
} // namespace ktr::sim
