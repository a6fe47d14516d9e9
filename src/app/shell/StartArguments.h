#pragma once

#include <span>
#include <string>
#include <string_view>

namespace ktr::app {

// The command line of ktr640: at most one channel file, --help, --version, and Qt's own
// options (-platform, -style, ...), which are left for QApplication.
struct StartArguments {
    enum class Action { Run, Help, Version, UsageError };
    Action action = Action::Run;
    std::string file;  // Run: the channel file to open once the window is up, or empty
    std::string error; // UsageError: what was wrong
};

// args without the program name.
StartArguments parseStartArguments(std::span<const std::string_view> args);
std::string_view startUsage();
std::string startVersion();

} // namespace ktr::app
