// The faults ktr640-sim and the virtual clock port put on the line: drawn from a seed, at their
// rates, a busy reply without the radio acting, the fixed ones once.
#include "sim/LineFaults.h"

#include "core/link/Commands.h"
#include "core/link/Frame.h"
#include "core/link/MemoryMap.h"
#include "sim/FactoryImage.h"
#include "sim/VirtualRadio.h"

#include <gtest/gtest.h>

namespace ktr::sim {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Unwraps the built frame at once, so every pair string passed here must form a valid frame or the
// test aborts.
Bytes frame(const std::string& pairs) {
    return buildFrame(pairs).value();
}

// The handshake must come before the mode confirm; until both are answered the radio stays silent,
// so every later request depends on this order.
void openSession(VirtualRadio& radio) {
    radio.answer(frame(std::string(link::kHandshakeRequest)));
    radio.answer(frame(std::string(link::kModeConfirm)));
}

// The pieces a thousand read requests come back as.
std::vector<std::vector<AnswerPiece>> readMany(LineFaults& faults) {
    // A fresh radio for each run means that only the state inside the faults object can make two
    // runs differ.
    VirtualRadio radio;
    openSession(radio);
    std::vector<std::vector<AnswerPiece>> answers;
    // The addresses cycle through channel records 1 to 128, so i = 130 asks for record 3.
    for (int i = 0; i < 1000; ++i)
        answers.push_back(faults.answer(
            frame(link::readRequest(link::channelRecordAddress(1 + i % 128), 16)), radio));
    return answers;
}

// Seeds 7 and 7 must give identical pieces and seed 8 different ones, while the rates stay the
// same.
TEST(LineFaults, TheSameSeedMakesTheSameFaultsAtTheirRates) {
    LineFaults first(FaultRates::spread(6), 7);
    LineFaults again(FaultRates::spread(6), 7);
    LineFaults other(FaultRates::spread(6), 8);
    const auto answers = readMany(first);
    EXPECT_EQ(readMany(again), answers);
    EXPECT_NE(readMany(other), answers);

    // 1000 replies of 21 bytes at 6 faults per 1000 bytes: about 126 faults, 21 of each kind.
    EXPECT_GT(first.madeInAll(), 90);
    // The bounds sit around the expected 126 (1000 × 21 × 6 / 1000), wide enough that the drawn
    // count for seed 7 lands inside.
    EXPECT_LT(first.madeInAll(), 160);
    // About 21 of each kind are expected, so more than 5 shows that none of the six kinds is
    // starved.
    for (const FaultKind kind : {FaultKind::Late, FaultKind::Lost, FaultKind::Doubled,
                                 FaultKind::Corrupted, FaultKind::Noise, FaultKind::Busy})
        EXPECT_GT(first.made(kind), 5) << static_cast<int>(kind);
}

// Each case sets one rate to 1000 and leaves the rest at zero, so that kind must strike this one
// reply and be counted exactly once.
TEST(LineFaults, EachKindLooksAsOnALine) {
    VirtualRadio radio;
    openSession(radio);
    // The clean reply is taken from the same radio before any faults, as the reference each fault
    // is compared with.
    const Bytes request = frame(link::readRequest(0x0010, 16));
    const Bytes reply = radio.answer(request);
    const struct {
        FaultKind kind;
        FaultRates rates;
    } cases[] = {
        {FaultKind::Late, {.late = 1000, .lateByMs = 120}},
        {FaultKind::Lost, {.lost = 1000}},
        {FaultKind::Doubled, {.doubled = 1000}},
        {FaultKind::Corrupted, {.corrupted = 1000}},
        {FaultKind::Noise, {.noise = 1000}},
        {FaultKind::Busy, {.busy = 1000}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        // A new faults object per case starts every count at zero.
        LineFaults faults(c.rates, 1);
        const auto pieces = faults.answer(request, radio);
        EXPECT_EQ(faults.made(c.kind), 1);
        switch (c.kind) {
        case FaultKind::Late:
            EXPECT_EQ(pieces, (std::vector<AnswerPiece>{{120, reply}}));
            break;
        case FaultKind::Lost:
            EXPECT_TRUE(pieces.empty());
            break;
        case FaultKind::Doubled:
            EXPECT_EQ(pieces, (std::vector<AnswerPiece>{{0, reply}, {0, reply}}));
            break;
        // A corrupted reply keeps its length and differs from the clean one in exactly one byte.
        case FaultKind::Corrupted: {
            ASSERT_EQ(pieces.size(), 1u);
            ASSERT_EQ(pieces[0].bytes.size(), reply.size());
            int changed = 0;
            for (std::size_t i = 0; i < reply.size(); ++i)
                changed += pieces[0].bytes[i] != reply[i];
            EXPECT_EQ(changed, 1);
            break;
        }
        // Noise delivers the clean reply first, then a non-empty burst of extra bytes between 1
        // and 60 ms later.
        case FaultKind::Noise:
            ASSERT_EQ(pieces.size(), 2u);
            EXPECT_EQ(pieces[0], (AnswerPiece{0, reply}));
            EXPECT_GT(pieces[1].delayMs, 0);
            EXPECT_LE(pieces[1].delayMs, 60);
            EXPECT_FALSE(pieces[1].bytes.empty());
            break;
        case FaultKind::Busy:
            // Busy replaces the radio's answer with the three bytes 09 00 09.
            EXPECT_EQ(pieces, (std::vector<AnswerPiece>{{0, {0x09, 0x00, 0x09}}}));
            break;
        }
    }
}

TEST(LineFaults, ABusyReplyLeavesTheWriteUndoneAndFixedFaultsComeOnce) {
    VirtualRadio radio;
    openSession(radio);
    // With empty rates nothing is drawn, so only the fixed faults set below can appear.
    LineFaults faults({}, 1);
    const int at = link::aliasAddress(3);
    // Both fixed faults sit on the same address, and the test expects busy to strike first and
    // late on the following request.
    faults.busyAt(at);
    faults.lateAt(at);
    const Bytes write = frame(link::writeCommand(at, Bytes{1, 2, 3, 4, 5, 6, 0xFF, 0xFF}));
    // Snapshot of the target bytes, used to prove that the busy reply stored nothing.
    const Bytes before = radio.bytesAt(at, 8);
    EXPECT_EQ(faults.answer(write, radio), (std::vector<AnswerPiece>{{0, {0x09, 0x00, 0x09}}}));
    EXPECT_EQ(radio.bytesAt(at, 8), before) << "busy: not stored";
    // On the second request the write goes through and its 06 00 06 acknowledgement is delayed by
    // 150 ms.
    EXPECT_EQ(faults.answer(write, radio), (std::vector<AnswerPiece>{{150, {0x06, 0x00, 0x06}}}));
    EXPECT_EQ(radio.bytesAt(at, 8), (Bytes{1, 2, 3, 4, 5, 6, 0xFF, 0xFF}));
    // The third request comes back clean and immediate, because each fixed fault is used up after
    // striking once.
    EXPECT_EQ(faults.answer(write, radio), (std::vector<AnswerPiece>{{0, {0x06, 0x00, 0x06}}}));
    EXPECT_EQ(faults.madeInAll(), 0) << "fixed faults are not drawn";
}

} // namespace
} // namespace ktr::sim
