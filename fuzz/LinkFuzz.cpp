// The read and write procedures over an in-memory port. The input gives the direction, the
// cable, changes to the radio's memory and, frame by frame, what comes back: the radio's
// answer, busy, a garbled or cut answer, bytes of the input's own or silence; and whether the
// answer comes late (after its wait, before the line settles), twice (back to back) or split
// across the end of its wait. Every transfer ends with the end command, its progress never
// passes the maximum, and what a read brought in, whole or broken off, saves to a file that
// reopens with the same settings and channels. A transfer that reports success has read or
// written exactly what it does over a clean line, unless the input made up a reply of its own
// (which no link can tell from the radio's).
#include "FuzzCheck.h"
#include "core/files/ChannelFile.h"
#include "core/files/ChannelFileLayout.h"
#include "core/link/Commands.h"
#include "core/link/Frame.h"
#include "core/link/LinkTransfer.h"
#include "core/model/Codeplug.h"
#include "core/model/CodeplugState.h"
#include "sim/CleanTransfer.h"
#include "sim/VirtualClockPort.h"
#include "sim/VirtualRadio.h"

#include <algorithm>
#include <stdexcept>

using namespace ktr;

namespace {

// The input, taken a byte at a time; a used-up input reads as zeros.
class InputBytes {
public:
    InputBytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool empty() const { return at_ == size_; }
    std::uint8_t next() { return empty() ? 0 : data_[at_++]; }
    std::vector<std::uint8_t> take(std::size_t count) {
        count = std::min(count, size_ - at_);
        std::vector<std::uint8_t> bytes(data_ + at_, data_ + at_ + count);
        at_ += count;
        return bytes;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

// A port to the virtual radio whose every reply the input may spoil. Once the input is used
// up the radio answers as it should, so every input ends in a transfer that can complete.
class FaultyPort : public LinkPort {
public:
    FaultyPort(sim::VirtualRadio& radio, InputBytes& script) : radio_(radio), script_(script) {}

    bool setOpen(bool open) override {
        open_ = open;
        return true;
    }
    bool isOpen() const override { return open_; }
    void writeFrame(std::span<const std::uint8_t> frame) override {
        sent.emplace_back(frame.begin(), frame.end());
        // What was held back and not taken by a settling line arrives first.
        std::vector<std::uint8_t> answer = std::exchange(held_, {});
        std::vector<std::uint8_t> reply = radio_.receive(frame);
        const std::uint8_t action = script_.empty() ? 0 : script_.next();
        chunk_ = action >> 5; // 0: the reply arrives in one piece
        switch (action % 8) {
        case 4:
            reply = {link::kBusyCommand, 0x00, link::kBusyCommand};
            break;
        case 5:
            if (!reply.empty())
                reply[script_.next() % reply.size()] ^= 1 + script_.next() % 255;
            break;
        case 6:
            reply = script_.take(script_.next() % 48);
            madeUp = true;
            break;
        case 7:
            reply.resize(script_.next() % (reply.size() + 1)); // cut short, or silence
            break;
        default:
            break;
        }
        if (action & 0x08)
            reshape(reply);
        answer.insert(answer.end(), reply.begin(), reply.end());
        pending_ = std::move(answer);
    }
    void wait(int) override {
        const std::vector<std::uint8_t> arrived = std::exchange(pending_, {});
        const std::size_t chunk = chunk_ == 0 ? std::max<std::size_t>(arrived.size(), 1) : chunk_;
        for (std::size_t at = 0; at < arrived.size(); at += chunk)
            deliver(std::span(arrived).subspan(at, std::min(chunk, arrived.size() - at)));
    }
    // The line settles once everything on its way has arrived.
    void settle(int quietMs, int) override {
        pending_.insert(pending_.end(), held_.begin(), held_.end());
        held_.clear();
        wait(quietMs);
    }

    std::vector<std::vector<std::uint8_t>> sent;
    bool madeUp = false; // a reply was made of the input's own bytes

private:
    // Late (whole), twice, or split inside its first frame: the part this wait sees is never
    // one clean frame, as on a line where a reply sent twice comes back to back.
    void reshape(std::vector<std::uint8_t>& reply) {
        const std::uint8_t how = script_.next();
        switch (how % 3) {
        case 0:
            held_.insert(held_.end(), reply.begin(), reply.end());
            reply.clear();
            break;
        case 1:
            reply.insert(reply.end(), reply.begin(), reply.end());
            break;
        default: {
            const std::size_t first = reply.size() < 2 ? reply.size() : 3u + reply[1];
            if (first < 2)
                break;
            const std::size_t cut = 1 + how / 3 % (std::min(first, reply.size()) - 1);
            held_.insert(held_.end(), reply.begin() + static_cast<std::ptrdiff_t>(cut),
                         reply.end());
            reply.resize(cut);
            break;
        }
        }
    }

    sim::VirtualRadio& radio_;
    InputBytes& script_;
    bool open_ = false;
    std::size_t chunk_ = 0;
    std::vector<std::uint8_t> pending_;
    std::vector<std::uint8_t> held_; // arrives when the line settles, or with the next reply
};

// The factory radio read into a channel file: what a write sends.
const std::string& factoryFile() {
    static const std::string file = [] {
        sim::VirtualRadio radio;
        sim::VirtualClockPort port(radio);
        Codeplug codeplug;
        LinkTransfer(port, codeplug, CommMode::DualHead).run(TransferDirection::Read);
        return channelfile::encode(codeplug);
    }();
    return file;
}

// The file keeps every setting it carries and every channel in use; an empty channel opens
// empty, whatever the radio held in its alias block.
void requireReopens(const Codeplug& codeplug) {
    try {
        Codeplug reopened;
        channelfile::decode(channelfile::encode(codeplug), "read.vkx", reopened);
        const std::vector<std::string> read = channelfile::compose(codeplug);
        const std::vector<std::string> opened = channelfile::compose(reopened);
        for (std::size_t line = 0; line < read.size(); ++line) {
            const int channel = static_cast<int>(line) + 2 - channelfile::kFirstChannelLine;
            if (channel < 1 || !codeplug.channels.isEmpty(channel))
                fuzz::require(opened[line] == read[line], "a saved read reopens the same");
        }
    } catch (const std::runtime_error& e) {
        std::fprintf(stderr, "%s\n", e.what());
        fuzz::require(false, "a read saves and reopens");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    InputBytes input(data, size);
    const std::uint8_t flags = input.next();
    const auto direction = flags & 1 ? TransferDirection::Write : TransferDirection::Read;
    const bool singleHead = flags & 2;

    sim::VirtualRadio radio;
    radio.setEcho(singleHead);
    for (int pokes = input.next() % 32; pokes > 0; --pokes) {
        const std::size_t address = (input.next() << 8 | input.next()) % radio.image().size();
        radio.image()[address] = input.next();
    }
    const sim::VirtualRadio::Image before = radio.image();
    Codeplug codeplug;
    if (direction == TransferDirection::Write)
        channelfile::decode(factoryFile(), "factory.vkx", codeplug);

    FaultyPort port(radio, input);
    LinkTransfer transfer(port, codeplug, singleHead ? CommMode::SingleHead : CommMode::DualHead);
    const int maximum = LinkTransfer::progressMaximum(direction);
    bool withinMaximum = true;
    const ScopedConnection progress(transfer.progress, [&](int count) {
        withinMaximum = withinMaximum && count >= 0 && count <= maximum;
    });
    const bool ok = transfer.run(direction);

    fuzz::require(!port.sent.empty() &&
                      bytesToHex(port.sent.back()) == bytesToHex(buildFrame(link::kEnd).value()),
                  "every transfer ends with the end command");
    fuzz::require(withinMaximum, "progress never passes its maximum");
    if (direction == TransferDirection::Read)
        requireReopens(codeplug);
    if (ok && !port.madeUp) {
        const bool exact = direction == TransferDirection::Read
                               ? CodeplugState::of(codeplug) == sim::cleanRead(before)
                               : radio.image() == sim::cleanWrite(codeplug, before, std::nullopt);
        fuzz::require(exact, "a transfer that reports success read or wrote exactly");
    }
    return 0;
}
