#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace ktr::sim {

// The radio's side of the programming protocol over a 4 KiB memory image: it answers the
// handshake, the mode confirm, read requests (57 L AH AL data checksum), write commands
// (06 00 06) and the end command, one complete frame at a time. Faults can be staged for tests.
class VirtualRadio {
public:
    static constexpr std::size_t kImageSize = 0x1000;
    using Image = std::array<std::uint8_t, kImageSize>;
    enum class Access { Read, Write };
    static constexpr int kAlways = -1;

    VirtualRadio(); // factory image
    explicit VirtualRadio(const Image& image);

    const Image& image() const { return image_; }
    Image& image() { return image_; }
    // Replaces the memory; false, and nothing changes, unless bytes is exactly one image.
    bool loadImage(std::span<const std::uint8_t> bytes);
    // The bytes at address (count bytes, clipped to the image).
    std::vector<std::uint8_t> bytesAt(int address, int count) const;

    // One frame from the host, checksum included. Returns what comes back on the line: the
    // cable's echo first (single-head), then the radio's answer, if any. A frame with a wrong
    // length or checksum, or one the radio does not expect in its state, gets no answer.
    std::vector<std::uint8_t> receive(std::span<const std::uint8_t> frame);
    // The radio's own answer to a frame, without the cable's echo.
    std::vector<std::uint8_t> answer(std::span<const std::uint8_t> frame);
    // The cable echoes every frame (single-head).
    bool echoes() const { return echo_; }

    // Between a confirmed mode and the end command.
    bool inSession() const { return state_ == State::Session; }

    // Staged faults.
    void setSilent(bool silent) { silent_ = silent; } // no answer to anything
    void setEcho(bool echo) { echo_ = echo; }         // single-head cable
    // A radio of another model: it answers the handshake with these bytes, and no more.
    void setModelReply(std::vector<std::uint8_t> reply) { modelReply_ = std::move(reply); }
    // The next count requests (reads, writes and the mode confirm; only those at address when
    // given) are answered busy (09 00 09) instead.
    void stageBusy(int count, std::optional<int> address = {});
    // The next count data replies (only those for address when given) carry a wrong checksum.
    void stageBadChecksum(int count, std::optional<int> address = {});
    // Every read request and write command is answered busy times times before it is served.
    void stageBusyEach(int times) { busyEach_ = times; }
    // The next count data replies (only those for address when given) lose their last byte.
    void stageCutReply(int count, std::optional<int> address = {});
    // Requests at address are refused (15 00 15) or ignored (no answer), times times or always.
    void refuseBlock(int address, Access access, int times = kAlways);
    void ignoreBlock(int address, Access access, int times = kAlways);
    // A radio whose band limits were never programmed (all FF).
    void eraseBandLimits();
    // Every accepted write that covers address stores that byte with its lowest bit flipped,
    // as a failing memory cell would; the write is still acknowledged.
    void corruptAt(std::optional<int> address) { corruptAt_ = address; }
    void clearFaults();

    // What the radio saw.
    const std::vector<int>& acceptedWrites() const { return acceptedWrites_; } // addresses
    int endCommands() const { return endCommands_; }

private:
    enum class State { Idle, Greeted, Session };
    struct BlockRule {
        int address;
        Access access;
        int times;
        bool ignore;
    };
    struct Staged {
        int count = 0;
        std::optional<int> address;
        bool take(std::optional<int> at);
    };

    Image image_{};
    State state_ = State::Idle;
    bool silent_ = false;
    bool echo_ = false;
    std::optional<std::vector<std::uint8_t>> modelReply_;
    Staged busy_;
    Staged badChecksum_;
    Staged cut_;
    int busyEach_ = 0;
    int busyGiven_ = 0; // to the request being answered busy
    std::vector<BlockRule> rules_;
    std::optional<int> corruptAt_;
    std::vector<int> acceptedWrites_;
    int endCommands_ = 0;

    std::vector<std::uint8_t> answerBlock(std::span<const std::uint8_t> frame, Access access);
    std::vector<std::uint8_t> readReply(int address, int count);
    std::vector<std::uint8_t> write(int address, std::span<const std::uint8_t> data);
    // The matching rule, used up by one request; nullptr when none applies.
    const BlockRule* takeRule(int address, Access access);
};

} // namespace ktr::sim
