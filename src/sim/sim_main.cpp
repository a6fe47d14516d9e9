// ktr640-sim: a virtual KTR640 on a pseudo-terminal, for trying the programs without a radio.
#include "sim/ImageFile.h"
#include "sim/LineFaults.h"
#include "sim/PseudoTerminal.h"
#include "sim/PtyServer.h"
#include "sim/SimOptions.h"
#include "sim/StopSignals.h"
#include "sim/VirtualRadio.h"

#include <exception>
#include <iostream>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace {

using namespace ktr::sim;

// The radio's memory, loaded from and saved to the image file when one is given.
class RadioMemory {
public:
    explicit RadioMemory(std::string path) : path_(std::move(path)) {
        if (path_.empty())
            return;
        if (const auto image = loadImage(path_, VirtualRadio::kImageSize))
            radio_.loadImage(*image);
    }

    VirtualRadio& radio() { return radio_; }

    void save() const {
        if (path_.empty())
            return;
        try {
            saveImage(path_, radio_.image());
        } catch (const std::exception& e) {
            // The radio keeps serving; the next end command tries again.
            std::cerr << "ktr640-sim: " << e.what() << '\n';
        }
    }

private:
    std::string path_;
    VirtualRadio radio_; // starts from the factory image
};

int serve(const SimOptions& options) {
    RadioMemory memory(options.imagePath);
    VirtualRadio& radio = memory.radio();
    radio.setSilent(options.silent);
    radio.corruptAt(options.corruptAt);
    std::optional<LineFaults> faults;
    if (options.faulty()) {
        faults.emplace(options.faults, options.seed);
        for (const int address : options.lateAt)
            faults->lateAt(address);
        for (const int address : options.busyAt)
            faults->busyAt(address);
    }

    const StopSignals stop;
    const PseudoTerminal pty;
    std::optional<DeviceLink> link;
    if (!options.linkPath.empty())
        link.emplace(options.linkPath, pty.slavePath());

    // Standard output carries the bare device for scripts; standard error says what it is.
    std::cout << pty.slavePath() << std::endl;
    std::cerr << "ktr640-sim: " << servingLine(pty.slavePath(), options.linkPath) << std::endl;

    PtyServer server(
        pty.master(),
        [&](std::span<const std::uint8_t> frame) {
            const int ends = radio.endCommands();
            std::vector<AnswerPiece> answer;
            if (faults)
                answer = faults->answer(frame, radio);
            else
                answer.push_back({0, radio.answer(frame)});
            if (radio.endCommands() != ends)
                memory.save(); // a transfer is complete: keep what it wrote
            return answer;
        },
        PacedLine::Settings{.baud = options.baud,
                            .latency = std::chrono::milliseconds(options.latencyMs),
                            .echo = options.singleHead},
        options.verbose ? &std::cerr : nullptr);
    server.run(stop);
    memory.save();
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    const SimArguments parsed = parseSimArguments(args);
    if (parsed.help) {
        std::cout << simUsage();
        return 0;
    }
    if (!parsed.options) {
        std::cerr << "ktr640-sim: " << parsed.error << '\n' << simUsage();
        return 2;
    }
    try {
        return serve(*parsed.options);
    } catch (const std::exception& e) {
        std::cerr << "ktr640-sim: " << e.what() << '\n';
        return 1;
    }
}
