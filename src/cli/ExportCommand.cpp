// ktr640-cli export: a channel file's programmed channels as a channel CSV.
#include "ChannelFiles.h"
#include "CliCommands.h"
#include "exchange/CsvExport.h"
#include "model/Codeplug.h"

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
