#include "cli/CliCommands.h"

#include "cli/ChannelFiles.h"
#include "cli/CodeplugTable.h"
#include "cli/ParallelWrite.h"
#include "cli/ProgressReport.h"
#include "core/exchange/RadioCompare.h"
#include "core/files/Backups.h"
#include "core/files/ChannelFile.h"
#include "core/files/ConfigFile.h"
#include "core/files/FileIo.h"
#include "core/files/ProgramFolders.h"
#include "core/i18n/PackTexts.h"
#include "core/i18n/TextError.h"
#include "core/link/ChannelCheck.h"
#include "core/link/LinkTexts.h"
#include "core/link/LinkTransfer.h"
#include "core/link/RadioProbe.h"
#include "core/link/StartChannel.h"
#include "core/model/Codeplug.h"
#include "core/model/CodeplugState.h"
#include "serial/SerialLink.h"
#include "serial/SignalEvents.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <ostream>

namespace ktr::cli {

namespace {

constexpr const char* kProgram = "ktr640-cli: ";

CommMode modeOf(const CliCommand& command) {
    return command.singleHead ? CommMode::SingleHead : CommMode::DualHead;
}

// Points the serial control at the device the user named: COMn through the [serial]
// section of myini.ini (or its defaults), anything else as a device path. Throws
// std::runtime_error when myini.ini is there but cannot be used.
void selectPort(SerialLink& comm, const std::string& port,
                const std::filesystem::path& configPath) {
    if (const auto n = comPortNumber(port)) {
        comm.setPortDevices(loadConfig(configPath).portDevices);
        comm.setCommPort(*n);
    } else {
        comm.setDevice(QString::fromStdString(port));
    }
}

ProgressReport::Style progressStyle(const CliCommand& command, const CliEnvironment& env) {
    if (command.progressLines)
        return ProgressReport::Style::Lines;
    return env.errIsTerminal ? ProgressReport::Style::Bar : ProgressReport::Style::Quarters;
}

// Probe, open, transfer, close: what the transfer dialog does between its opening and its
// closing, with the progress on stderr. A signal stops the transfer as Cancel does.
int transfer(const CliCommand& command, const CliEnvironment& env, Codeplug& codeplug,
             TransferDirection direction, const LinkTransfer::RadioKeeper& keeper = {}) {
    SerialLink comm;
    try {
        selectPort(comm, command.ports.front(), env.configPath);
    } catch (const std::exception& e) {
        return failWith(env, e.what());
    }
    const SignalEvents stop;
    PortError why;
    if (!comm.probe(&why) || !comm.setOpen(true)) {
        if (why.kind == PortError::Kind::None)
            why = comm.openError();
        return failWith(env, portErrorText(why, env.texts));
    }

    LinkTransfer link(comm, codeplug, modeOf(command));
    link.setStartChannel(link::prepareStartChannel(codeplug));
    link.setFast(command.fast);
    link.setVerify(command.verify);
    if (direction == TransferDirection::Write && keeper)
        link.setKeepRadio(keeper);
    if (stop.anyReceived())
        link.requestCancel();
    QObject::connect(&stop, &SignalEvents::received, [&link] { link.requestCancel(); });
    const bool reading = direction == TransferDirection::Read;
    const char* verb = reading ? "read" : "write";
    ProgressReport progress(
        env.err, verb, LinkTransfer::progressMaximum(direction, command.verify, link.keepsRadio()),
        progressStyle(command, env));
    const ScopedConnection showProgress(link.progress, [&](int count) { progress.update(count); });
    const bool ok = link.run(direction);
    progress.finish();
    comm.setOpen(false);

    if (link.failure().reason == LinkFailure::Reason::Cancelled) {
        std::string how = cancelText(link.failure(), direction, env.texts);
        std::replace(how.begin(), how.end(), '\n', ' '); // one line, as every message here
        env.err << kProgram << verb << " stopped: " << how << '\n';
        return kExitStopped;
    }
    if (!ok)
        return failWith(env,
                        std::string(verb) + " failed: " + failureLine(link.failure(), env.texts));
    return kExitOk;
}

} // namespace

int failWith(const CliEnvironment& env, const std::string& message) {
    env.err << kProgram << message << '\n';
    return kExitFailed;
}

int readRadio(const CliCommand& command, const CliEnvironment& env) {
    // A read takes half a minute: find out first whether its result can be kept.
    const std::filesystem::path out(command.file);
    try {
        fileio::checkWritable(out);
    } catch (const std::exception& e) {
        return failWith(env, e.what());
    }

    Codeplug codeplug;
    if (const int status = transfer(command, env, codeplug, TransferDirection::Read);
        status != kExitOk)
        return status; // the file stays as it was
    try {
        channelfile::save(out, codeplug);
    } catch (const std::exception& e) {
        return failWith(env, e.what());
    }
    env.err << "read the radio into " << command.file << '\n';
    return kExitOk;
}

int writeRadio(const CliCommand& command, const CliEnvironment& env) {
    Codeplug codeplug; // settings the file does not carry keep their start-up values
    if (const auto error = openChannelFile(command.file, codeplug))
        return failWith(env, *error);
    // Named before the port is touched, rather than as a failed write after the handshake or
    // as a radio that holds something else than the file.
    try {
        link::checkChannelsWritable(codeplug);
        if (const auto changes = link::aliasChanges(codeplug.channels); !changes.empty())
            throw link::aliasChangesMessage(changes, TextId::aliasesRefused);
    } catch (const TextError& e) {
        return failWith(env, std::string("write failed: ") + e.what());
    }
    if (command.ports.size() > 1)
        return writeEachPort(command, env);

    // What the radio held is kept before anything is written, where the window keeps its
    // backups; its path is told even when the write fails after it.
    std::optional<std::filesystem::path> kept;
    LinkTransfer::RadioKeeper keeper;
    if (command.keepRadio)
        keeper = [&](const Codeplug& radio) -> std::optional<std::string> {
            try {
                kept = BackupFolder(userBackupFolder())
                           .save(radio, BackupKind::RadioBeforeWrite,
                                 std::chrono::system_clock::now());
                return std::nullopt;
            } catch (const std::exception& e) {
                return e.what();
            }
        };
    const int status = transfer(command, env, codeplug, TransferDirection::Write, keeper);
    if (kept)
        env.out << kept->string() << std::endl;
    if (status != kExitOk) {
        if (kept)
            env.err << kProgram << "what the radio held before is kept in " << kept->string()
                    << '\n';
        return status;
    }
    env.err << "wrote " << command.file << " into the radio"
            << (command.verify ? " and verified it" : "");
    if (kept)
        env.err << "; what it held before is kept in " << kept->string();
    env.err << '\n';
    return kExitOk;
}

int compareRadio(const CliCommand& command, const CliEnvironment& env) {
    constexpr int kExitDifferent = 1;
    constexpr int kExitError = 2;
    Codeplug file;
    file.texts = env.texts; // values as the tool's language names them
    if (const auto error = openChannelFile(command.file, file)) {
        failWith(env, *error);
        return kExitError;
    }
    try {
        link::checkChannelsWritable(file);
    } catch (const TextError& e) {
        failWith(env, std::string("compare failed: ") + e.what());
        return kExitError;
    }
    // The start channel the write would send, worked out on the file alone.
    const std::optional<int> startChannel = link::prepareStartChannel(file);

    Codeplug radio;
    copyCodeplug(file, radio);
    if (const int status = transfer(command, env, radio, TransferDirection::Read);
        status != kExitOk)
        return status == kExitStopped ? status : kExitError;
    const auto differences = writeChanges(radio, file, startChannel, env.texts);
    for (const std::string& line : differences)
        env.out << line << '\n';
    env.err << (differences.empty() ? "a write of " + command.file + " would change nothing\n"
                                    : "a write of " + command.file + " would change " +
                                          std::to_string(differences.size()) + " values\n");
    return differences.empty() ? kExitOk : kExitDifferent;
}

int showFile(const CliCommand& command, const CliEnvironment& env) {
    Codeplug codeplug;
    if (const auto error = openChannelFile(command.file, codeplug))
        return failWith(env, *error);
    // Whatever language the file was saved in, the tool speaks English.
    applyPackToCodeplug(env.english, codeplug);
    printCodeplug(env.out, codeplug);
    return kExitOk;
}

int probePort(const CliCommand& command, const CliEnvironment& env) {
    SerialLink comm;
    try {
        selectPort(comm, command.ports.front(), env.configPath);
    } catch (const std::exception& e) {
        return failWith(env, e.what());
    }
    const ProbeResult result = probeRadio(comm);
    env.out << probeText(result, comm.device().toStdString(), modeOf(command), env.texts) << '\n';
    // An answer through the other kind of cable: a read or write would fail as it stands.
    return result.readyFor(modeOf(command)) ? kExitOk : kExitFailed;
}

} // namespace ktr::cli
