#include "link/LinkTransfer.h"

#include "link/Commands.h"
#include "link/Frame.h"
#include "link/MemoryMap.h"

namespace ktr {
namespace {

// Hands the port's receiver to a transfer for as long as it runs.
class ReceiverScope {
public:
    ReceiverScope(LinkPort& port, LinkPort::Receiver receiver) : port_(port) {
        port_.setReceiver(std::move(receiver));
    }
    ~ReceiverScope() { port_.setReceiver({}); }
    ReceiverScope(const ReceiverScope&) = delete;
    ReceiverScope& operator=(const ReceiverScope&) = delete;

private:
    LinkPort& port_;
};

// Data of a reply: 4 header bytes (57 L AH AL) and the checksum are not data.
constexpr std::size_t kReplyHeaderDigits = 8;
constexpr std::size_t kChecksumDigits = 2;

} // namespace

LinkTransfer::LinkTransfer(LinkPort& port, Codeplug& codeplug, CommMode mode)
    : port_(port), codeplug_(codeplug), mode_(mode) {}

bool LinkTransfer::run(TransferDirection direction) {
    const ReceiverScope scope(port_, [this](std::span<const std::uint8_t> b) { receive(b); });
    direction_ = direction;
    progressCount_ = 0;
    retriesLeft_ = link::kRetries;
    transferOk_ = false;
    failure_ = {};
    exhausted_ = false;
    progress.notify(progressCount_);

    if (!reopenPort()) {
        // Nothing can be sent on a closed port, not even the end command.
        fail({LinkFailure::Reason::PortNotOpened});
        return false;
    }
    transferOk_ = handshake() && confirmMode();
    if (transferOk_) {
        const bool done = direction == TransferDirection::Read ? readProcedure() : writeProcedure();
        if (done && transferOk_)
            fillGauge();
    }
    sendEnd();
    return transferOk_;
}

void LinkTransfer::receive(std::span<const std::uint8_t> bytes) {
    replyText_ += HexToStr(bytes);
    // A single-head cable echoes the frame just sent: drop it once the answer follows it.
    if (mode_ == CommMode::SingleHead && echoLength_ != 0 &&
        replyText_.size() > static_cast<std::size_t>(echoLength_)) {
        replyText_.erase(0, static_cast<std::size_t>(echoLength_));
        echoLength_ = 0;
    }
}

std::string_view LinkTransfer::exchange(std::string_view pairs, int waitMs) {
    // Every composed string is built here from valid digit pairs.
    const auto frame = buildFrame(pairs).value();
    echoLength_ = static_cast<int>(pairs.size()) + 2;
    replyText_.clear();
    port_.output(frame);
    port_.sysDelay(waitMs);
    return replyText_;
}

bool LinkTransfer::reopenPort() {
    port_.setPortOpen(false);
    port_.sysDelay(link::kPortReopenWaitMs);
    const bool open = port_.setPortOpen(true);
    port_.sysDelay(link::kPortReopenWaitMs);
    return open && port_.isPortOpen();
}

bool LinkTransfer::handshake() {
    for (int attempt = 0; attempt < link::kHandshakeAttempts; ++attempt)
        if (exchange(link::kHandshakeRequest, link::kHandshakeWaitMs) == link::kHandshakeReply)
            return true;
    fail({LinkFailure::Reason::NoHandshake});
    return false;
}

bool LinkTransfer::confirmMode() {
    for (int repeat = 0; repeat <= kMaxRepeats; ++repeat) {
        const std::string_view reply = exchange(link::kModeConfirm, link::kHandshakeWaitMs);
        if (reply == link::kAcknowledge)
            return true;
        if (reply != link::kBusy) {
            fail({LinkFailure::Reason::ModeNotConfirmed});
            return false;
        }
    }
    fail({LinkFailure::Reason::RepeatLimit});
    return false;
}

void LinkTransfer::sendEnd() {
    exchange(link::kEnd, link::kHandshakeWaitMs);
}

LinkTransfer::Outcome LinkTransfer::readBlock(int address, int count,
                                              std::vector<std::uint8_t>& data,
                                              const std::function<void()>& beforeRequest) {
    const std::string request = link::readRequest(address, count);
    const std::size_t minimumDigits =
        kReplyHeaderDigits + 2 * static_cast<std::size_t>(count) + kChecksumDigits;
    for (int repeat = 0; repeat <= kMaxRepeats; ++repeat) {
        if (beforeRequest)
            beforeRequest();
        const std::string_view reply = exchange(request, link::kBlockWaitMs);
        if (reply == link::kBusy)
            continue;
        if (!reply.starts_with(link::kDataPrefix))
            return Outcome::Refused;
        // A bad checksum, or a reply cut short, is asked for again.
        if (!checksumOk(reply) || reply.size() < minimumDigits)
            continue;
        data =
            StrToHEX(reply.substr(kReplyHeaderDigits, 2 * static_cast<std::size_t>(count))).value();
        return Outcome::Done;
    }
    return Outcome::Exhausted;
}

LinkTransfer::Outcome LinkTransfer::writeBlock(int address, std::span<const std::uint8_t> data) {
    const std::string command = link::writeCommand(address, data);
    for (int repeat = 0; repeat <= kMaxRepeats; ++repeat) {
        const std::string_view reply = exchange(command, link::kBlockWaitMs);
        if (reply == link::kAcknowledge)
            return Outcome::Done;
        if (reply != link::kBusy)
            return Outcome::Refused;
    }
    return Outcome::Exhausted;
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
    for (;;) {
        const Outcome outcome = readBlock(address, count, data, beforeRequest);
        if (outcome == Outcome::Done)
            return data;
        if (outcome == Outcome::Exhausted || --retriesLeft_ <= 0) {
            failBlock(outcome, address);
            return std::nullopt;
        }
    }
}

bool LinkTransfer::writeOnce(int address, std::span<const std::uint8_t> data) {
    const Outcome outcome = writeBlock(address, data);
    if (outcome != Outcome::Done)
        failBlock(outcome, address);
    return outcome == Outcome::Done;
}

void LinkTransfer::step() {
    ++progressCount_;
    progress.notify(progressCount_);
}

void LinkTransfer::fillGauge() {
    progressCount_ = progressMaximum(direction_);
    progress.notify(progressCount_);
}

void LinkTransfer::fail(LinkFailure failure) {
    transferOk_ = false;
    if (failure_.reason == LinkFailure::Reason::None)
        failure_ = failure;
}

void LinkTransfer::failBlock(Outcome outcome, int address) {
    exhausted_ = exhausted_ || outcome == Outcome::Exhausted;
    fail({outcome == Outcome::Exhausted ? LinkFailure::Reason::RepeatLimit
                                        : LinkFailure::Reason::BlockFailed,
          address});
}

} // namespace ktr
