// ktr640-cli export: a channel file's programmed channels as a channel CSV.
#include "cli/ChannelFiles.h"
#include "cli/CliCommands.h"
#include "core/exchange/CsvExport.h"
#include "core/model/Codeplug.h"

#include <ostream>

namespace ktr::cli {

int exportCsv(const CliCommand& command, const CliEnvironment& env) {
    Codeplug codeplug;
    if (const auto error = openChannelFile(command.file, codeplug))
        return failWith(env, *error);
    try {
        exchange::exportCsvFile(command.out, codeplug);
    } catch (const std::exception& e) {
        return failWith(env, e.what());
    }
    return kExitOk;
}

} // namespace ktr::cli
