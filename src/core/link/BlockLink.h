#pragma once

#include "core/link/CommMode.h"
#include "core/link/LinkPort.h"
#include "core/link/ReplyMatch.h"
#include "core/link/ReplyText.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

namespace ktr::link {

// How the exchanges for one block (or the mode confirm) ended.
struct BlockOutcome {
    enum class Kind {
        Done,        // the data arrived (read), or the radio acknowledged (write, mode confirm)
        Refused,     // the radio refused, or flooded the line (last: Refused or Garbled)
        Silent,      // nothing came back
        Exhausted,   // no usable reply through kMaxRepeats repeats (last: why it was repeated)
        RepeatLimit, // the connection has used up its repeats
        Stopped,     // nothing was sent: the transfer is stopping
    };
    Kind kind = Kind::Done;
    ReplyVerdict last = ReplyVerdict::Silent;
};

// The line to the radio for one programming connection: it sends a frame, judges the reply
// against the request and keeps the line clean. After any exchange that did not end with
// exactly one clean reply, it waits until the line has been quiet for a while and discards
// what arrives before the next frame goes out, so a reply to an earlier frame is never taken
// for a later one (an acknowledge carries no address). Busy replies, bad checksums and
// replies that do not answer the request are asked again within bounds; an acknowledge in
// doubt means the write is sent again, which is harmless.
class BlockLink {
public:
    // Repeats of one frame after busy replies, bad checksums and bad replies.
    static constexpr int kMaxRepeats = 50;
    // Repeats of the whole connection: a radio busy just under the bound at every block would
    // otherwise hold one read for twenty minutes. 1000 repeats of an 80 ms exchange add at
    // most 80 seconds, and leave a radio busy a few times at every block room.
    static constexpr int kMaxConnectionRepeats = 1000;
    // Quiet that settles the line: after bytes that were not one clean reply, longer than any
    // pause within a reply; after silence, long enough for a reply to come late and go.
    static constexpr int kSettleAfterBytesMs = 50;
    static constexpr int kSettleAfterSilenceMs = 250;
    // A line that never falls quiet is given up on after this long; what follows is garbled.
    static constexpr int kMaxSettleMs = 2000;
    // The fast link takes an acknowledge once the line has been quiet this long after it (a
    // few byte times at 9600 baud): one the radio sent twice, back to back, is then seen as
    // such, and never taken for the next frame's. A data reply needs no such wait: it names
    // its block.
    static constexpr int kQuietAfterAcknowledgeMs = 4;

    BlockLink(LinkPort& port, CommMode mode) : port_(port), reply_(mode) {}
    BlockLink(const BlockLink&) = delete;
    BlockLink& operator=(const BlockLink&) = delete;

    // Fast link: a reply is taken as soon as it is a whole frame; each wait stays the bound.
    void setFast(bool fast) { fast_ = fast; }
    // Asked before every frame of a block: true stops the block before anything is sent.
    void setStopCheck(std::function<bool()> stop) { stop_ = std::move(stop); }
    // A new connection: repeats are counted afresh and the line is taken as clean.
    void start();

    // Where the port's receiver puts what arrives.
    ReplyText& reply() { return reply_; }
    const ReplyText& reply() const { return reply_; }

    // One frame from its digit pairs and the wait for its reply. The line settles first when
    // an exchange before left it in doubt, unless settleFirst is false: a handshake sent again
    // gets the same reply as the one before, and the end command's reply is not examined.
    // quietMs: see exchange() in ReplyText.h.
    const ReplyText& exchange(std::string_view pairs, int waitMs, bool settleFirst = true,
                              int quietMs = 0);
    // The line must settle before the next frame (silent: nothing came back, so a reply may
    // still be on its way).
    void doubt(bool silent);

    // A block read: data gets the count bytes at address. beforeRequest runs before every
    // request, repeats included.
    BlockOutcome read(int address, int count, std::vector<std::uint8_t>& data,
                      const std::function<void()>& beforeRequest = {});
    // A block written; Done once the radio acknowledged it.
    BlockOutcome write(int address, std::span<const std::uint8_t> data);
    // Any frame the radio answers with an acknowledge (write command, mode confirm).
    BlockOutcome acknowledged(std::string_view pairs, int waitMs);

private:
    enum class Doubt { None, AfterBytes, AfterSilence };

    BlockOutcome request(std::string_view pairs, int waitMs, const Expected& expected,
                         const std::function<void()>& beforeRequest,
                         std::vector<std::uint8_t>* data);

    LinkPort& port_;
    ReplyText reply_;
    bool fast_ = false;
    std::function<bool()> stop_;
    Doubt doubt_ = Doubt::None;
    int repeats_ = 0; // of the whole connection
};

} // namespace ktr::link
