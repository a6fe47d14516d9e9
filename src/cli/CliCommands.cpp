#include "CliCommands.h"

#include "CodeplugTable.h"
#include "FailureText.h"
#include "MSComm.h"
#include "ProgressReport.h"
#include "files/ChannelFile.h"
#include "files/ConfigFile.h"
#include "files/FileIo.h"
#include "link/LinkTransfer.h"
#include "link/StartChannel.h"
#include "model/Codeplug.h"
#include "util/ConversionError.h"

#include <ostream>

namespace ktr::cli {

namespace {

constexpr const char* kProgram = "ktr640-cli: ";

int fail(const CliEnvironment& env, const std::string& message) {
    env.err << kProgram << message << '\n';
    return kExitFailed;
}

// Points the serial control at the device the user named: COMn through the [serial]
// section of myini.ini (or its defaults), anything else as a device path. Throws
// std::runtime_error when myini.ini is there but cannot be used.
void selectPort(MSComm& comm, const std::string& port, const std::filesystem::path& configPath) {
    if (const auto n = comPortNumber(port)) {
        comm.setPortDevices(loadConfig(configPath).portDevices);
        comm.setCommPort(*n);
    } else {
        comm.setDevice(QString::fromStdString(port));
    }
}

// Reads a channel file into codeplug; an error text when it cannot be used.
std::optional<std::string> openChannelFile(const std::string& file, Codeplug& codeplug) {
    try {
        channelfile::open(file, codeplug);
    } catch (const ConversionError& e) { // names the value, not the file
        return file + ": " + e.what();
    } catch (const std::exception& e) { // names the file
        return e.what();
    }
    return std::nullopt;
}

// Probe, open, transfer, close: what the transfer dialog does between its opening and its
// closing, with the progress on stderr.
int transfer(const CliCommand& command, const CliEnvironment& env, Codeplug& codeplug,
             TransferDirection direction) {
    MSComm comm;
    try {
        selectPort(comm, command.port, env.configPath);
    } catch (const std::exception& e) {
        return fail(env, e.what());
    }
    const std::string device = comm.device().toStdString();
    PortError why;
    if (!comm.probe(&why) || !comm.setPortOpen(true)) {
        if (why.kind == PortError::Kind::None)
            why = comm.openError();
        return fail(env, "cannot open " + device + ": " + describePortError(why));
    }

    LinkTransfer link(comm, codeplug,
                      command.singleHead ? CommMode::SingleHead : CommMode::DualHead);
    link.setStartChannel(link::prepareStartChannel(codeplug));
    const bool reading = direction == TransferDirection::Read;
    ProgressReport progress(env.err, reading ? "read" : "write",
                            LinkTransfer::progressMaximum(direction), env.errIsTerminal);
    const ScopedConnection showProgress(link.progress, [&](int count) { progress.update(count); });
    const bool ok = link.run(direction);
    progress.finish();
    comm.setPortOpen(false);

    if (!ok)
        return fail(env, std::string(reading ? "read" : "write") +
                             " failed: " + describeFailure(link.failure(), device));
    return kExitOk;
}

} // namespace

int readRadio(const CliCommand& command, const CliEnvironment& env) {
    // A read takes half a minute: find out first whether its result can be kept.
    const std::filesystem::path out(command.file);
    try {
        fileio::checkWritable(out);
    } catch (const std::exception& e) {
        return fail(env, e.what());
    }

    Codeplug codeplug;
    if (const int status = transfer(command, env, codeplug, TransferDirection::Read);
        status != kExitOk)
        return status;
    try {
        channelfile::save(out, codeplug);
    } catch (const std::exception& e) {
        return fail(env, e.what());
    }
    env.err << "read the radio into " << command.file << '\n';
    return kExitOk;
}

int writeRadio(const CliCommand& command, const CliEnvironment& env) {
    Codeplug codeplug; // settings the file does not carry keep their start-up values
    if (const auto error = openChannelFile(command.file, codeplug))
        return fail(env, *error);
    if (const int status = transfer(command, env, codeplug, TransferDirection::Write);
        status != kExitOk)
        return status;
    env.err << "wrote " << command.file << " into the radio\n";
    return kExitOk;
}

int showFile(const CliCommand& command, const CliEnvironment& env) {
    Codeplug codeplug;
    if (const auto error = openChannelFile(command.file, codeplug))
        return fail(env, *error);
    printCodeplug(env.out, codeplug);
    return kExitOk;
}

} // namespace ktr::cli
