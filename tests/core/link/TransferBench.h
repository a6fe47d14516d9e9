#pragma once

#include "core/i18n/LanguagePack.h"
#include "core/i18n/PackTexts.h"
#include "core/link/FailurePrint.h"
#include "core/link/LinkTransfer.h"
#include "core/link/MemoryMap.h"
#include "core/model/Codeplug.h"
#include "core/model/CodeplugState.h"
#include "sim/FactoryImage.h"
#include "sim/VirtualClockPort.h"
#include "sim/VirtualRadio.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace ktr::sim {

// The codeplug's texts in English, as the messages the tests compare are written.
inline void useEnglish(Codeplug& plug) {
    const auto english = LanguagePack::load(KTR640_LANG_DIR, "english");
    EXPECT_TRUE(english);
    if (english)
        applyPackToCodeplug(*english, plug);
}

// A codeplug, a virtual radio and a transfer between them on virtual time.
class TransferBench : public testing::Test {
protected:
    explicit TransferBench(CommMode mode = CommMode::DualHead) : mode_(mode) {}

    // One transfer; the frame log and the progress seen start afresh.
    bool run(TransferDirection direction) {
        port.clearSentFrames();
        progress.clear();
        stages.clear();
        channelsReadSignals = 0;
        LinkTransfer transfer(port, plug, mode_);
        transfer.setStartChannel(startChannel);
        transfer.setFast(fast);
        transfer.setVerify(verify);
        if (keeper)
            transfer.setKeepRadio(keeper);
        const ScopedConnection progressed(transfer.progress,
                                          [this](int n) { progress.push_back(n); });
        const ScopedConnection channels(transfer.channelsRead, [this] { ++channelsReadSignals; });
        const ScopedConnection staged(transfer.stageChanged,
                                      [this](TransferStage s) { stages.push_back(s); });
        running = &transfer;
        const bool ok = transfer.run(direction);
        running = nullptr;
        EXPECT_EQ(ok, transfer.transferOk());
        failure = transfer.failure();
        retriesLeft = transfer.retriesLeft();
        progressCount = transfer.progressCount();
        replyText = transfer.replyText();
        echoLength = transfer.echoLength();
        channelsDone = transfer.channelsDone();
        verified = transfer.verified();
        kept.reset();
        if (const Codeplug* radioBefore = transfer.keptRadio())
            kept = CodeplugState::of(*radioBefore);
        return ok;
    }

    // The frames that went out, as hex digit pairs.
    std::vector<std::string> sent() const {
        std::vector<std::string> frames;
        for (const auto& f : port.sentFrames())
            frames.push_back(f.hex());
        return frames;
    }
    // Addresses of the read requests (command 52) or write commands (57), in order.
    std::vector<int> addresses(std::uint8_t command) const {
        std::vector<int> list;
        for (const auto& f : port.sentFrames())
            if (f.bytes.size() > 4 && f.bytes[0] == command)
                list.push_back(f.bytes[2] << 8 | f.bytes[3]);
        return list;
    }
    std::vector<int> reads() const { return addresses(0x52); }
    std::vector<int> writes() const { return addresses(0x57); }
    static int last(const std::vector<int>& list) { return list.empty() ? -1 : list.back(); }
    int count(const std::vector<int>& list, int address) const {
        return static_cast<int>(std::count(list.begin(), list.end(), address));
    }
    bool lastFrameIsEnd() const {
        const auto frames = sent();
        return !frames.empty() && frames.back() == "64016F0A";
    }

    const std::string& field(int channel, ChannelField f) const {
        return plug.channels.field(channel, f);
    }

    VirtualRadio radio;
    VirtualClockPort port{radio};
    Codeplug plug;
    std::optional<int> startChannel;
    bool fast = false;
    bool verify = false;
    LinkTransfer::RadioKeeper keeper; // keeps the radio's programming before a write when set
    LinkTransfer* running = nullptr;  // while run() runs, for hooks that step in

    std::vector<int> progress;
    int channelsReadSignals = 0;
    std::vector<TransferStage> stages;
    int channelsDone = 0;
    LinkFailure failure;
    int retriesLeft = 0;
    int progressCount = 0;
    std::string replyText; // of the last exchange, the end command
    int echoLength = 0;
    bool verified = false;
    std::optional<CodeplugState> kept; // what the radio held before the write, when kept

private:
    CommMode mode_;
};

} // namespace ktr::sim
