#pragma once

#include "core/link/BlockLink.h"
#include "core/link/CommMode.h"
#include "core/link/LinkFailure.h"
#include "core/link/LinkPort.h"
#include "core/link/ReplyText.h"
#include "core/link/WriteVerify.h"
#include "core/util/Signal.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ktr {

struct Codeplug;
namespace link {
struct RadioBlock;
}

enum class TransferDirection { Read = 1, Write = 2 };

// What a running transfer is busy with, for a status line.
struct TransferStage {
    enum class Step { Connecting, BandLimits, Channel, RadioWide, Verifying };
    Step step = Step::Connecting;
    int channel = 0; // Step::Channel: 1..128; Step::Verifying: 1..128, 0 for radio-wide blocks
    bool beforeWrite = false; // the radio is read before a write, to keep its programming
    friend bool operator==(const TransferStage&, const TransferStage&) = default;
};

// One read or write of the radio: port re-open, handshake, mode confirm, the procedure and
// the end command. Decoded values go into the codeplug as they arrive; on failure what was
// read stays in the codeplug and what the radio acknowledged stays written.
class LinkTransfer {
public:
    // Repeats of one frame after busy replies, bad checksums and replies that do not answer
    // the request are bounded: past the bound the block has failed and the transfer ends at
    // once (end command, link failure). So are the repeats of the whole transfer.
    static constexpr int kMaxRepeats = link::BlockLink::kMaxRepeats;
    static constexpr int kMaxTransferRepeats = link::BlockLink::kMaxConnectionRepeats;

    LinkTransfer(LinkPort& port, Codeplug& codeplug, CommMode mode);
    ~LinkTransfer();
    LinkTransfer(const LinkTransfer&) = delete;
    LinkTransfer& operator=(const LinkTransfer&) = delete;

    // The gauge maximum: 138 for reading, 148 for writing, twice that for a write with
    // verify; a write that keeps the radio's programming first adds a read's 138.
    static int progressMaximum(TransferDirection direction, bool verify = false,
                               bool keepRadio = false) {
        if (direction == TransferDirection::Read)
            return 138;
        return (keepRadio ? 138 : 0) + (verify ? 2 * 148 : 148);
    }

    // The start channel written as byte 0 of the settings block (nullopt: FF). The dialog
    // computes it when it is shown (link::prepareStartChannel).
    void setStartChannel(std::optional<int> channel) { startChannel_ = channel; }
    std::optional<int> startChannel() const { return startChannel_; }

    // Fast link: a reply counts as complete as soon as it is a whole frame, and the next frame
    // goes out at once. Each standard wait stays the upper bound, and the same frames go out
    // in the same order. Off by default.
    void setFast(bool fast) { block_.setFast(fast); }

    // Verify after write: once every block is written, each is read back into a scratch
    // buffer (the codeplug is not touched) and compared with what was sent, before the end
    // command. A difference fails the transfer (Reason::VerifyMismatch). Off by default.
    void setVerify(bool verify) { verify_ = verify; }
    bool verify() const { return verify_; }
    // The last run was a write that was read back and found exactly as sent.
    bool verified() const { return verified_; }

    // Keep the radio's programming before a write: once the mode is confirmed, in the same
    // connection, the radio is read as a read would (into a copy of the codeplug, which is not
    // touched) and handed to keep, which saves it and returns why it could not (nullopt once
    // it is kept). Only then does the write begin. A read that fails, or a programming that
    // cannot be kept, ends the transfer with nothing written (LinkFailure::beforeWrite). An
    // empty function: off, the default.
    using RadioKeeper = std::function<std::optional<std::string>(const Codeplug& radio)>;
    void setKeepRadio(RadioKeeper keep) { keepRadio_ = std::move(keep); }
    bool keepsRadio() const { return static_cast<bool>(keepRadio_); }
    // What the radio held before the last write, once it was read and kept; else nullptr.
    const Codeplug* keptRadio() const { return kept_.get(); }

    // Stops a running transfer after the exchange in progress: nothing more is sent but the
    // end command, and the transfer fails as Cancelled. Meant to be called while the port
    // waits (a button dispatched by the wait, a signal notifier); before run, it stops the
    // transfer before the handshake.
    void requestCancel() { cancelRequested_ = true; }

    // Runs the whole transfer frame and returns transferOk. The port's receiver belongs to
    // this transfer while it runs.
    bool run(TransferDirection direction);

    bool transferOk() const { return transferOk_; }
    int retriesLeft() const { return retriesLeft_; }
    int progressCount() const { return progressCount_; }
    const std::string& replyText() const { return block_.reply().text(); }
    int echoLength() const { return block_.reply().echoLength(); }
    const LinkFailure& failure() const { return failure_; }
    // The last channel whose record and alias were exchanged (0 before the first).
    int channelsDone() const { return channelsDone_; }

    // progressCount at the start (0), after every counted step, and the maximum when a
    // successful procedure fills the gauge.
    Signal<int> progress;
    // After the channel loop of a read, also when it stopped early: the single-channel page
    // reloads from the table.
    Signal<> channelsRead;
    // When the transfer moves on to the next stage.
    Signal<TransferStage> stageChanged;

private:
    using Outcome = link::BlockOutcome;
    using Stage = LinkFailure::Stage;

    LinkPort& port_;
    Codeplug& codeplug_;
    const CommMode mode_;
    std::optional<int> startChannel_;
    TransferDirection direction_ = TransferDirection::Read;
    bool verify_ = false;
    bool verified_ = false;
    bool verifying_ = false; // the write is done; its blocks are read back
    RadioKeeper keepRadio_;
    std::unique_ptr<Codeplug> kept_;
    bool keeping_ = false;                    // the radio is read before the write
    std::vector<link::SentBlock> sentBlocks_; // what the write sent, while verify is on
    bool transferOk_ = false;
    int retriesLeft_ = 2;
    int progressCount_ = 0;
    link::BlockLink block_;
    LinkFailure failure_;
    bool cancelRequested_ = false;
    bool halted_ = false; // nothing more is sent but the end command
    int channelsDone_ = 0;

    bool reopenPort();
    bool handshake();
    bool confirmMode();
    void sendEnd();

    // True when the transfer must stop sending: a bound was reached or a cancel requested.
    bool halted();

    // A block read once: any failure fails the transfer. A block the radio leaves unanswered
    // is asked for a second time, as a channel record is.
    std::optional<std::vector<std::uint8_t>> readOnce(int address, int count);
    // A block read with retriesLeft attempts; beforeRequest runs before every request.
    std::optional<std::vector<std::uint8_t>>
    readRetrying(int address, int count, const std::function<void()>& beforeRequest);
    // A block written with retriesLeft attempts. True when accepted.
    bool writeRetrying(int address, std::span<const std::uint8_t> data);
    // A block written once (sent a second time when nothing came back): a refusal fails the
    // transfer. False only when the transfer is halted (the block was not accepted, or not
    // sent at all).
    bool writeOnce(int address, std::span<const std::uint8_t> data);
    // A counted radio-wide block: written once and counted whether accepted or refused; false
    // when the transfer is to go no further.
    bool writeCounted(int address, std::span<const std::uint8_t> data);
    // The outcome of a block that gets a second attempt when it met silence.
    Outcome twiceIfSilent(const std::function<Outcome()>& attempt, int& attempts);
    Outcome writeBlock(int address, std::span<const std::uint8_t> data);

    // Reads the radio into target: the codeplug, or the copy kept before a write.
    bool readProcedure(Codeplug& target);
    // A radio-wide block read once and decoded into the settings; false when the read failed.
    bool readInto(const link::RadioBlock& block, Codeplug& target);
    // A radio-wide block encoded from the codeplug, written and counted as writeCounted.
    bool writeCounted(const link::RadioBlock& block);
    bool readChannels(Codeplug& target);
    bool readRadioWideBlocks(Codeplug& target);
    // The read before a write; false when nothing is to be written.
    bool keepRadio();
    bool writeProcedure();
    bool writeChannels(const std::vector<std::vector<std::uint8_t>>& records);
    bool writeRadioWideBlocks();
    // Reads back every block the write sent; false when a read failed or a block differs.
    bool verifyProcedure();

    void enter(TransferStage::Step step, int channel = 0);
    void step();
    void fillGauge(int maximum);
    void fail(LinkFailure failure);
    // The failure of an exchange at stage that got no usable answer after attempts.
    LinkFailure unanswered(Stage stage, int address, int attempts) const;
    void failBlock(Outcome outcome, int address, int attempts = 1, Stage stage = Stage::Block);
};

} // namespace ktr
