// Undo figures: how long one undo and one redo take after a full read of 128 programmed
// channels from the in-process radio, the largest step the history keeps.
#include "core/link/LinkTransfer.h"
#include "core/model/Codeplug.h"
#include "core/model/EditHistory.h"
#include "sim/FactoryImage.h"
#include "sim/VirtualClockPort.h"
#include "sim/VirtualRadio.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using ktr::ChannelField;

// A codeplug with every channel programmed and every field set.
void programAll(ktr::Codeplug& plug) {
    plug.settings.selectOrAddBand(ktr::BandField::band1Rx, "400-470MHz");
    for (int row = 1; row <= ktr::ChannelTable::kChannels; ++row) {
        char rx[16];
        // Row 1 gets 401.00125 and row 70 gets 400.08750.
        std::snprintf(rx, sizeof rx, "%03d.%05d", 400 + row % 70, (row * 125) % 100000);
        plug.channels.setField(row, ChannelField::rxFrequency, rx);
        plug.channels.applyNewChannelValues(row);
        plug.channels.setField(row, ChannelField::alias, "CH" + std::to_string(row));
    }
}

// A new port on the same radio each time, so what the write stores is what the later read brings
// back.
bool transfer(ktr::sim::VirtualRadio& radio, ktr::Codeplug& plug, ktr::TransferDirection way) {
    ktr::sim::VirtualClockPort port(radio);
    ktr::LinkTransfer link(port, plug, ktr::CommMode::DualHead);
    return link.run(way);
}

void print(const char* what, std::vector<double> ms) {
    // After sorting, the middle entry is the median and the last is the slowest: of 200 runs,
    // entry 100 and entry 199.
    std::sort(ms.begin(), ms.end());
    std::printf("%-36s median %8.3f ms   slowest %8.3f ms   (target under 1 ms)\n", what,
                ms[ms.size() / 2], ms.back());
}

} // namespace

int main() {
    ktr::sim::VirtualRadio radio(ktr::sim::factoryImage());
    ktr::Codeplug source;
    programAll(source);
    // The write fills the radio so the read below brings back 128 programmed channels.
    if (!transfer(radio, source, ktr::TransferDirection::Write)) {
        std::fprintf(stderr, "the write into the virtual radio failed\n");
        return 1;
    }

    ktr::Codeplug plug;
    ktr::EditHistory history(plug);
    {
        // The read happens while oneStep is held, up to the closing brace, so its changes are the
        // one step the loop below undoes and redoes.
        const ktr::EditHistory::Hold oneStep(history);
        if (!transfer(radio, plug, ktr::TransferDirection::Read)) {
            std::fprintf(stderr, "the read from the virtual radio failed\n");
            return 1;
        }
    }

    constexpr int kRuns = 200;
    std::vector<double> undo;
    std::vector<double> redo;
    // Times one call and passes on whether the history took a step.
    const auto timed = [](std::vector<double>& into, auto step) {
        const auto start = Clock::now();
        const bool done = step();
        into.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        return done;
    };
    // Undo and redo take turns, so each undo has the read to revert and each redo has it to put
    // back; a false from either ends the bench.
    for (int i = 0; i < kRuns; ++i) {
        if (!timed(undo, [&] { return history.undo(); }) ||
            !timed(redo, [&] { return history.redo(); })) {
            std::fprintf(stderr, "the history had no step to take\n");
            return 1;
        }
    }
    print("undo of a full read (128 channels)", undo);
    print("redo of a full read (128 channels)", redo);
    return 0;
}
