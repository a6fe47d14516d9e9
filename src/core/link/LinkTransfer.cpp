/*
 * Runs one read or write transfer with the radio over a LinkPort. run reopens the port,
 * handshakes, confirms the cable mode, may read the radio first to keep it, runs the read or write
 * procedure, may verify a write, and then sends the end command. Block exchanges go through
 * block_, which collects arriving bytes through the ReceiverScope; the retry helpers turn its
 * outcomes into success or a LinkFailure. fail keeps only the first failure and clears
 * transferOk_, and halted() turns a cancel request into a Cancelled failure once.
 */
#include "core/link/LinkTransfer.h"

#include "core/link/Commands.h"
#include "core/link/Frame.h"
#include "core/link/HandshakeAnswer.h"
#include "core/link/MemoryMap.h"
#include "core/model/Codeplug.h"

namespace ktr {
namespace {

using Reason = LinkFailure::Reason;
using Kind = link::BlockOutcome::Kind;

} // namespace

LinkTransfer::LinkTransfer(LinkPort& port, Codeplug& codeplug, CommMode mode)
    : port_(port), codeplug_(codeplug), mode_(mode), block_(port, mode) {
    // The stop check lets block_ give up mid-exchange once a cancel is requested; halted() records
    // the cause of that stop.
    block_.setStopCheck([this] { return halted(); });
}

LinkTransfer::~LinkTransfer() = default;

bool LinkTransfer::run(TransferDirection direction) {
    // Received bytes go to block_'s reply only while run lasts; the scope clears the receiver on
    // every return path.
    const ReceiverScope scope(
        port_, [this](std::span<const std::uint8_t> b) { block_.reply().append(b); });
    // Every field of the previous run is reset, so the same object can run more than one transfer.
    direction_ = direction;
    progressCount_ = 0;
    retriesLeft_ = link::kRetries;
    transferOk_ = false;
    failure_ = {};
    halted_ = false;
    block_.start();
    channelsDone_ = 0;
    verified_ = false;
    verifying_ = false;
    sentBlocks_.clear();
    kept_.reset();
    progress.notify(progressCount_);
    enter(TransferStage::Step::Connecting);

    if (!reopenPort()) {
        // Nothing can be sent on a closed port, not even the end command.
        fail({.reason = Reason::PortNotOpened, .stage = Stage::Port, .port = port_.openError()});
        return false;
    }
    // confirmMode runs only after a successful handshake.
    transferOk_ = handshake() && confirmMode();
    const bool writing = direction == TransferDirection::Write;
    // The radio is kept only for a write with keepsRadio(). If keepRadio() then fails, neither
    // procedure runs and nothing is written.
    const bool keep = writing && keepsRadio();
    if (transferOk_ && (!keep || keepRadio())) {
        const bool done = writing ? writeProcedure() : readProcedure(codeplug_);
        // The gauge is filled to its maximum only when the procedure finished and no failure was
        // recorded along the way.
        if (done && transferOk_) {
            fillGauge(progressMaximum(direction, false, keep));
            if (writing && verify_ && verifyProcedure()) {
                verified_ = true;
                fillGauge(progressMaximum(direction, true, keep));
            }
        }
    }
    // The end command is sent after success, failure or cancel alike; only a port that did not
    // open returns earlier.
    sendEnd();
    return transferOk_;
}

// Closes the port, waits kPortReopenWaitMs, opens it and waits the same again. It is false when
// setOpen fails or the port reports itself closed afterwards.
bool LinkTransfer::reopenPort() {
    port_.setOpen(false);
    port_.wait(link::kPortReopenWaitMs);
    const bool open = port_.setOpen(true);
    port_.wait(link::kPortReopenWaitMs);
    return open && port_.isOpen();
}

bool LinkTransfer::handshake() {
    const ReplyText& reply = block_.reply();
    for (int attempt = 0; attempt < link::kHandshakeAttempts; ++attempt) {
        if (halted())
            return false;
        // The same request again gets the same reply: only the mode confirm waits for the line
        // to settle after an attempt that went wrong.
        if (block_.exchange(link::kHandshakeRequest, link::kHandshakeWaitMs, false).text() ==
            link::kHandshakeReply)
            return true;
        block_.doubt(!reply.hasAnswer());
    }
    // The last attempt tells what is on the line.
    LinkFailure failure{
        .reason = Reason::NoAnswer, .stage = Stage::Handshake, .count = link::kHandshakeAttempts};
    // Only the last attempt's reply is classified. An echo alone in single-head mode stays
    // NoAnswer, an overflowed Other becomes Garbled, and any other Other becomes NotThisRadio with
    // the raw bytes.
    switch (classifyHandshake(reply)) {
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
        failure.reason = reply.overflowed() ? Reason::Garbled : Reason::NotThisRadio;
        failure.reply = reply.received();
        break;
    }
    fail(failure);
    return false;
}

bool LinkTransfer::confirmMode() {
    int attempts = 0;
    // A silent first attempt gets one more, so attempts is 1 or 2 for the failure text.
    const Outcome outcome = twiceIfSilent(
        [this] { return block_.acknowledged(link::kModeConfirm, link::kHandshakeWaitMs); },
        attempts);
    if (outcome.kind == Kind::Done)
        return true;
    // The mode confirm is no block, so its address is -1.
    failBlock(outcome, -1, attempts, Stage::ModeConfirm);
    return false;
}

void LinkTransfer::sendEnd() {
    block_.exchange(link::kEnd, link::kHandshakeWaitMs, false);
}

// Only the first call after a cancel request records Cancelled, with the channels done and the
// Verifying stage if the read-back was running; fail drops it if an earlier failure was already
// recorded.
bool LinkTransfer::halted() {
    if (cancelRequested_ && !halted_) {
        halted_ = true;
        fail({.reason = Reason::Cancelled,
              .stage = verifying_ ? Stage::Verifying : Stage::None,
              .channel = channelsDone_});
    }
    return halted_;
}

LinkTransfer::Outcome LinkTransfer::twiceIfSilent(const std::function<Outcome()>& attempt,
                                                  int& attempts) {
    Outcome outcome = attempt();
    attempts = 1;
    if (outcome.kind == Kind::Silent) {
        outcome = attempt(); // after the line has settled: a late reply is gone by then
        attempts = 2;
    }
    return outcome;
}

LinkTransfer::Outcome LinkTransfer::writeBlock(int address, std::span<const std::uint8_t> data) {
    const Outcome outcome = block_.write(address, data);
    // Only acknowledged blocks are kept, and only when verifying is on; they are what the
    // read-back compares.
    if (outcome.kind == Kind::Done && verify_)
        sentBlocks_.push_back({address, {data.begin(), data.end()}});
    return outcome;
}

std::optional<std::vector<std::uint8_t>> LinkTransfer::readOnce(int address, int count) {
    std::vector<std::uint8_t> data;
    int attempts = 0;
    const Outcome outcome =
        twiceIfSilent([&] { return block_.read(address, count, data); }, attempts);
    if (outcome.kind != Kind::Done) {
        failBlock(outcome, address, attempts);
        return std::nullopt;
    }
    return data;
}

std::optional<std::vector<std::uint8_t>>
LinkTransfer::readRetrying(int address, int count, const std::function<void()>& beforeRequest) {
    std::vector<std::uint8_t> data;
    for (int attempt = 1;; ++attempt) {
        const Outcome outcome = block_.read(address, count, data, beforeRequest);
        if (outcome.kind == Kind::Done)
            return data;
        // Only Refused and Silent are retried, and retriesLeft_ is shared by the whole transfer:
        // starting from kRetries = 2, the first failure leaves 1 and retries, while the next
        // failure anywhere leaves 0 and fails.
        const bool retry = outcome.kind == Kind::Refused || outcome.kind == Kind::Silent;
        if (!retry || --retriesLeft_ <= 0) {
            failBlock(outcome, address, attempt);
            return std::nullopt;
        }
    }
}

bool LinkTransfer::writeRetrying(int address, std::span<const std::uint8_t> data) {
    for (int attempt = 1;; ++attempt) {
        const Outcome outcome = writeBlock(address, data);
        if (outcome.kind == Kind::Done)
            return true;
        const bool retry = outcome.kind == Kind::Refused || outcome.kind == Kind::Silent;
        if (!retry || --retriesLeft_ <= 0) {
            failBlock(outcome, address, attempt);
            return false;
        }
    }
}

bool LinkTransfer::writeOnce(int address, std::span<const std::uint8_t> data) {
    int attempts = 0;
    const Outcome outcome = twiceIfSilent([&] { return writeBlock(address, data); }, attempts);
    if (outcome.kind != Kind::Done)
        failBlock(outcome, address, attempts);
    return outcome.kind == Kind::Done;
}

bool LinkTransfer::writeCounted(int address, std::span<const std::uint8_t> data) {
    int attempts = 0;
    const Outcome outcome = twiceIfSilent([&] { return writeBlock(address, data); }, attempts);
    // Every outcome except Stopped counts one step, failures included.
    if (outcome.kind == Kind::Stopped)
        return false; // not sent, so not counted
    if (outcome.kind != Kind::Done)
        failBlock(outcome, address, attempts);
    step();
    // The result tells whether the transfer was halted (cancel, Exhausted or RepeatLimit); a
    // Refused or Silent failure leaves halted_ unset.
    return !halted_;
}

// keeping_ travels along as beforeWrite, so observers can tell the keeping read from the transfer
// itself.
void LinkTransfer::enter(TransferStage::Step step, int channel) {
    stageChanged.notify({step, channel, keeping_});
}

void LinkTransfer::step() {
    ++progressCount_;
    progress.notify(progressCount_);
}

void LinkTransfer::fillGauge(int maximum) {
    progressCount_ = maximum;
    progress.notify(progressCount_);
}

// transferOk_ is cleared on every call, but only the first failure is kept.
void LinkTransfer::fail(LinkFailure failure) {
    transferOk_ = false;
    if (failure_.reason == Reason::None)
        failure_ = std::move(failure);
}

// Builds a failure from the reply as it stands: overflowed gives Garbled, any answer gives Refused
// with its text, and nothing gives NoAnswer.
LinkFailure LinkTransfer::unanswered(Stage stage, int address, int attempts) const {
    const ReplyText& reply = block_.reply();
    LinkFailure failure{
        .reason = Reason::NoAnswer, .stage = stage, .address = address, .count = attempts};
    if (reply.overflowed()) {
        failure.reason = Reason::Garbled;
    } else if (reply.hasAnswer()) {
        failure.reason = Reason::Refused;
        failure.reply = reply.text();
    }
    return failure;
}

void LinkTransfer::failBlock(Outcome outcome, int address, int attempts, Stage stage) {
    // Exhausted and RepeatLimit halt the transfer. Refused and Silent only record a failure, and
    // the caller decides whether to go on.
    switch (outcome.kind) {
    case Kind::Done:
    case Kind::Stopped: // the halt has recorded its cause
        return;
    case Kind::Exhausted: {
        halted_ = true;
        Reason reason = Reason::BadReply;
        // The verdict on the last reply picks the reason: Busy or BadChecksum, and otherwise
        // BadReply.
        if (outcome.last == link::ReplyVerdict::Busy)
            reason = Reason::Busy;
        else if (outcome.last == link::ReplyVerdict::BadChecksum)
            reason = Reason::BadChecksum;
        fail({.reason = reason, .stage = stage, .address = address, .count = kMaxRepeats});
        return;
    }
    case Kind::RepeatLimit:
        halted_ = true;
        fail({.reason = Reason::TransferRepeatLimit,
              .stage = stage,
              .address = address,
              .count = kMaxTransferRepeats});
        return;
    case Kind::Refused:
    case Kind::Silent:
        fail(unanswered(stage, address, attempts));
        return;
    }
}

} // namespace ktr
