#pragma once

// A transfer over a line with faults, on virtual time, judged against the same transfer over a
// clean line.
#include "core/link/LinkTransfer.h"
#include "core/link/MemoryMap.h"
#include "core/link/StartChannel.h"
#include "core/model/Codeplug.h"
#include "sim/CleanTransfer.h"
#include "sim/FactoryImage.h"
#include "sim/LineFaults.h"
#include "sim/VirtualClockPort.h"

#include <algorithm>
#include <optional>
#include <string>

namespace ktr::sim {

// A frame and its reply on the wire, and the radio's latency: no divisor of the late delays, so
// a late reply lands in the middle of another exchange's wait.
inline constexpr int kReplyDelayMs = 23;

// A radio whose band limits are programmed and nothing else: every block a write misses
// shows.
inline VirtualRadio::Image blankRadio() {
    const VirtualRadio::Image factory = factoryImage();
    VirtualRadio::Image image;
    image.fill(0x00);
    std::copy_n(factory.begin() + link::kBandLimitsAddress, link::kBlockSize,
                image.begin() + link::kBandLimitsAddress);
    return image;
}

// Every faulty transfer starts from the same radio and, for a write, the same codeplug: the
// clean transfers it is judged against are made once.
inline const CodeplugState& factoryCodeplug() {
    static const CodeplugState state = cleanRead(factoryImage());
    return state;
}
inline const VirtualRadio::Image& writtenBlankRadio(const Codeplug& plug,
                                                    std::optional<int> startChannel) {
    static const VirtualRadio::Image image = cleanWrite(plug, blankRadio(), startChannel);
    return image;
}

struct LinkMode {
    bool fast = false;
    CommMode cable = CommMode::DualHead;
    TransferDirection direction = TransferDirection::Read;
    bool verify = false;
};

// One transfer over a line with the given faults, judged against a clean one.
struct FaultyTransfer {
    explicit FaultyTransfer(const LinkMode& setup, LineFaults& faults)
        : radio(setup.direction == TransferDirection::Read ? factoryImage() : blankRadio()),
          before(radio.image()), command(setup.direction == TransferDirection::Read ? 0x52 : 0x57) {
        radio.setEcho(setup.cable == CommMode::SingleHead);
        port.setReplyDelay(kReplyDelayMs);
        port.setFaults(&faults);
        if (setup.direction == TransferDirection::Write) {
            factoryCodeplug().restoreInto(plug);
            startChannel = link::prepareStartChannel(plug);
        }
        LinkTransfer transfer(port, plug, setup.cable);
        transfer.setFast(setup.fast);
        transfer.setVerify(setup.verify);
        transfer.setStartChannel(startChannel);
        ok = transfer.run(setup.direction);
        failure = transfer.failure();
        verified = transfer.verified();
        exact = setup.direction == TransferDirection::Read
                    ? CodeplugState::of(plug) == factoryCodeplug()
                    : radio.image() == writtenBlankRadio(plug, startChannel);
    }
    // Reads (of a read) or writes (of a write) at address.
    int requests(int address) const {
        int n = 0;
        for (const auto& f : port.sentFrames())
            n += f.bytes.size() > 4 && f.bytes[0] == command &&
                 (f.bytes[2] << 8 | f.bytes[3]) == address;
        return n;
    }

    VirtualRadio radio;
    VirtualRadio::Image before;
    std::uint8_t command;
    VirtualClockPort port{radio};
    Codeplug plug;
    std::optional<int> startChannel;
    bool ok = false;
    bool exact = false;
    bool verified = false;
    LinkFailure failure;
};

inline std::string describe(const LinkMode& s) {
    return std::string(s.fast ? "fast" : "standard") +
           (s.cable == CommMode::SingleHead ? " single-head " : " dual-head ") +
           (s.direction == TransferDirection::Read ? "read" : "write") +
           (s.verify ? "+verify" : "");
}

} // namespace ktr::sim
