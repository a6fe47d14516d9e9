#pragma once

#include "core/link/CommMode.h"
#include "core/link/LinkPort.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace ktr {

// The reply text of one exchange: every received byte as two upper-case hex digits. With a
// single-head cable the echo of the frame just sent is dropped as soon as at least one byte
// of the answer follows it.
class ReplyText {
public:
    // No reply of the radio comes near this, echo included: more is noise on the line, kept
    // no further and taken as a garbled reply.
    static constexpr std::size_t kMaxBytes = 256;

    explicit ReplyText(CommMode mode) : mode_(mode) {}

    // A frame (hex digits, checksum included) went out: the reply starts empty and its echo
    // is what a single-head cable sends back first.
    void expect(std::string_view frameHex);
    // The receive handler.
    void append(std::span<const std::uint8_t> bytes);

    // What the procedures compare: the reply without the echo.
    const std::string& text() const { return text_; }
    // Every byte as it arrived, echo included.
    const std::string& received() const { return received_; }
    const std::string& sentFrame() const { return sent_; }
    int echoLength() const { return echoLength_; }
    // Something came back besides the echo of the frame sent.
    bool hasAnswer() const;
    // More than kMaxBytes arrived: the reply is garbled, whatever it begins with.
    bool overflowed() const { return overflowed_; }

    // The reply is one whole frame, as its length byte announces it, and not the echo of the
    // frame sent (which a dual-head line may carry too); with a single-head cable, the echo
    // has been dropped.
    bool isWholeFrame() const;

private:
    CommMode mode_;
    std::string text_;
    std::string received_;
    std::string sent_;
    int echoLength_ = 0;
    bool overflowed_ = false;
};

// The exchange of one frame: builds it from digit pairs, clears the reply, writes it in one
// piece and waits waitMs milliseconds; in fast mode the wait ends as soon as the reply is a
// whole frame (and the line has been quiet for quietMs after it). Returns the reply text.
std::string_view exchange(LinkPort& port, ReplyText& reply, std::string_view pairs, int waitMs,
                          bool fast, int quietMs = 0);

} // namespace ktr
