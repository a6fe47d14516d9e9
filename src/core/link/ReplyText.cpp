/*
 * Gathers the bytes received during one exchange as hex text, capped at kMaxBytes. With a
 * single-head cable it drops the echo of the frame just sent. The caller calls expect before each
 * frame goes out and append from the receive handler. Readers then check hasAnswer and
 * isWholeFrame. exchange puts these steps in order: build, expect, write, wait.
 */
#include "core/link/ReplyText.h"

#include "core/link/Frame.h"

namespace ktr {
namespace {

constexpr std::size_t kHeaderDigits = 4;  // command and length
constexpr std::size_t kFrameOverhead = 3; // command, length and checksum bytes

} // namespace

void ReplyText::expect(std::string_view frameHex) {
    sent_ = frameHex;
    echoLength_ = static_cast<int>(frameHex.size());
    text_.clear();
    received_.clear();
    overflowed_ = false;
}

void ReplyText::append(std::span<const std::uint8_t> bytes) {
    if (overflowed_)
        return;
    // Room is counted from received_, echo included, at two digits per byte. With 250 bytes
    // already in, room is 6; a further 10 bytes keep 6 and set the overflow.
    const std::size_t room = kMaxBytes - received_.size() / 2;
    if (bytes.size() > room) {
        bytes = bytes.first(room);
        overflowed_ = true;
    }
    const std::string hex = bytesToHex(bytes);
    received_ += hex;
    text_ += hex;
    // The echo is cut only once the text runs past it, so at least one answer byte follows. With
    // an 8-digit echo, the first 8 digits go when the text reaches 10.
    if (mode_ == CommMode::SingleHead && echoLength_ != 0 &&
        text_.size() > static_cast<std::size_t>(echoLength_)) {
        text_.erase(0, static_cast<std::size_t>(echoLength_));
        echoLength_ = 0;
    }
}

bool ReplyText::hasAnswer() const {
    // With a single-head cable, text still holding the echo (or part of it) is no answer.
    const bool echoOnly = mode_ == CommMode::SingleHead && echoLength_ != 0 &&
                          std::string_view(sent_).starts_with(text_);
    return !text_.empty() && !echoOnly;
}

bool ReplyText::isWholeFrame() const {
    if (overflowed_ || text_.size() < kHeaderDigits)
        return false;
    // A dual-head line keeps its echo, so text equal to the sent frame is not an answer.
    if (mode_ == CommMode::SingleHead ? echoLength_ != 0 : text_ == sent_)
        return false;
    const auto length = hexToBytes(std::string_view(text_).substr(2, 2));
    // The length byte is digits 2 and 3; "060006" has length 0 and is whole at exactly 2 * 3 = 6
    // digits.
    return length && text_.size() == 2 * (kFrameOverhead + length->front());
}

std::string_view exchange(LinkPort& port, ReplyText& reply, std::string_view pairs, int waitMs,
                          bool fast, int quietMs) {
    // Every composed string is built by this program from valid digit pairs.
    const auto frame = buildFrame(pairs).value();
    // The reply is reset before the write, so no byte of the answer can arrive ahead of the
    // clearing.
    reply.expect(bytesToHex(frame));
    port.writeFrame(frame);
    if (fast)
        port.waitForReply(
            waitMs, [&reply] { return reply.isWholeFrame(); }, quietMs);
    else
        port.wait(waitMs);
    return reply.text();
}

} // namespace ktr
