#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace ktr {
class ReplyText;
}

namespace ktr::link {

// What a frame asks back: a read request its data block, anything else an acknowledge.
struct Expected {
    std::optional<int> address; // a read request: the block's address
    int count = 0;              // a read request: the bytes asked for

    static Expected data(int address, int count) { return {address, count}; }
    static Expected acknowledge() { return {}; }
};

// What one exchange brought back, judged against its request. A reply counts only as exactly
// one whole frame of the kind the request asks for; a data reply also needs the requested
// address and the length the request implies.
enum class ReplyVerdict {
    Data,        // one data frame with the address and length asked for, checksum correct
    Accepted,    // an acknowledge: one, or the same acknowledge repeated (the line then settles)
    Busy,        // one busy frame
    Refused,     // one frame without payload that neither accepts nor asks for a repeat
    Silent,      // nothing, or only the echo of the frame sent
    BadChecksum, // one whole frame whose checksum is wrong
    BadReply,    // anything else: another address or length, several frames, a frame cut short,
                 // bytes after a frame, or a frame that answers some other request
    Garbled,     // more bytes than any reply has
};

struct JudgedReply {
    ReplyVerdict verdict = ReplyVerdict::Silent;
    // Exactly one whole frame with a correct checksum came back and it answers this request,
    // so nothing more of this exchange is on its way; otherwise the line must settle before
    // the next frame.
    bool clean = false;
    std::vector<std::uint8_t> data{}; // Data: the data bytes, header and checksum taken off
};

JudgedReply judgeReply(const ReplyText& reply, const Expected& expected);

// The frames a received text holds one after the other, each cut by its own length byte
// (checksum included, not judged); nullopt when the text is empty or does not end exactly
// with a whole frame.
std::optional<std::vector<std::vector<std::uint8_t>>> splitFrames(std::string_view hex);

} // namespace ktr::link
