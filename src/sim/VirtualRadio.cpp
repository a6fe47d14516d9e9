/*
 * Simulates the radio's protocol state machine over its memory image. answer() first drops frames
 * with a bad length or checksum, then compares the frame's hex text with fixed protocol texts. The
 * handshake moves Idle to Greeted, the mode confirm moves on to Session, and only in Session are
 * reads and writes served through answerBlock(). There, staged refusals, busy answers, damaged
 * replies and the corrupted byte are applied in turn. The end command returns to Idle and is
 * counted.
 */
#include "sim/VirtualRadio.h"

#include "core/link/Commands.h"
#include "core/link/Frame.h"
#include "core/link/MemoryMap.h"
#include "sim/FactoryImage.h"

#include <algorithm>

namespace ktr::sim {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::uint8_t kNakCommand = 0x15;
constexpr std::size_t kHeaderSize = 2;      // command and length
constexpr std::size_t kAddressedHeader = 4; // command, length, address

// The XOR checksum of every byte before it is appended, so composeFrame({0x15, 0x00}) ends with
// 0x15.
Bytes composeFrame(std::initializer_list<std::uint8_t> head,
                   std::span<const std::uint8_t> data = {}) {
    Bytes bytes(head);
    bytes.insert(bytes.end(), data.begin(), data.end());
    bytes.push_back(xorChecksum(bytes));
    return bytes;
}

Bytes fromText(std::string_view pairs) {
    return hexToBytes(pairs).value();
}

// Bytes 2 and 3 hold the address high byte first: 0x10 then 0x20 give 0x1020.
int addressOf(std::span<const std::uint8_t> frame) {
    return frame[2] << 8 | frame[3];
}

} // namespace

bool VirtualRadio::Staged::take(std::optional<int> at) {
    // An exhausted count never matches. A staged address must equal the request's, while a stage
    // without an address matches any request, including one that carries no address.
    if (count <= 0 || (address && address != at))
        return false;
    --count;
    return true;
}

VirtualRadio::VirtualRadio() : VirtualRadio(factoryImage()) {}

VirtualRadio::VirtualRadio(const Image& image) : image_(image) {}

bool VirtualRadio::loadImage(std::span<const std::uint8_t> bytes) {
    if (bytes.size() != kImageSize)
        return false;
    std::copy(bytes.begin(), bytes.end(), image_.begin());
    return true;
}

std::vector<std::uint8_t> VirtualRadio::bytesAt(int address, int count) const {
    // Example: address 0xFF0 with count 32 clips to the 16 bytes up to 0x1000; a negative address
    // starts at 0.
    const auto begin = static_cast<std::size_t>(std::clamp<int>(address, 0, kImageSize));
    const auto end = std::min(kImageSize, begin + static_cast<std::size_t>(std::max(count, 0)));
    return {image_.begin() + static_cast<std::ptrdiff_t>(begin),
            image_.begin() + static_cast<std::ptrdiff_t>(end)};
}

void VirtualRadio::stageBusy(int count, std::optional<int> address) {
    busy_ = {count, address};
}

void VirtualRadio::stageBadChecksum(int count, std::optional<int> address) {
    badChecksum_ = {count, address};
}

void VirtualRadio::stageCutReply(int count, std::optional<int> address) {
    cut_ = {count, address};
}

void VirtualRadio::refuseBlock(int address, Access access, int times) {
    rules_.push_back({address, access, times, false});
}

void VirtualRadio::ignoreBlock(int address, Access access, int times) {
    rules_.push_back({address, access, times, true});
}

void VirtualRadio::eraseBandLimits() {
    std::fill_n(image_.begin() + link::kBandLimitsAddress, link::kBlockSize, 0xFF);
}

void VirtualRadio::clearFaults() {
    silent_ = false;
    echo_ = false;
    modelReply_.reset();
    busy_ = {};
    badChecksum_ = {};
    cut_ = {};
    busyEach_ = 0;
    busyGiven_ = 0;
    rules_.clear();
    corruptAt_.reset();
}

std::vector<std::uint8_t> VirtualRadio::receive(std::span<const std::uint8_t> frame) {
    Bytes line;
    if (echo_)
        line.assign(frame.begin(), frame.end());
    const Bytes reply = answer(frame);
    line.insert(line.end(), reply.begin(), reply.end());
    return line;
}

std::vector<std::uint8_t> VirtualRadio::answer(std::span<const std::uint8_t> frame) {
    // The length byte counts what lies between the two-byte header and the checksum, so a length
    // of 3 needs a 6-byte frame.
    if (frame.size() < kHeaderSize + 1 || frame.size() != kHeaderSize + frame[1] + 1 ||
        xorChecksum(frame.first(frame.size() - 1)) != frame.back())
        return {};
    const std::string text = bytesToHex(frame.first(frame.size() - 1));

    // The end command is checked before silence, so a silent radio still counts it and returns to
    // Idle, though it sends no acknowledgement.
    if (text == link::kEnd) {
        ++endCommands_;
        state_ = State::Idle;
        return silent_ ? Bytes{} : fromText(link::kAcknowledge);
    }
    if (silent_)
        return {};
    if (text == link::kHandshakeRequest) {
        // A model reply leaves the state unchanged, so from Idle the following mode confirm gets
        // no answer.
        if (modelReply_)
            return *modelReply_;
        state_ = State::Greeted;
        return fromText(link::kHandshakeReply);
    }
    if (text == link::kModeConfirm && state_ != State::Idle) {
        // Only a busy staged without an address applies here, since the mode confirm carries none.
        if (busy_.take(std::nullopt))
            return fromText(link::kBusy);
        state_ = State::Session;
        return fromText(link::kAcknowledge);
    }
    if (state_ != State::Session || frame.size() < kAddressedHeader + 1)
        return {};
    if (frame[0] == link::kReadCommand && frame[1] == 3)
        return answerBlock(frame, Access::Read);
    if (frame[0] == link::kDataCommand)
        return answerBlock(frame, Access::Write);
    return {};
}

std::vector<std::uint8_t> VirtualRadio::answerBlock(std::span<const std::uint8_t> frame,
                                                    Access access) {
    const int address = addressOf(frame);
    // A block rule is checked before staged busy, and staged busy before busy-each, so a refused
    // or ignored block never uses up a staged busy.
    if (const BlockRule* rule = takeRule(address, access))
        return rule->ignore ? Bytes{} : composeFrame({kNakCommand, 0x00});
    if (busy_.take(address))
        return fromText(link::kBusy);
    // busyGiven_ counts busy answers to the request now being retried and resets once that request
    // is served. With stageBusyEach(2), each block gets busy, busy, then its reply.
    if (busyGiven_ < busyEach_) {
        ++busyGiven_;
        return fromText(link::kBusy);
    }
    busyGiven_ = 0;
    if (access == Access::Read)
        return readReply(address, frame[4]);
    return write(address, frame.subspan(kAddressedHeader, frame.size() - kAddressedHeader - 1));
}

std::vector<std::uint8_t> VirtualRadio::readReply(int address, int count) {
    if (address + count > static_cast<int>(kImageSize))
        return {};
    Bytes reply =
        composeFrame({link::kDataCommand, static_cast<std::uint8_t>(2 + count),
                      static_cast<std::uint8_t>(address >> 8), static_cast<std::uint8_t>(address)},
                     bytesAt(address, count));
    // A bad checksum inverts the last byte and a cut drops it, so a reply that is both damaged and
    // cut simply loses its checksum.
    if (badChecksum_.take(address))
        reply.back() ^= 0xFF;
    if (cut_.take(address))
        reply.pop_back();
    return reply;
}

std::vector<std::uint8_t> VirtualRadio::write(int address, std::span<const std::uint8_t> data) {
    if (address + static_cast<int>(data.size()) > static_cast<int>(kImageSize))
        return {};
    // The data is stored before the corrupt byte is flipped, so the image holds the damaged value
    // while the write is still acknowledged and listed.
    std::copy(data.begin(), data.end(), image_.begin() + address);
    if (corruptAt_ && *corruptAt_ >= address &&
        *corruptAt_ < address + static_cast<int>(data.size()))
        image_[static_cast<std::size_t>(*corruptAt_)] ^= 0x01;
    acceptedWrites_.push_back(address);
    return fromText(link::kAcknowledge);
}

const VirtualRadio::BlockRule* VirtualRadio::takeRule(int address, Access access) {
    for (BlockRule& rule : rules_) {
        if (rule.address != address || rule.access != access || rule.times == 0)
            continue;
        // kAlways (-1) is never counted down, so such a rule applies to every matching request;
        // rules are tried in the order they were added.
        if (rule.times > 0)
            --rule.times;
        return &rule;
    }
    return nullptr;
}

} // namespace ktr::sim
