// The reply text of an exchange: the single-head cable's echo, when a reply is a whole frame
// (what the fast link waits for), and the cap on what a wait may collect.
#include "core/link/ReplyText.h"

#include "FailurePrint.h"
#include "ScriptedPort.h"
#include "core/link/LinkTransfer.h"
#include "core/model/Codeplug.h"

#include <gtest/gtest.h>

namespace ktr {
namespace {

// Hex digit pairs to bytes; value() takes for granted that every literal in these tests parses.
std::vector<std::uint8_t> bytes(std::string_view hex) {
    return hexToBytes(hex).value();
}

constexpr std::string_view kReadRequest = "520300101051"; // channel 1, checksum included
// The write frame of the worked new channel at 0x0010, 21 bytes: command 57, length 12 (eighteen:
// two address bytes and sixteen data bytes), address, data and the checksum D9.
constexpr std::string_view kRecord = "57120010435125004351250002820281FFFFFF70D9";

// A frame is whole only when the bytes past any echo add up to exactly what the length byte
// announces: a header alone, a record short of its checksum and a record with one byte more all
// fail, while pieces that add up to one frame pass.
TEST(ReplyText, AWholeFrameIsWhatItsLengthByteAnnounces) {
    const struct {
        const char* name;
        CommMode mode;
        std::string_view sent;
        std::vector<std::string_view> arrivals;
        bool whole;
    } cases[] = {
        {"acknowledge", CommMode::DualHead, kReadRequest, {"060006"}, true},
        {"busy, in two pieces", CommMode::DualHead, kReadRequest, {"09", "0009"}, true},
        {"a data reply short of its checksum",
         CommMode::DualHead,
         kReadRequest,
         {kRecord.substr(0, kRecord.size() - 2)},
         false},
        {"a data reply", CommMode::DualHead, kReadRequest, {kRecord}, true},
        {"a data reply and one byte more",
         CommMode::DualHead,
         kReadRequest,
         {kRecord, "00"},
         false},
        {"a header alone", CommMode::DualHead, kReadRequest, {"06"}, false},
        {"the echo of the frame sent is no reply", CommMode::DualHead, "060006", {"060006"}, false},
        {"single-head: the echo alone", CommMode::SingleHead, kReadRequest, {kReadRequest}, false},
        {"single-head: the echo and the reply",
         CommMode::SingleHead,
         kReadRequest,
         {kReadRequest, kRecord},
         true},
        {"single-head: the mode confirm's echo and the acknowledge",
         CommMode::SingleHead,
         "060006",
         {"060006060006"},
         true},
        {"single-head: a reply without echo loses its head",
         CommMode::SingleHead,
         kReadRequest,
         {kRecord},
         false},
    };
    // Each case starts a fresh ReplyText; expect() comes first because it names the frame whose
    // echo single-head mode drops, and the arrivals are appended in order to model a reply split
    // across reads.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ReplyText reply(c.mode);
        reply.expect(c.sent);
        for (const std::string_view arrival : c.arrivals)
            reply.append(bytes(arrival));
        EXPECT_EQ(reply.isWholeFrame(), c.whole);
    }
}

TEST(ReplyText, AnAnswerIsAnythingButTheEcho) {
    ReplyText single(CommMode::SingleHead);
    single.expect(kReadRequest);
    EXPECT_FALSE(single.hasAnswer());
    single.append(bytes(kReadRequest.substr(0, 4)));
    EXPECT_FALSE(single.hasAnswer()) << "part of the echo";
    single.append(bytes(kReadRequest.substr(4)));
    EXPECT_FALSE(single.hasAnswer()) << "the whole echo";
    single.append(bytes("15"));
    EXPECT_TRUE(single.hasAnswer());
    // text() leaves out the echo while received() keeps every byte, both as hex digits.
    EXPECT_EQ(single.text(), "15");
    EXPECT_EQ(single.received(), std::string(kReadRequest) + "15");

    ReplyText dual(CommMode::DualHead);
    dual.expect(kReadRequest);
    // With the dual-head cable nothing is taken as an echo, so the first byte already counts as an
    // answer.
    dual.append(bytes("150015"));
    EXPECT_TRUE(dual.hasAnswer());
}

TEST(ReplyText, AStreamLongerThanAnyReplyIsCappedAndGarbled) {
    ReplyText reply(CommMode::DualHead);
    reply.expect(kReadRequest);
    // One MiB of 0x57, the command byte that opens a data reply, appended four times: 4 MiB, far
    // past the cap.
    const std::vector<std::uint8_t> noise(1 << 20, 0x57);
    for (int i = 0; i < 4; ++i)
        reply.append(noise);
    EXPECT_TRUE(reply.overflowed());
    // received() is hex, two digits per byte, so exactly kMaxBytes bytes were kept.
    EXPECT_EQ(reply.received().size(), 2 * ReplyText::kMaxBytes);
    EXPECT_LE(reply.text().size(), 2 * ReplyText::kMaxBytes);
    EXPECT_FALSE(reply.isWholeFrame());

    // expect() opens the next exchange and clears both the overflow flag and the collected text.
    reply.expect(kReadRequest);
    EXPECT_FALSE(reply.overflowed()) << "the next exchange starts afresh";
    EXPECT_TRUE(reply.text().empty());
}

// A data reply far longer than any block, with a correct checksum over all of it: without a
// cap it was taken as the block's data.
TEST(ReplyText, AnOverlongDataReplyIsAGarbledReply) {
    // Header 57 12 0C C0 padded with 0x47 to 4096 bytes, then the XOR checksum of all of them
    // appended, so the checksum check passes and only the length cap can reject the reply.
    std::vector<std::uint8_t> overlong{0x57, 0x12, 0x0C, 0xC0};
    overlong.resize(4096, 0x47);
    overlong.push_back(xorChecksum(overlong));
    // Replies to the handshake, the mode confirm and the first block request; later frames, the
    // end command among them, get no reply.
    ScriptedPort port({bytes("060676656C64616E14"), bytes("060006"), overlong});
    Codeplug plug;
    LinkTransfer transfer(port, plug, CommMode::DualHead);
    EXPECT_FALSE(transfer.run(TransferDirection::Read));
    EXPECT_EQ(transfer.failure(), (LinkFailure{.reason = LinkFailure::Reason::Garbled,
                                               .stage = LinkFailure::Stage::Block,
                                               .address = 0x0CC0,
                                               .count = 1}));
    EXPECT_EQ(port.sent.back(), "64016F0A");
}

} // namespace
} // namespace ktr
