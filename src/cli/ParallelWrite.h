#pragma once

#include "cli/CliCommands.h"

namespace ktr::cli {

// Writes one channel file into the radios on several ports at once. A transfer stays what it
// is for one radio, on one thread: each port gets a ktr640-cli of its own (this program, with
// one --port and --progress-lines), and this process shows their progress, one line per port,
// then one summary line per port. A signal is passed on to every one of them. Exit status 0
// only when every radio was written.
int writeEachPort(const CliCommand& command, const CliEnvironment& env);

} // namespace ktr::cli
