#pragma once

#include "cli/CliArguments.h"

#include <filesystem>
#include <iosfwd>
#include <string>

namespace ktr {
class LanguagePack;
class UiTexts;
} // namespace ktr

namespace ktr::cli {

// Exit statuses of ktr640-cli.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1; // port, transfer or file
inline constexpr int kExitUsage = 2;
inline constexpr int kExitStopped = 130; // a signal stopped the transfer (128 + SIGINT)

// Where the tool finds the port mapping and writes its messages and progress.
struct CliEnvironment {
    std::filesystem::path configPath; // myini.ini, found as ktr640 finds it
    std::ostream& out;
    std::ostream& err;
    bool errIsTerminal = false;
    // The words the window would use for a link failure, a port error or the cable test, in
    // English (MessageTexts.h).
    const UiTexts& texts;
    std::string program;         // this executable, for writing to several ports
    const LanguagePack& english; // what show brings a channel file into
};

// Each runs one command to its end and returns the exit status. read, write and probe need a
// QCoreApplication: the serial control's wait dispatches its events.
int readRadio(const CliCommand& command, const CliEnvironment& env);
int writeRadio(const CliCommand& command, const CliEnvironment& env);
int showFile(const CliCommand& command, const CliEnvironment& env);
int probePort(const CliCommand& command, const CliEnvironment& env);
int listPorts(const CliCommand& command, const CliEnvironment& env);
int exportCsv(const CliCommand& command, const CliEnvironment& env);
int importCsv(const CliCommand& command, const CliEnvironment& env);
// 0 when the files hold the same, 1 when they differ (each difference on its own line), 2 when
// one cannot be read.
int diffFiles(const CliCommand& command, const CliEnvironment& env);
// Reads the radio and prints, a line each, what a write of the file would change: 0 nothing, 1
// something, 2 when the file cannot be written or the port or the link fails (130: a signal).
int compareRadio(const CliCommand& command, const CliEnvironment& env);

// The message after "ktr640-cli: ", and kExitFailed.
int failWith(const CliEnvironment& env, const std::string& message);

} // namespace ktr::cli
