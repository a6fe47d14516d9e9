#include "cli/ParallelWrite.h"

#include "cli/ProgressReport.h"
#include "core/link/LinkTransfer.h"
#include "serial/SignalEvents.h"

#include <QEventLoop>
#include <QProcess>
#include <csignal>
#include <memory>
#include <ostream>
#include <sys/prctl.h>
#include <unistd.h>
#include <vector>

namespace ktr::cli {

namespace {

constexpr std::string_view kProgressPrefix = "progress ";
constexpr std::string_view kMessagePrefix = "ktr640-cli: ";

// One port's ktr640-cli, and what it said last besides its progress.
struct PortWrite {
    std::string port;
    std::unique_ptr<QProcess> process;
    std::string buffered; // a line not yet complete
    std::string lastMessage;
    int status = -1;
};

QStringList childArguments(const CliCommand& command, const std::string& port) {
    QStringList args{"write", "--port", QString::fromStdString(port),
                     QString::fromStdString(command.file), "--progress-lines"};
    if (command.singleHead)
        args << "--single-head";
    if (command.fast)
        args << "--fast";
    if (command.verify)
        args << "--verify";
    if (command.keepRadio)
        args << "--keep-radio";
    return args;
}

// A child gets SIGTERM when this process dies, however it dies (SIGKILL too): it stops its
// transfer as a signal does, with the end command, instead of leaving its radio in programming
// mode.
void stopWithParent(QProcess& process) {
    const pid_t parent = ::getpid();
    process.setChildProcessModifier([parent] {
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (::getppid() != parent) // gone before the line above: nothing was sent yet
            ::_exit(kExitStopped);
    });
}

// The complete lines a child has written so far.
std::vector<std::string> takeLines(PortWrite& write) {
    write.buffered += write.process->readAllStandardError().toStdString();
    std::vector<std::string> lines;
    for (auto end = write.buffered.find('\n'); end != std::string::npos;
         end = write.buffered.find('\n')) {
        lines.push_back(write.buffered.substr(0, end));
        write.buffered.erase(0, end + 1);
    }
    return lines;
}

} // namespace

int writeEachPort(const CliCommand& command, const CliEnvironment& env) {
    std::vector<PortWrite> writes;
    std::vector<std::string> labels;
    for (const std::string& port : command.ports) {
        writes.push_back({port, std::make_unique<QProcess>(), {}, {}, -1});
        labels.push_back(port + " write");
    }
    ProgressLines progress(
        env.err, labels,
        LinkTransfer::progressMaximum(TransferDirection::Write, command.verify, command.keepRadio),
        env.errIsTerminal);

    // Ctrl+C in a terminal reaches every child by itself; a signal to this process alone is
    // passed on, so each radio still gets its end command.
    SignalEvents stop;
    QObject::connect(&stop, &SignalEvents::received, [&] {
        for (PortWrite& write : writes)
            if (write.process->state() != QProcess::NotRunning)
                write.process->terminate();
    });

    const auto readFrom = [&](std::size_t i) {
        for (const std::string& line : takeLines(writes[i])) {
            if (line.starts_with(kProgressPrefix))
                progress.update(i, std::atoi(line.c_str() + kProgressPrefix.size()));
            else if (!line.empty())
                writes[i].lastMessage =
                    line.starts_with(kMessagePrefix) ? line.substr(kMessagePrefix.size()) : line;
        }
    };
    QEventLoop loop;
    std::size_t running = writes.size();
    const auto ended = [&](std::size_t i, int status) {
        writes[i].status = status;
        if (--running == 0)
            loop.quit();
    };
    for (std::size_t i = 0; i < writes.size(); ++i) {
        QProcess& process = *writes[i].process;
        QObject::connect(&process, &QProcess::readyReadStandardError, [&, i] { readFrom(i); });
        QObject::connect(&process, &QProcess::finished, [&, i](int code, QProcess::ExitStatus how) {
            readFrom(i);
            ended(i, how == QProcess::NormalExit ? code : kExitFailed);
        });
        QObject::connect(&process, &QProcess::errorOccurred, [&, i](QProcess::ProcessError error) {
            if (error != QProcess::FailedToStart)
                return;
            writes[i].lastMessage = "cannot start " + env.program;
            ended(i, kExitFailed);
        });
        stopWithParent(process);
        process.start(QString::fromStdString(env.program), childArguments(command, writes[i].port));
    }
    if (running > 0)
        loop.exec();

    bool allWritten = true;
    for (const PortWrite& write : writes) {
        env.err << write.port << ": " << write.lastMessage << '\n';
        allWritten = allWritten && write.status == kExitOk;
    }
    if (stop.anyReceived())
        return kExitStopped;
    return allWritten ? kExitOk : kExitFailed;
}

} // namespace ktr::cli
