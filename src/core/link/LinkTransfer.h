#pragma once

#include "link/CommMode.h"
#include "link/LinkPort.h"
#include "util/Signal.h"

#include <optional>
#include <string>

namespace ktr {

struct Codeplug;

enum class TransferDirection { Read = 1, Write = 2 };

// One read or write of the radio: port re-open, handshake, mode confirm, the procedure and
// the end command. Decoded values go into the codeplug as they arrive.
class LinkTransfer {
public:
    // Repeats after busy replies and bad checksums are bounded; past the bound the block
    // fails like a refusal and the transfer reports the link failure.
    static constexpr int kMaxRepeats = 50;

    LinkTransfer(LinkPort& port, Codeplug& codeplug, CommMode mode);

    static int progressMaximum(TransferDirection d) { return d == TransferDirection::Read ? 138 : 148; }

    // The start channel written as byte 0 of the settings block (nullopt: FF). The dialog
    // computes it when it is shown.
    void setStartChannel(std::optional<int> channel) { startChannel_ = channel; }

    // Runs the whole transfer frame; returns transferOk.
    bool run(TransferDirection direction);

    bool transferOk() const { return transferOk_; }
    int retriesLeft() const { return retriesLeft_; }
    int progressCount() const { return progressCount_; }
    const std::string& replyText() const { return replyText_; }
    int echoLength() const { return echoLength_; }

    // progressCount after every counted step (and the maximum when the gauge is filled).
    Signal<int> progress;
    // After the channel loop of a read (the single-channel page reloads).
    Signal<> channelsRead;

private:
    LinkPort& port_;
    Codeplug& codeplug_;
    CommMode mode_;
    std::optional<int> startChannel_;
    bool transferOk_ = false;
    int retriesLeft_ = 2;
    int progressCount_ = 0;
    std::string replyText_;
    int echoLength_ = 0;
};

} // namespace ktr
