// ktr640-cli import: a channel CSV into a channel file. Standard error says what the file was
// read as, every skipped row, every name stored otherwise and every programmed channel replaced.
#include "cli/ChannelFiles.h"
#include "cli/CliCommands.h"
#include "core/exchange/CsvImport.h"
#include "core/exchange/ImportReport.h"
#include "core/files/ChannelFile.h"
#include "core/model/Codeplug.h"

#include <ostream>

namespace ktr::cli {
namespace {

using exchange::Placement;

// --append wins over --from. With --append, rows go into empty channels. A nonzero --from places
// rows in file order starting at that channel. Otherwise each row goes where its own location
// says. The start is from when nonzero, else 1: --from 50 alone gives inFileOrder at 50, and
// --append --from 50 gives emptyChannels at 50.
exchange::ImportOptions optionsOf(const CliCommand& command) {
    const Placement placement = command.append      ? Placement::emptyChannels
                                : command.from != 0 ? Placement::inFileOrder
                                                    : Placement::byLocation;
    return {command.encoding, placement, command.from != 0 ? command.from : 1};
}

// "1 row", "2 rows"
std::string counted(std::size_t n, const char* what) {
    // 1 gives "1 row", 0 and 2 give "0 rows" and "2 rows".
    return std::to_string(n) + " " + what + (n == 1 ? "" : "s");
}

void listPlan(const exchange::ImportPlan& plan, const CliCommand& command,
              const CliEnvironment& env) {
    const std::string prefix = "ktr640-cli: " + command.file + ": ";
    // The read-as line is left out when the refusal is notText or notInEncoding.
    if (plan.refusal != exchange::Refusal::notText &&
        plan.refusal != exchange::Refusal::notInEncoding)
        env.err << prefix << "read as " << exchange::encodingNameInEnglish(plan.encoding) << '\n';
    for (const exchange::SkippedRow& row : plan.skipped)
        env.err << prefix << exchange::describeInEnglish(row) << '\n';
    for (const exchange::RenamedRow& row : plan.renamed)
        env.err << prefix
                << exchange::lineInEnglish(row.line, "name \"" + row.name + "\" is stored as \"" +
                                                         row.alias + "\"")
                << '\n';
    for (const exchange::ReplacedChannel& c : plan.replaced)
        env.err << prefix << "replaces channel " << c.channel << ": \"" << c.alias << "\" → \""
                << c.newAlias << "\"\n";
}

} // namespace

int importCsv(const CliCommand& command, const CliEnvironment& env) {
    // Without --base the import starts from the start-up values; with it, an unreadable base file
    // ends the command with status 1.
    Codeplug codeplug; // without a base file: the start-up values
    if (!command.base.empty())
        if (const auto error = openChannelFile(command.base, codeplug))
            return failWith(env, *error);
    // Only a warning: the import goes on, with rows checked against the radio's whole coverage.
    if (!codeplug.settings.activeRxRange())
        env.err << "ktr640-cli: no band is known"
                << (command.base.empty() ? " without --base" : " in " + command.base)
                << ": rows are checked against the radio's coverage only, 100-999.99999MHz\n";

    exchange::ImportPlan plan;
    try {
        plan = exchange::planImportFile(command.file, codeplug, optionsOf(command));
    } catch (const std::exception& e) {
        return failWith(env, e.what());
    }
    // The plan is listed before the refusal check, so skipped and renamed rows are shown even when
    // the file is refused.
    listPlan(plan, command, env);
    if (plan.refusal)
        return failWith(env, exchange::refusalInEnglish(plan, command.file));
    // --strict fails on any skipped row before applyImport, so the output file is never written.
    if (command.strict && !plan.skipped.empty())
        return failWith(env, counted(plan.skipped.size(), "row") + " skipped with --strict; " +
                                 command.out + " was not written");

    // Changes the in-memory codeplug only after every check has passed. A failed save returns
    // status 1 with nothing written.
    exchange::applyImport(plan, codeplug);
    try {
        channelfile::save(command.out, codeplug);
    } catch (const std::exception& e) {
        return failWith(env, e.what());
    }
    // The summary goes to standard error like every other report here; standard output gets
    // nothing.
    env.err << "imported " << counted(plan.channels.size(), "row") << " of " << command.file
            << " into " << (plan.channels.size() == 1 ? "channel " : "channels ")
            << exchange::channelRanges(plan) << " of " << command.out << '\n';
    return kExitOk;
}

} // namespace ktr::cli
