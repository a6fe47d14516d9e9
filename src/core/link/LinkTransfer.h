#pragma once

#include "link/CommMode.h"
#include "link/LinkPort.h"
#include "util/Signal.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ktr {

struct Codeplug;

enum class TransferDirection { Read = 1, Write = 2 };

// Why a transfer failed: the first failure of the transfer. The window shows the one link
// failure notice whatever the reason; the reason is there for a command-line tool and tests.
struct LinkFailure {
    enum class Reason {
        None,
        PortNotOpened,       // the port could not be re-opened; nothing was sent
        NoHandshake,         // no radio of this model answered 6 handshakes
        ModeNotConfirmed,    // the mode confirm got neither acknowledge nor busy
        BlockFailed,         // a block was not answered, refused, or refused twice
        RepeatLimit,         // a block stayed busy or garbled for kMaxRepeats repeats
        BandNotProgrammed,   // write: the radio's band limits are blank
        ChannelNotEncodable, // write: a channel's texts have no radio encoding
    };
    Reason reason = Reason::None;
    int address = -1; // the block (BlockFailed, RepeatLimit); -1 otherwise
    int channel = 0;  // ChannelNotEncodable: the channel, 1..128
    friend bool operator==(const LinkFailure&, const LinkFailure&) = default;
};

// One read or write of the radio: port re-open, handshake, mode confirm, the procedure and
// the end command. Decoded values go into the codeplug as they arrive; on failure what was
// read stays in the codeplug and what the radio acknowledged stays written.
class LinkTransfer {
public:
    // Repeats of one block after busy replies and bad checksums are bounded: past the bound
    // the block has failed and the transfer ends at once (end command, link failure).
    static constexpr int kMaxRepeats = 50;

    LinkTransfer(LinkPort& port, Codeplug& codeplug, CommMode mode);
    LinkTransfer(const LinkTransfer&) = delete;
    LinkTransfer& operator=(const LinkTransfer&) = delete;

    // The gauge maximum: 138 for reading, 148 for writing.
    static int progressMaximum(TransferDirection direction) {
        return direction == TransferDirection::Read ? 138 : 148;
    }

    // The start channel written as byte 0 of the settings block (nullopt: FF). The dialog
    // computes it when it is shown (link::prepareStartChannel).
    void setStartChannel(std::optional<int> channel) { startChannel_ = channel; }
    std::optional<int> startChannel() const { return startChannel_; }

    // Runs the whole transfer frame and returns transferOk. The port's receiver belongs to
    // this transfer while it runs.
    bool run(TransferDirection direction);

    bool transferOk() const { return transferOk_; }
    int retriesLeft() const { return retriesLeft_; }
    int progressCount() const { return progressCount_; }
    const std::string& replyText() const { return replyText_; }
    int echoLength() const { return echoLength_; }
    const LinkFailure& failure() const { return failure_; }

    // progressCount at the start (0), after every counted step, and the maximum when a
    // successful procedure fills the gauge.
    Signal<int> progress;
    // After the channel loop of a read, also when it stopped early: the single-channel page
    // reloads from the table.
    Signal<> channelsRead;

private:
    enum class Outcome { Done, Refused, Exhausted };

    LinkPort& port_;
    Codeplug& codeplug_;
    const CommMode mode_;
    std::optional<int> startChannel_;
    TransferDirection direction_ = TransferDirection::Read;
    bool transferOk_ = false;
    int retriesLeft_ = 2;
    int progressCount_ = 0;
    std::string replyText_;
    int echoLength_ = 0;
    LinkFailure failure_;
    bool exhausted_ = false; // a block hit kMaxRepeats: nothing more is sent but the end

    // The receive handler: appends hex, drops the single-head cable's echo.
    void receive(std::span<const std::uint8_t> bytes);
    std::string_view exchange(std::string_view pairs, int waitMs);

    bool reopenPort();
    bool handshake();
    bool confirmMode();
    void sendEnd();

    // beforeRequest runs before every request, repeats included.
    Outcome readBlock(int address, int count, std::vector<std::uint8_t>& data,
                      const std::function<void()>& beforeRequest = {});
    Outcome writeBlock(int address, std::span<const std::uint8_t> data);
    // A block read once: any failure fails the transfer.
    std::optional<std::vector<std::uint8_t>> readOnce(int address, int count);
    // A block read with retriesLeft attempts; beforeRequest runs before every request.
    std::optional<std::vector<std::uint8_t>>
    readRetrying(int address, int count, const std::function<void()>& beforeRequest);
    // A block written once: a refusal fails the transfer. True when accepted.
    bool writeOnce(int address, std::span<const std::uint8_t> data);

    bool readProcedure();
    bool readChannels();
    bool readRadioWideBlocks();
    bool writeProcedure();
    bool writeChannels(const std::vector<std::vector<std::uint8_t>>& records);
    bool writeRadioWideBlocks();

    void step();
    void fillGauge();
    void fail(LinkFailure failure);
    void failBlock(Outcome outcome, int address);
};

} // namespace ktr
