// The read and write procedures over an in-memory port. The input gives the direction, the
// cable, changes to the radio's memory and, frame by frame, what comes back: the radio's
// answer, busy, a garbled or cut answer, noise or silence. Every transfer ends with the end
// command, its progress never passes the maximum, and what a read brought in, whole or broken
// off, saves to a file that reopens with the same settings and channels.
#include "FuzzCheck.h"
#include "VirtualClockPort.h"
#include "VirtualRadio.h"
#include "files/ChannelFile.h"
#include "files/ChannelFileLayout.h"
#include "link/Commands.h"
#include "link/Frame.h"
#include "link/LinkTransfer.h"
#include "model/Codeplug.h"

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

    bool setPortOpen(bool open) override {
        open_ = open;
        return true;
    }
    bool isPortOpen() const override { return open_; }
    void output(std::span<const std::uint8_t> frame) override {
        sent.emplace_back(frame.begin(), frame.end());
        std::vector<std::uint8_t> answer = radio_.receive(frame);
        const std::uint8_t action = script_.empty() ? 0 : script_.next();
        chunk_ = action >> 5; // 0: the reply arrives in one piece
        switch (action % 8) {
        case 4:
            answer = {link::kBusyCommand, 0x00, link::kBusyCommand};
            break;
        case 5:
            if (!answer.empty())
                answer[script_.next() % answer.size()] ^= 1 + script_.next() % 255;
            break;
        case 6:
            answer = script_.take(script_.next() % 48);
            break;
        case 7:
            answer.resize(script_.next() % (answer.size() + 1)); // cut short, or silence
            break;
        default:
            break;
        }
        pending_ = std::move(answer);
    }
    void sysDelay(int) override {
        const std::vector<std::uint8_t> arrived = std::exchange(pending_, {});
        const std::size_t chunk = chunk_ == 0 ? std::max<std::size_t>(arrived.size(), 1) : chunk_;
        for (std::size_t at = 0; at < arrived.size(); at += chunk)
            deliver(std::span(arrived).subspan(at, std::min(chunk, arrived.size() - at)));
    }

    std::vector<std::vector<std::uint8_t>> sent;

private:
    sim::VirtualRadio& radio_;
    InputBytes& script_;
    bool open_ = false;
    std::size_t chunk_ = 0;
    std::vector<std::uint8_t> pending_;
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
    transfer.run(direction);

    fuzz::require(!port.sent.empty() &&
                      HexToStr(port.sent.back()) == HexToStr(buildFrame(link::kEnd).value()),
                  "every transfer ends with the end command");
    fuzz::require(withinMaximum, "progress never passes its maximum");
    if (direction == TransferDirection::Read)
        requireReopens(codeplug);
    return 0;
}
