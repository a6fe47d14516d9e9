// Every reply judged against the request it answers: only exactly one frame of the kind asked
// for counts, with the requested address and length for a data reply, and the checksum over
// that one frame.
#include "core/link/ReplyMatch.h"

#include "core/link/Frame.h"
#include "core/link/ReplyText.h"

#include <gtest/gtest.h>

namespace ktr::link {
namespace {

using Verdict = ReplyVerdict;

constexpr std::string_view kRecordRequest = "520300101051"; // channel 1, checksum included
constexpr std::string_view kRecord = "57120010435125004351250002820281FFFFFF70D9";
constexpr std::string_view kRecord2 = "5712002040000000400000000000000000FFFF7015";
constexpr std::string_view kAliasOfRecordAddress = "570A0010100A010F0F0FFFFF59";
constexpr std::string_view kWriteCommand = "570A0810100A010F0F0FFFFF51";

// Builds a frame from hex pairs with its checksum added and returns it as hex. The result is taken
// with value(), so the input must form a valid frame.
std::string withChecksum(std::string_view pairs) {
    return bytesToHex(buildFrame(pairs).value());
}

// clean marks a reply that was exactly one frame fitting the request. A doubled acknowledge is
// still accepted, but it is not clean.
struct Case {
    const char* name;
    Expected expected;
    std::string reply; // hex, as it arrived after the echo
    Verdict verdict;
    bool clean;
};

// Each case feeds one reply after the expected echo and checks the verdict. Anything beyond one
// whole matching frame counts as a bad reply rather than data: a second frame, a stray byte or a
// short frame.
TEST(ReplyMatch, OnlyOneWholeFrameOfTheKindAskedForCounts) {
    const Expected record = Expected::data(0x0010, 16);
    const Expected ack = Expected::acknowledge();
    const std::string twoFrames = std::string(kRecord) + std::string(kRecord2);
    const Case cases[] = {
        {"the record asked for", record, std::string(kRecord), Verdict::Data, true},
        {"another channel's record", record, std::string(kRecord2), Verdict::BadReply, false},
        {"eight bytes where sixteen were asked", record, std::string(kAliasOfRecordAddress),
         Verdict::BadReply, false},
        {"the record twice", record, std::string(kRecord) + std::string(kRecord), Verdict::BadReply,
         false},
        // Each frame's checksum is right, so one over the whole text is right as well.
        {"two valid frames stuck together", Expected::data(0x0020, 16), twoFrames,
         Verdict::BadReply, false},
        {"a byte after the record", record, std::string(kRecord) + "00", Verdict::BadReply, false},
        {"a record cut short", record, std::string(kRecord.substr(0, 30)), Verdict::BadReply,
         false},
        {"noise before the record", record, "A3" + std::string(kRecord), Verdict::BadReply, false},
        {"a wrong checksum", record, std::string(kRecord.substr(0, 40)) + "D8",
         Verdict::BadChecksum, false},
        {"busy", record, "090009", Verdict::Busy, true},
        {"a refusal", record, "150015", Verdict::Refused, true},
        {"an acknowledge never answers a read", record, "060006", Verdict::Refused, true},
        {"a handshake reply, late", record, "060676656C64616E14", Verdict::BadReply, false},
        {"nothing", record, "", Verdict::Silent, false},
        {"an acknowledge", ack, "060006", Verdict::Accepted, true},
        {"the acknowledge doubled", ack, "060006060006", Verdict::Accepted, false},
        {"an acknowledge and busy", ack, "060006090009", Verdict::BadReply, false},
        {"busy to a write", ack, "090009", Verdict::Busy, true},
        {"a refused write", ack, "150015", Verdict::Refused, true},
        {"a data reply in a write's wait", ack, std::string(kRecord), Verdict::BadReply, false},
        {"half an acknowledge", ack, "0600", Verdict::BadReply, false},
        {"a busy frame with a wrong checksum", ack, "090008", Verdict::BadChecksum, false},
        {"no acknowledge", ack, "", Verdict::Silent, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh reply text for each case keeps bytes from the previous case out of the
        // judgement.
        ReplyText reply(CommMode::DualHead);
        // An acknowledge expectation has no address, so it is paired with the write command, while
        // a data expectation is paired with the record request.
        reply.expect(c.expected.address ? kRecordRequest : kWriteCommand);
        reply.append(hexToBytes(c.reply).value());
        const JudgedReply judged = judgeReply(reply, c.expected);
        EXPECT_EQ(judged.verdict, c.verdict);
        EXPECT_EQ(judged.clean, c.clean);
        // Only a data verdict carries bytes: the 16 that were asked for, which are the 32 hex
        // digits after the record frame's first four bytes.
        if (c.verdict == Verdict::Data) {
            EXPECT_EQ(bytesToHex(judged.data), kRecord.substr(8, 32));
        }
    }
}

// On a single-head cable the request first comes back as an echo. The echo alone is judged as
// silence, and the record appended after it is judged as data.
TEST(ReplyMatch, TheEchoOfASingleHeadCableIsNoReply) {
    const Expected record = Expected::data(0x0010, 16);
    ReplyText reply(CommMode::SingleHead);
    reply.expect(kRecordRequest);
    reply.append(hexToBytes(kRecordRequest).value());
    EXPECT_EQ(judgeReply(reply, record).verdict, Verdict::Silent);
    reply.append(hexToBytes(kRecord).value());
    EXPECT_EQ(judgeReply(reply, record).verdict, Verdict::Data);

    // The mode confirm's acknowledge is byte for byte its echo.
    reply.expect(withChecksum("0600"));
    reply.append(hexToBytes("060006060006").value());
    const JudgedReply confirmed = judgeReply(reply, Expected::acknowledge());
    EXPECT_EQ(confirmed.verdict, Verdict::Accepted);
    EXPECT_TRUE(confirmed.clean);
}

// One byte past kMaxBytes makes the stream garbled, whatever its content.
TEST(ReplyMatch, AStreamLongerThanAnyReplyIsGarbled) {
    ReplyText reply(CommMode::DualHead);
    reply.expect(kRecordRequest);
    reply.append(std::vector<std::uint8_t>(ReplyText::kMaxBytes + 1, 0x57));
    EXPECT_EQ(judgeReply(reply, Expected::data(0x0010, 16)).verdict, Verdict::Garbled);
}

TEST(ReplyMatch, FramesAreCutByTheirLengthBytes) {
    EXPECT_EQ(splitFrames("060006090009"),
              (std::vector<std::vector<std::uint8_t>>{{0x06, 0x00, 0x06}, {0x09, 0x00, 0x09}}));
    // An empty stream, a frame cut short, and a whole frame followed by part of another all fail
    // to split.
    EXPECT_FALSE(splitFrames(""));
    EXPECT_FALSE(splitFrames("0600"));
    EXPECT_FALSE(splitFrames("06000609"));
}

} // namespace
} // namespace ktr::link
