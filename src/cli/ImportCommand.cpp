// ktr640-cli import: a channel CSV into a channel file, with every skipped row on stderr.
#include "ChannelFiles.h"
#include "CliCommands.h"
#include "exchange/CsvImport.h"
#include "exchange/ImportReport.h"
#include "files/ChannelFile.h"
#include "model/Codeplug.h"

#include <ostream>

namespace ktr::cli {

int importCsv(const CliCommand& command, const CliEnvironment& env) {
    Codeplug codeplug; // without a base file: the start-up values
    if (!command.base.empty())
        if (const auto error = openChannelFile(command.base, codeplug))
            return failWith(env, *error);

    exchange::ImportPlan plan;
    try {
        plan = exchange::planImportFile(command.file, codeplug, {.append = command.append});
    } catch (const std::exception& e) {
        return failWith(env, e.what());
    }
    for (const exchange::SkippedRow& row : plan.skipped)
        env.err << "ktr640-cli: " << command.file << ": " << exchange::describeInEnglish(row)
                << '\n';
    if (plan.refusal)
        return failWith(env, exchange::refusalInEnglish(*plan.refusal, command.file));
    if (command.strict && !plan.skipped.empty())
        return failWith(env, std::to_string(plan.skipped.size()) + " rows skipped with --strict; " +
                                 command.out + " was not written");

    exchange::applyImport(plan, codeplug);
    try {
        channelfile::save(command.out, codeplug);
    } catch (const std::exception& e) {
        return failWith(env, e.what());
    }
    env.err << "imported " << plan.channels.size() << " rows of " << command.file
            << " into channels " << exchange::channelRanges(plan) << " of " << command.out << '\n';
    return kExitOk;
}

} // namespace ktr::cli
