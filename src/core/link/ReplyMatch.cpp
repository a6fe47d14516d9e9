#include "core/link/ReplyMatch.h"

#include "core/link/Commands.h"
#include "core/link/Frame.h"
#include "core/link/ReplyText.h"

#include <algorithm>

namespace ktr::link {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::size_t kFrameOverhead = 3; // command, length and checksum
constexpr std::size_t kAddressedHeader = 4;

bool checksumOk(const Bytes& frame) {
    return xorChecksum(std::span(frame).first(frame.size() - 1)) == frame.back();
}

bool isAcknowledge(const Bytes& frame) {
    return frame == Bytes{kAckCommand, 0x00, kAckCommand};
}

JudgedReply judgeFrame(const Bytes& frame, const Expected& expected) {
    JudgedReply judged;
    // Acknowledge, busy and refusals carry no payload (and no address).
    const bool bare = frame[1] == 0;
    if (bare && frame[0] == kBusyCommand) {
        judged.verdict = ReplyVerdict::Busy;
    } else if (expected.address) {
        const bool asked = frame[0] == kDataCommand &&
                           frame[1] == static_cast<std::uint8_t>(expected.count + 2) &&
                           (frame[2] << 8 | frame[3]) == *expected.address;
        if (asked) {
            judged.verdict = ReplyVerdict::Data;
            judged.data.assign(frame.begin() + kAddressedHeader,
                               frame.begin() + kAddressedHeader + expected.count);
        } else {
            judged.verdict = bare ? ReplyVerdict::Refused : ReplyVerdict::BadReply;
        }
    } else if (bare) {
        judged.verdict = frame[0] == kAckCommand ? ReplyVerdict::Accepted : ReplyVerdict::Refused;
    } else {
        judged.verdict = ReplyVerdict::BadReply;
    }
    // A frame that answers some other request is late or doubled: its own reply, or this
    // one's, may still be on its way.
    judged.clean = judged.verdict != ReplyVerdict::BadReply;
    return judged;
}

} // namespace

std::optional<std::vector<Bytes>> splitFrames(std::string_view hex) {
    const auto bytes = hexToBytes(hex);
    if (!bytes || bytes->empty())
        return std::nullopt;
    std::vector<Bytes> frames;
    for (std::size_t at = 0; at < bytes->size();) {
        if (bytes->size() - at < kFrameOverhead)
            return std::nullopt;
        const std::size_t size = kFrameOverhead + (*bytes)[at + 1];
        if (bytes->size() - at < size)
            return std::nullopt;
        const auto begin = bytes->begin() + static_cast<std::ptrdiff_t>(at);
        frames.emplace_back(begin, begin + static_cast<std::ptrdiff_t>(size));
        at += size;
    }
    return frames;
}

JudgedReply judgeReply(const ReplyText& reply, const Expected& expected) {
    if (reply.overflowed())
        return {.verdict = ReplyVerdict::Garbled};
    if (!reply.hasAnswer())
        return {.verdict = ReplyVerdict::Silent};
    const auto frames = splitFrames(reply.text());
    if (!frames)
        return {.verdict = ReplyVerdict::BadReply};
    if (frames->size() > 1) {
        // "06 00 06 06 00 06" is a doubled acknowledge, not a refusal: the radio took the
        // frame. Anything else twice is no answer to this one request.
        const bool doubledAcknowledge =
            !expected.address && std::all_of(frames->begin(), frames->end(), isAcknowledge);
        return {.verdict = doubledAcknowledge ? ReplyVerdict::Accepted : ReplyVerdict::BadReply};
    }
    if (!checksumOk(frames->front()))
        return {.verdict = ReplyVerdict::BadChecksum};
    return judgeFrame(frames->front(), expected);
}

} // namespace ktr::link
