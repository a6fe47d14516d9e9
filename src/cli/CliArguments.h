#pragma once

#include "core/exchange/CsvEncoding.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ktr::cli {

// One invocation of ktr640-cli.
struct CliCommand {
    enum class Kind { Read, Write, Show, Probe, Ports, Export, Import, Diff, Compare, Help };
    Kind kind = Kind::Help;
    // read, probe, compare: one device path or "COM1".."COM4"; write: one or more, all written
    // at once
    std::vector<std::string> ports;
    // read: the file written; write, show, export, import, diff, compare: the (first) file read
    std::string file;
    bool singleHead = false;    // read, write, probe, compare: the cable echoes every frame
    bool fast = false;          // read, write, compare: replies taken as soon as they are whole
    bool progressLines = false; // read, write, compare: "progress COUNT MAXIMUM" lines
    bool verify = false;        // write: read every written block back and compare
    bool keepRadio = false;     // write: read the radio first and keep it as a backup
    std::string out;            // export, import: the file written
    std::string base;           // import: the channel file that gives what the CSV does not
    std::string second;         // diff: the file compared with the first
    bool append = false;        // import: into empty channels only
    bool strict = false;        // import: a skipped row fails the import
    int from = 0;               // import: in file order from this channel; 0: by Location
    csv::Encoding encoding = csv::Encoding::automatic; // import: what the CSV is read as
};

struct CliArguments {
    std::optional<CliCommand> command; // nullopt: a usage error
    std::string error;                 // what was wrong
};

// args without the program name.
CliArguments parseCliArguments(std::span<const std::string_view> args);
std::string_view cliUsage();

// 1..4 for "COM1".."COM4" in any letter case; nullopt for anything else (a device path).
std::optional<int> comPortNumber(std::string_view port);

} // namespace ktr::cli
