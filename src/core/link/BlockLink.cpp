/*
 * Runs the frame-and-reply cycle of one programming connection. request() sends a frame through
 * exchange(), judges the reply, and then either returns an outcome or sends the same frame again.
 * Doubt is the state shared between calls: any reply that is not clean sets it, and the next
 * exchange that is allowed to settle first waits for a quiet line. start() resets both the doubt
 * and the repeat count that spans the whole connection, so it is called once for each connection.
 */
#include "core/link/BlockLink.h"

#include "core/link/Commands.h"
#include "core/link/MemoryMap.h"

#include <algorithm>

namespace ktr::link {

void BlockLink::start() {
    repeats_ = 0;
    doubt_ = Doubt::None;
}

const ReplyText& BlockLink::exchange(std::string_view pairs, int waitMs, bool settleFirst,
                                     int quietMs) {
    // Settling clears the doubt, so only the first frame after an unclean exchange waits.
    if (settleFirst && doubt_ != Doubt::None) {
        port_.settle(doubt_ == Doubt::AfterSilence ? kSettleAfterSilenceMs : kSettleAfterBytesMs,
                     kMaxSettleMs);
        doubt_ = Doubt::None;
    }
    ktr::exchange(port_, reply_, pairs, waitMs, fast_, quietMs);
    return reply_;
}

void BlockLink::doubt(bool silent) {
    // Doubt is ordered None < AfterBytes < AfterSilence, so once a silence has been noted, later
    // bytes cannot shorten the settle.
    doubt_ = std::max(doubt_, silent ? Doubt::AfterSilence : Doubt::AfterBytes);
}

BlockOutcome BlockLink::read(int address, int count, std::vector<std::uint8_t>& data,
                             const std::function<void()>& beforeRequest) {
    return request(readRequest(address, count), kBlockWaitMs, Expected::data(address, count),
                   beforeRequest, &data);
}

BlockOutcome BlockLink::write(int address, std::span<const std::uint8_t> data) {
    return acknowledged(writeCommand(address, data), kBlockWaitMs);
}

BlockOutcome BlockLink::acknowledged(std::string_view pairs, int waitMs) {
    return request(pairs, waitMs, Expected::acknowledge(), {}, nullptr);
}

BlockOutcome BlockLink::request(std::string_view pairs, int waitMs, const Expected& expected,
                                const std::function<void()>& beforeRequest,
                                std::vector<std::uint8_t>* data) {
    using Kind = BlockOutcome::Kind;
    for (int repeat = 0;; ++repeat) {
        if (stop_ && stop_())
            return {Kind::Stopped};
        if (beforeRequest)
            beforeRequest();
        // An expected reply with no address is an acknowledge, so it is taken only after
        // kQuietAfterAcknowledgeMs of quiet. A data reply passes 0.
        exchange(pairs, waitMs, true, expected.address ? 0 : kQuietAfterAcknowledgeMs);
        JudgedReply judged = judgeReply(reply_, expected);
        if (!judged.clean)
            doubt(judged.verdict == ReplyVerdict::Silent);
        switch (judged.verdict) {
        case ReplyVerdict::Data:
            if (data)
                *data = std::move(judged.data);
            return {Kind::Done, judged.verdict};
        case ReplyVerdict::Accepted:
            return {Kind::Done, judged.verdict};
        case ReplyVerdict::Refused:
        case ReplyVerdict::Garbled:
            return {Kind::Refused, judged.verdict};
        case ReplyVerdict::Silent:
            return {Kind::Silent, judged.verdict};
        case ReplyVerdict::Busy:
        case ReplyVerdict::BadChecksum:
        case ReplyVerdict::BadReply:
            break; // the same frame again
        }
        // repeat starts at 0, so a frame goes out at most 51 times: once, then 50 repeats. Each
        // repeat also uses one of the connection's kMaxConnectionRepeats.
        if (repeat >= kMaxRepeats)
            return {Kind::Exhausted, judged.verdict};
        if (repeats_ >= kMaxConnectionRepeats)
            return {Kind::RepeatLimit, judged.verdict};
        ++repeats_;
    }
}

} // namespace ktr::link
