// ktr640-cli diff: every channel field and setting two channel files hold differently.
#include "cli/ChannelFiles.h"
#include "cli/CliCommands.h"
#include "core/exchange/CodeplugDiff.h"
#include "core/model/Codeplug.h"

#include <ostream>

namespace ktr::cli {
namespace {

// Exit statuses of their own, kept apart from kExitFailed: 1 means the files differ, 2 means one
// could not be read.
constexpr int kExitDifferent = 1;
constexpr int kExitError = 2;

} // namespace

int diffFiles(const CliCommand& command, const CliEnvironment& env) {
    Codeplug first, second;
    // The first file is opened before the second, so an unreadable first file is reported and the
    // second is never tried.
    for (const auto& [file, codeplug] :
         {std::pair{&command.file, &first}, std::pair{&command.second, &second}}) {
        if (const auto error = openChannelFile(*file, *codeplug)) {
            failWith(env, *error);
            return kExitError;
        }
    }
    const auto differences = exchange::compareCodeplugs(first, second);
    for (const exchange::Difference& difference : differences)
        env.out << exchange::formatDifference(difference) << '\n';
    // Every difference is printed before the status is chosen; an empty list means the files
    // match.
    return differences.empty() ? kExitOk : kExitDifferent;
}

} // namespace ktr::cli
