// ktr640-cli: read a radio into a channel file, write a channel file into a radio, or show one.
#include "CliArguments.h"
#include "CliCommands.h"
#include "files/ProgramFolders.h"

#include <QCoreApplication>
#include <QFile>
#include <iostream>
#include <string_view>
#include <unistd.h>
#include <vector>

int main(int argc, char** argv) {
    using namespace ktr::cli;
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
    const CliEnvironment env{
        ktr::configFilePath(
            QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString()),
        std::cout, std::cerr, ::isatty(STDERR_FILENO) == 1};
    switch (command.kind) {
    case CliCommand::Kind::Read:
        return readRadio(command, env);
    case CliCommand::Kind::Write:
        return writeRadio(command, env);
    case CliCommand::Kind::Show:
        return showFile(command, env);
    case CliCommand::Kind::Help:
        break;
    }
    return kExitOk;
}
