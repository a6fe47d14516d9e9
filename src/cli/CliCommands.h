#pragma once

#include "CliArguments.h"

#include <filesystem>
#include <iosfwd>

namespace ktr::cli {

// Exit statuses of ktr640-cli.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1; // port, transfer or file
inline constexpr int kExitUsage = 2;

// Where the tool finds the port mapping and writes its messages and progress.
struct CliEnvironment {
    std::filesystem::path configPath; // myini.ini, found as ktr640 finds it
    std::ostream& out;
    std::ostream& err;
    bool errIsTerminal = false;
};

// Each runs one command to its end and returns the exit status. read and write need a
// QCoreApplication: the serial control's wait dispatches its events.
int readRadio(const CliCommand& command, const CliEnvironment& env);
int writeRadio(const CliCommand& command, const CliEnvironment& env);
int showFile(const CliCommand& command, const CliEnvironment& env);

} // namespace ktr::cli
