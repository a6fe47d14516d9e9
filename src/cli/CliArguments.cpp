#include "CliArguments.h"

#include <cctype>

namespace ktr::cli {

namespace {

using Kind = CliCommand::Kind;

std::optional<Kind> commandKind(std::string_view word) {
    if (word == "read")
        return Kind::Read;
    if (word == "write")
        return Kind::Write;
    if (word == "show")
        return Kind::Show;
    if (word == "help" || word == "--help" || word == "-h")
        return Kind::Help;
    return std::nullopt;
}

CliArguments usageError(std::string error) {
    return {std::nullopt, std::move(error)};
}

} // namespace

CliArguments parseCliArguments(std::span<const std::string_view> args) {
    if (args.empty())
        return usageError("no command given");
    const auto kind = commandKind(args[0]);
    if (!kind)
        return usageError("unknown command " + std::string(args[0]));

    CliCommand command;
    command.kind = *kind;
    if (command.kind == Kind::Help)
        return {command, {}};

    std::optional<std::string> port, out, positional;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        // The value after an option; an error text when it is missing or repeated.
        const auto takeValue = [&](std::optional<std::string>& into) -> std::string {
            if (into)
                return std::string(arg) + " given twice";
            if (i + 1 >= args.size() || args[i + 1].empty())
                return std::string(arg) + " needs a value";
            into = std::string(args[++i]);
            return {};
        };
        const bool talksToRadio = command.kind != Kind::Show;
        std::string error;
        if (arg == "--help" || arg == "-h") {
            command.kind = Kind::Help;
            return {command, {}};
        } else if (arg == "--port" && talksToRadio) {
            error = takeValue(port);
        } else if (arg == "--out" && command.kind == Kind::Read) {
            error = takeValue(out);
        } else if (arg == "--single-head" && talksToRadio) {
            command.singleHead = true;
        } else if (!arg.starts_with("-") && command.kind != Kind::Read && !positional) {
            positional = std::string(arg);
        } else {
            error = "unexpected argument " + std::string(arg);
        }
        if (!error.empty())
            return usageError(std::move(error));
    }

    if (command.kind != Kind::Show) {
        if (!port)
            return usageError("--port is missing");
        command.port = *port;
    }
    const auto& file = command.kind == Kind::Read ? out : positional;
    if (!file)
        return usageError(command.kind == Kind::Read ? "--out is missing"
                                                     : "the channel file is missing");
    command.file = *file;
    return {command, {}};
}

std::string_view cliUsage() {
    return "Usage:\n"
           "  ktr640-cli read  --port DEVICE --out FILE.vkx [--single-head]\n"
           "  ktr640-cli write --port DEVICE FILE.vkx [--single-head]\n"
           "  ktr640-cli show  FILE.vkx\n"
           "\n"
           "  read          reads the radio into a channel file\n"
           "  write         writes a channel file into the radio\n"
           "  show          prints the channels and settings of a channel file\n"
           "  DEVICE        a serial device path (/dev/ttyUSB0) or COM1..COM4, mapped by the\n"
           "                [serial] section of myini.ini (found as ktr640 finds it)\n"
           "  --single-head the programming cable echoes every frame (single-head cable)\n"
           "\n"
           "Exit status: 0 done, 1 port, transfer or file failure, 2 usage error.\n";
}

std::optional<int> comPortNumber(std::string_view port) {
    if (port.size() != 4)
        return std::nullopt;
    const auto upper = [](char c) {
        return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    };
    if (upper(port[0]) != 'C' || upper(port[1]) != 'O' || upper(port[2]) != 'M')
        return std::nullopt;
    if (port[3] < '1' || port[3] > '4')
        return std::nullopt;
    return port[3] - '0';
}

} // namespace ktr::cli
