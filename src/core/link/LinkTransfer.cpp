#include "link/LinkTransfer.h"

#include "link/Commands.h"
#include "link/Frame.h"
#include "link/HandshakeAnswer.h"
#include "link/MemoryMap.h"

namespace ktr {
namespace {

using Reason = LinkFailure::Reason;

// Data of a reply: 4 header bytes (57 L AH AL) and the checksum are not data.
constexpr std::size_t kReplyHeaderDigits = 8;
constexpr std::size_t kChecksumDigits = 2;

} // namespace

LinkTransfer::LinkTransfer(LinkPort& port, Codeplug& codeplug, CommMode mode)
    : port_(port), codeplug_(codeplug), mode_(mode), reply_(mode) {}

bool LinkTransfer::run(TransferDirection direction) {
    const ReceiverScope scope(port_, [this](std::span<const std::uint8_t> b) { reply_.append(b); });
    direction_ = direction;
    progressCount_ = 0;
    retriesLeft_ = link::kRetries;
    transferOk_ = false;
    failure_ = {};
    halted_ = false;
    repeats_ = 0;
    channelsDone_ = 0;
    verified_ = false;
    sentBlocks_.clear();
    progress.notify(progressCount_);
    enter(TransferStage::Step::Connecting);

    if (!reopenPort()) {
        // Nothing can be sent on a closed port, not even the end command.
        fail({.reason = Reason::PortNotOpened, .stage = Stage::Port, .port = port_.openError()});
        return false;
    }
    transferOk_ = handshake() && confirmMode();
    if (transferOk_) {
        const bool done = direction == TransferDirection::Read ? readProcedure() : writeProcedure();
        if (done && transferOk_) {
            fillGauge(progressMaximum(direction));
            if (direction == TransferDirection::Write && verify_ && verifyProcedure()) {
                verified_ = true;
                fillGauge(progressMaximum(direction, true));
            }
        }
    }
    sendEnd();
    return transferOk_;
}

std::string_view LinkTransfer::exchange(std::string_view pairs, int waitMs) {
    return ktr::exchange(port_, reply_, pairs, waitMs, fast_);
}

bool LinkTransfer::reopenPort() {
    port_.setPortOpen(false);
    port_.sysDelay(link::kPortReopenWaitMs);
    const bool open = port_.setPortOpen(true);
    port_.sysDelay(link::kPortReopenWaitMs);
    return open && port_.isPortOpen();
}

bool LinkTransfer::handshake() {
    for (int attempt = 0; attempt < link::kHandshakeAttempts; ++attempt) {
        if (halted())
            return false;
        if (exchange(link::kHandshakeRequest, link::kHandshakeWaitMs) == link::kHandshakeReply)
            return true;
    }
    // The last attempt tells what is on the line.
    LinkFailure failure{
        .reason = Reason::NoAnswer, .stage = Stage::Handshake, .count = link::kHandshakeAttempts};
    switch (classifyHandshake(reply_)) {
    case HandshakeAnswer::Nothing:
        break;
    case HandshakeAnswer::EchoOnly:
        // A silent radio behind a single-head cable is no answer; in dual-head mode the echo
        // itself is the first thing to mend.
        if (mode_ == CommMode::DualHead)
            failure.reason = Reason::EchoInDualHead;
        break;
    case HandshakeAnswer::ThisRadioWithEcho:
        failure.reason = Reason::EchoInDualHead;
        break;
    case HandshakeAnswer::ThisRadio:
        failure.reason = Reason::NoEchoInSingleHead;
        break;
    case HandshakeAnswer::Other:
        failure.reason = reply_.overflowed() ? Reason::Garbled : Reason::NotThisRadio;
        failure.reply = reply_.received();
        break;
    }
    fail(failure);
    return false;
}

bool LinkTransfer::confirmMode() {
    for (int repeat = 0;; ++repeat) {
        if (halted())
            return false;
        const std::string_view reply = exchange(link::kModeConfirm, link::kHandshakeWaitMs);
        if (reply == link::kAcknowledge)
            return true;
        if (reply != link::kBusy) {
            fail(unanswered(Stage::ModeConfirm, -1, 1));
            return false;
        }
        if (const auto stop = repeatOrStop(repeat, Stage::ModeConfirm, -1)) {
            if (*stop == Outcome::Exhausted)
                fail({.reason = Reason::Busy, .stage = Stage::ModeConfirm, .count = kMaxRepeats});
            return false;
        }
    }
}

void LinkTransfer::sendEnd() {
    exchange(link::kEnd, link::kHandshakeWaitMs);
}

bool LinkTransfer::halted() {
    if (cancelRequested_ && !halted_) {
        halted_ = true;
        fail({.reason = Reason::Cancelled, .channel = channelsDone_});
    }
    return halted_;
}

std::optional<LinkTransfer::Outcome> LinkTransfer::repeatOrStop(int repeat, Stage stage,
                                                                int address) {
    if (repeat >= kMaxRepeats)
        return Outcome::Exhausted;
    if (repeats_ >= kMaxTransferRepeats) {
        halted_ = true;
        fail({.reason = Reason::TransferRepeatLimit,
              .stage = stage,
              .address = address,
              .count = kMaxTransferRepeats});
        return Outcome::Halted;
    }
    ++repeats_;
    return std::nullopt;
}

LinkTransfer::Outcome LinkTransfer::readBlock(int address, int count,
                                              std::vector<std::uint8_t>& data,
                                              const std::function<void()>& beforeRequest) {
    const std::string request = link::readRequest(address, count);
    const std::size_t minimumDigits =
        kReplyHeaderDigits + 2 * static_cast<std::size_t>(count) + kChecksumDigits;
    for (int repeat = 0;; ++repeat) {
        if (halted())
            return Outcome::Halted;
        if (beforeRequest)
            beforeRequest();
        const std::string_view reply = exchange(request, link::kBlockWaitMs);
        if (reply != link::kBusy) {
            if (!reply.starts_with(link::kDataPrefix) || reply_.overflowed())
                return Outcome::Refused;
            if (checksumOk(reply) && reply.size() >= minimumDigits) {
                data =
                    StrToHEX(reply.substr(kReplyHeaderDigits, 2 * static_cast<std::size_t>(count)))
                        .value();
                return Outcome::Done;
            }
        }
        // A busy reply, a bad checksum or a reply cut short: the same request again.
        if (const auto stop = repeatOrStop(repeat, Stage::Block, address))
            return *stop;
    }
}

LinkTransfer::Outcome LinkTransfer::writeBlock(int address, std::span<const std::uint8_t> data) {
    const std::string command = link::writeCommand(address, data);
    for (int repeat = 0;; ++repeat) {
        if (halted())
            return Outcome::Halted;
        const std::string_view reply = exchange(command, link::kBlockWaitMs);
        if (reply == link::kAcknowledge) {
            if (verify_)
                sentBlocks_.push_back({address, {data.begin(), data.end()}});
            return Outcome::Done;
        }
        if (reply != link::kBusy)
            return Outcome::Refused;
        if (const auto stop = repeatOrStop(repeat, Stage::Block, address))
            return *stop;
    }
}

std::optional<std::vector<std::uint8_t>> LinkTransfer::readOnce(int address, int count) {
    std::vector<std::uint8_t> data;
    const Outcome outcome = readBlock(address, count, data);
    if (outcome != Outcome::Done) {
        failBlock(outcome, address);
        return std::nullopt;
    }
    return data;
}

std::optional<std::vector<std::uint8_t>>
LinkTransfer::readRetrying(int address, int count, const std::function<void()>& beforeRequest) {
    std::vector<std::uint8_t> data;
    for (int attempt = 1;; ++attempt) {
        const Outcome outcome = readBlock(address, count, data, beforeRequest);
        if (outcome == Outcome::Done)
            return data;
        if (outcome != Outcome::Refused || --retriesLeft_ <= 0) {
            failBlock(outcome, address, attempt);
            return std::nullopt;
        }
    }
}

bool LinkTransfer::writeRetrying(int address, std::span<const std::uint8_t> data) {
    for (int attempt = 1;; ++attempt) {
        const Outcome outcome = writeBlock(address, data);
        if (outcome == Outcome::Done)
            return true;
        if (outcome != Outcome::Refused || --retriesLeft_ <= 0) {
            failBlock(outcome, address, attempt);
            return false;
        }
    }
}

bool LinkTransfer::writeOnce(int address, std::span<const std::uint8_t> data) {
    const Outcome outcome = writeBlock(address, data);
    if (outcome != Outcome::Done)
        failBlock(outcome, address);
    return outcome == Outcome::Done;
}

bool LinkTransfer::writeCounted(int address, std::span<const std::uint8_t> data) {
    const Outcome outcome = writeBlock(address, data);
    if (outcome == Outcome::Halted)
        return false; // not sent, so not counted
    if (outcome != Outcome::Done)
        failBlock(outcome, address);
    step();
    return !halted_;
}

void LinkTransfer::enter(TransferStage::Step step, int channel) {
    stageChanged.notify({step, channel});
}

void LinkTransfer::step() {
    ++progressCount_;
    progress.notify(progressCount_);
}

void LinkTransfer::fillGauge(int maximum) {
    progressCount_ = maximum;
    progress.notify(progressCount_);
}

void LinkTransfer::fail(LinkFailure failure) {
    transferOk_ = false;
    if (failure_.reason == Reason::None)
        failure_ = std::move(failure);
}

LinkFailure LinkTransfer::unanswered(Stage stage, int address, int attempts) const {
    LinkFailure failure{
        .reason = Reason::NoAnswer, .stage = stage, .address = address, .count = attempts};
    if (reply_.overflowed()) {
        failure.reason = Reason::Garbled;
    } else if (reply_.hasAnswer()) {
        failure.reason = Reason::Refused;
        failure.reply = reply_.text();
    }
    return failure;
}

void LinkTransfer::failBlock(Outcome outcome, int address, int attempts) {
    switch (outcome) {
    case Outcome::Done:
    case Outcome::Halted: // the halt has recorded its cause
        return;
    case Outcome::Exhausted:
        halted_ = true;
        fail({.reason = reply_.text() == link::kBusy ? Reason::Busy : Reason::BadChecksum,
              .stage = Stage::Block,
              .address = address,
              .count = kMaxRepeats});
        return;
    case Outcome::Refused:
        fail(unanswered(Stage::Block, address, attempts));
        return;
    }
}

} // namespace ktr
