// ktr640-cli: read a radio into a channel file, write a channel file into one radio or several,
// show a channel file, exchange its channels with a CSV file, compare two or one with a radio,
// test a cable, list the serial ports.
#include "cli/CliArguments.h"
#include "cli/CliCommands.h"
#include "cli/MessageTexts.h"
#include "core/files/ProgramFolders.h"

#include <QCoreApplication>
#include <QFile>
#include <csignal>
#include <iostream>
#include <string_view>
#include <unistd.h>
#include <vector>

int main(int argc, char** argv) {
    using namespace ktr::cli;
    // A reader that goes away (ktr640-cli write ... | head) must not kill a transfer before its
    // end command: writes to it fail instead, and the transfer runs to its end.
    std::signal(SIGPIPE, SIG_IGN);
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    const CliArguments parsed = parseCliArguments(args);
    if (!parsed.command) {
        std::cerr << "ktr640-cli: " << parsed.error << "\n\n" << cliUsage();
        return kExitUsage;
    }
    const CliCommand& command = *parsed.command;
    if (command.kind == CliCommand::Kind::Help) {
        std::cout << cliUsage();
        return kExitOk;
    }

    QCoreApplication app(argc, argv); // the serial control's waits dispatch its events
    const std::filesystem::path programFolder =
        QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString();
    const std::filesystem::path config = ktr::configFilePath(programFolder);
    const ktr::LanguagePack english = englishPack(programFolder);
    const ktr::UiTexts texts = messageTexts(english);
    const CliEnvironment env{
        config,    std::cout,
        std::cerr, ::isatty(STDERR_FILENO) == 1,
        texts,     QFile::encodeName(QCoreApplication::applicationFilePath()).toStdString(),
        english};
    switch (command.kind) {
    case CliCommand::Kind::Read:
        return readRadio(command, env);
    case CliCommand::Kind::Write:
        return writeRadio(command, env);
    case CliCommand::Kind::Show:
        return showFile(command, env);
    case CliCommand::Kind::Probe:
        return probePort(command, env);
    case CliCommand::Kind::Ports:
        return listPorts(command, env);
    case CliCommand::Kind::Export:
        return exportCsv(command, env);
    case CliCommand::Kind::Import:
        return importCsv(command, env);
    case CliCommand::Kind::Diff:
        return diffFiles(command, env);
    case CliCommand::Kind::Compare:
        return compareRadio(command, env);
    case CliCommand::Kind::Help:
        break;
    }
    return kExitOk;
}
