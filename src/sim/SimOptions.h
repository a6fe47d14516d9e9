#pragma once

#include "sim/LineFaults.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ktr::sim {

// The command line of ktr640-sim.
struct SimOptions {
    std::string linkPath;         // --link PATH: a symbolic link to the pseudo-terminal
    std::string imagePath;        // --image FILE: the memory image kept between runs
    bool singleHead = false;      // --single-head: the cable echoes every frame
    bool verbose = false;         // --verbose: frames on stderr
    bool silent = false;          // --silent: no answer to anything (a radio switched off)
    int baud = 0;                 // --baud N: both directions paced at N baud (0: not paced)
    int latencyMs = 0;            // --latency MS: the radio's time before each answer
    std::optional<int> corruptAt; // --corrupt-at ADDRESS: that byte is stored wrongly
    FaultRates faults;            // --faults, --late, --lost, ... (per 1000 bytes), --late-by
    std::uint32_t seed = 1;       // --seed N: the faults of one seed are the same every run
    std::vector<int> lateAt;      // --late-at ADDRESS: the first reply there comes late
    std::vector<int> busyAt;      // --busy-at ADDRESS: the first request there is answered busy
    // Any fault on the line is asked for.
    bool faulty() const { return faults.any() || !lateAt.empty() || !busyAt.empty(); }
};

struct SimArguments {
    std::optional<SimOptions> options; // nullopt: usage error or help
    bool help = false;
    std::string error; // what was wrong, for a usage error
};

SimArguments parseSimArguments(std::span<const std::string_view> args);
// What a running simulator serves, for a person: "virtual radio on DEVICE" and, with a link,
// ", linked as LINK".
std::string servingLine(std::string_view device, std::string_view link);
std::string_view simUsage();

} // namespace ktr::sim
