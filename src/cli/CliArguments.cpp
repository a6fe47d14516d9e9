/*
 * Turns the words after the program name into one CliCommand, or into a usage error whose command
 * is nullopt. The first word picks the command kind, and takes() then says which options that kind
 * accepts and how many files it names by position. The loop reads options and files left to right
 * and returns at the first error. After the loop, the required port, --out and files are checked,
 * and the collected values are placed into file, out, base and second. cliUsage is the help text,
 * and comPortNumber tells "COM1".."COM4" apart from device paths.
 */
#include "cli/CliArguments.h"

#include "core/model/ChannelTable.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <utility>
#include <vector>

namespace ktr::cli {

namespace {

using Kind = CliCommand::Kind;

// A channel number 1..128 as --from gives it.
std::optional<int> channelNumber(std::string_view text) {
    // from_chars must use up the whole text, so "12x" fails on the end check and "" or "+5" fail
    // with an error. Then the range check rejects values such as 0 or 129.
    int n = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (error != std::errc() || end != text.data() + text.size() || n < 1 ||
        n > ChannelTable::kChannels)
        return std::nullopt;
    return n;
}

std::optional<Kind> commandKind(std::string_view word) {
    // The match is exact and case-sensitive, so "Read" is an unknown command. "--help" and "-h" in
    // first place give Help as the word "help" does.
    constexpr std::pair<std::string_view, Kind> kWords[] = {
        {"read", Kind::Read},     {"write", Kind::Write}, {"show", Kind::Show},
        {"probe", Kind::Probe},   {"ports", Kind::Ports}, {"export", Kind::Export},
        {"import", Kind::Import}, {"diff", Kind::Diff},   {"compare", Kind::Compare},
        {"help", Kind::Help},     {"--help", Kind::Help}, {"-h", Kind::Help},
    };
    for (const auto& [name, kind] : kWords)
        if (word == name)
            return kind;
    return std::nullopt;
}

// What each command takes besides --help. files: how many files it names by position.
struct Takes {
    bool port = false, out = false, singleHead = false;
    bool transfer = false;  // --fast, --progress-lines
    bool importing = false; // --base, --append, --strict, --from, --encoding
    // This is both the most and the fewest positional files: a word beyond it is unexpected, and
    // fewer after the loop is a usage error.
    std::size_t files = 0;
};
// Ports and Help get the default Takes, so any word after "ports" is reported as an unexpected
// argument.
Takes takes(Kind kind) {
    switch (kind) {
    case Kind::Read:
        return {.port = true, .out = true, .singleHead = true, .transfer = true};
    case Kind::Write:
        return {.port = true, .singleHead = true, .transfer = true, .files = 1};
    case Kind::Probe:
        return {.port = true, .singleHead = true};
    case Kind::Show:
        return {.files = 1};
    case Kind::Export:
        return {.out = true, .files = 1};
    case Kind::Import:
        return {.out = true, .importing = true, .files = 1};
    case Kind::Diff:
        return {.files = 2};
    case Kind::Compare:
        return {.port = true, .singleHead = true, .transfer = true, .files = 1};
    case Kind::Ports:
    case Kind::Help:
        break;
    }
    return {};
}

// The usage error for files missing after the options.
std::string_view missingFiles(Kind kind) {
    // Only Diff and Import have their own wording.
    switch (kind) {
    case Kind::Diff:
        return "two channel files are needed";
    case Kind::Import:
        return "the CSV file is missing";
    default:
        break;
    }
    // This covers write, show, export and compare, which each name one channel file.
    return "the channel file is missing";
}

// An empty error string with a command means success, so every failure goes through here to leave
// the command empty.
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
    // With Help in first place, the rest of the words are never looked at.
    if (command.kind == Kind::Help)
        return {command, {}};
    const Takes allowed = takes(command.kind);

    std::optional<std::string> out, base;
    bool encodingGiven = false;
    std::vector<std::string> positional;
    // i is advanced inside value() as well, so an option's value is skipped here and not read as a
    // word of its own.
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        // The value after an option; nullopt when it is missing.
        const auto value = [&]() -> std::optional<std::string> {
            // A following empty word counts as missing. Any other next word is taken as the value
            // even when it starts with "-": "--out --fast" sets out to "--fast".
            if (i + 1 >= args.size() || args[i + 1].empty())
                return std::nullopt;
            return std::string(args[++i]);
        };
        std::string error;
        // "--help" after the command turns the whole invocation into Help, but only if no earlier
        // word already failed, since errors return at once.
        if (arg == "--help" || arg == "-h") {
            command.kind = Kind::Help;
            return {command, {}};
        } else if (arg == "--port" && allowed.port) {
            const auto port = value();
            // Repeating the same port is always an error. Only write may add further distinct
            // ports; for every other kind a second --port fails even with another device.
            if (!port)
                error = "--port needs a value";
            else if (std::find(command.ports.begin(), command.ports.end(), *port) !=
                         command.ports.end() ||
                     (command.kind != Kind::Write && !command.ports.empty()))
                error = "--port given twice";
            else
                command.ports.push_back(*port);
        } else if ((arg == "--out" && allowed.out) || (arg == "--base" && allowed.importing)) {
            // into is a reference to whichever optional the option fills, so the repeat check and
            // the assignment below act on the right one.
            auto& into = arg == "--out" ? out : base;
            if (into)
                error = std::string(arg) + " given twice";
            else if (!(into = value()))
                error = std::string(arg) + " needs a value";
        } else if (arg == "--single-head" && allowed.singleHead) {
            command.singleHead = true;
        } else if (arg == "--fast" && allowed.transfer) {
            command.fast = true;
        } else if (arg == "--verify" && command.kind == Kind::Write) {
            command.verify = true;
        } else if (arg == "--keep-radio" && command.kind == Kind::Write) {
            command.keepRadio = true;
        } else if (arg == "--progress-lines" && allowed.transfer) {
            command.progressLines = true;
        } else if (arg == "--append" && allowed.importing) {
            command.append = true;
        } else if (arg == "--strict" && allowed.importing) {
            command.strict = true;
        } else if (arg == "--from" && allowed.importing) {
            // The value is consumed even when it is not a number. Because from stays 0 until a
            // valid number is stored, a second --from is reported as given twice before its own
            // value is checked.
            const auto text = value();
            const auto n = text ? channelNumber(*text) : std::nullopt;
            if (command.from != 0)
                error = "--from given twice";
            else if (!n)
                error = "--from needs a channel number, 1 to 128";
            else
                command.from = *n;
        } else if (arg == "--encoding" && allowed.importing) {
            // What names are accepted rests on csv::encodingNamed; the error text lists them for
            // the user. encodingGiven, not the stored value, detects a repeat, because automatic
            // is both the default and a value that can be given.
            const auto text = value();
            const auto encoding = text ? csv::encodingNamed(*text) : std::nullopt;
            if (encodingGiven)
                error = "--encoding given twice";
            else if (!encoding)
                error = "--encoding takes auto, utf-8, gbk or windows-1252";
            else
                command.encoding = *encoding;
            encodingGiven = true;
        } else if (!arg.starts_with("-") && positional.size() < allowed.files) {
            positional.emplace_back(arg);
        } else {
            error = "unexpected argument " + std::string(arg);
        }
        if (!error.empty())
            return usageError(std::move(error));
    }

    // These run in this order, so only the first gap is reported: a bare "write" says "--port is
    // missing", not that the file is missing.
    if (allowed.port && command.ports.empty())
        return usageError("--port is missing");
    if (allowed.out && !out)
        return usageError("--out is missing");
    if (positional.size() < allowed.files)
        return usageError(std::string(missingFiles(command.kind)));
    // Read has no positional file; its target comes from --out, which the check above has made
    // present, so *out cannot be empty here.
    if (command.kind == Kind::Read) {
        command.file = *out;
    } else {
        // Commands without files, such as probe, leave file empty; second is set only for diff's
        // two files.
        command.file = positional.empty() ? "" : positional.front();
        command.out = out.value_or("");
        command.base = base.value_or("");
        command.second = positional.size() > 1 ? positional[1] : "";
    }
    return {command, {}};
}

// The whole text is one string literal, so the view stays valid for the program's life.
std::string_view cliUsage() {
    return "Usage:\n"
           "  ktr640-cli read  --port DEVICE --out FILE.vkx [--single-head] [--fast]\n"
           "  ktr640-cli write --port DEVICE [--port DEVICE...] FILE.vkx [--single-head] [--fast]\n"
           "                   [--verify] [--keep-radio]\n"
           "  ktr640-cli show  FILE.vkx\n"
           "  ktr640-cli probe --port DEVICE [--single-head]\n"
           "  ktr640-cli ports\n"
           "  ktr640-cli export FILE.vkx --out FILE.csv\n"
           "  ktr640-cli import FILE.csv --out FILE.vkx [--base BASE.vkx] [--from N] [--append]\n"
           "                   [--encoding NAME] [--strict]\n"
           "  ktr640-cli diff  A.vkx B.vkx\n"
           "  ktr640-cli compare --port DEVICE FILE.vkx [--single-head] [--fast]\n"
           "\n"
           "  read          reads the radio into a channel file\n"
           "  write         writes a channel file into the radio; with several ports, into every\n"
           "                radio at once, one progress line and one summary line per port\n"
           "  show          prints the channels and settings of a channel file\n"
           "  probe         tests the cable: says in one line what answers on the port\n"
           "  ports         lists the serial devices present and the COM port each is mapped to\n"
           "  export        writes the programmed channels as a channel CSV (the common format of\n"
           "                programming tools and repeater directories)\n"
           "  import        reads a channel CSV into a channel file; skipped rows are listed on\n"
           "                standard error with their line and why\n"
           "  diff          prints every channel field and setting the two files hold differently\n"
           "  compare       reads the radio and prints what a write of the file would change in\n"
           "                it, a line per channel field and setting; nothing is written\n"
           "  DEVICE        a serial device path (/dev/ttyUSB0) or COM1..COM4, mapped by the\n"
           "                [serial] section of myini.ini (found as ktr640 finds it)\n"
           "  --single-head the programming cable echoes every frame (single-head cable)\n"
           "  --fast        take each reply as soon as it is complete instead of waiting the\n"
           "                full time after every frame (the same frames, about 2.5 times faster)\n"
           "  --verify      after the write, read every written block back and compare it with\n"
           "                what was sent; a difference is named by channel and field and fails\n"
           "                the write (about as long again as the write)\n"
           "  --keep-radio  before the write, in the same connection, read the radio and keep\n"
           "                what it held as a backup (\"radio before write\"), whose path is\n"
           "                printed; a failed read writes nothing\n"
           "  --progress-lines\n"
           "                report progress as lines \"progress COUNT MAXIMUM\", for programs\n"
           "  --base        import: the channel file that gives the settings and the channels the\n"
           "                CSV does not replace (without it: the start-up values)\n"
           "  --from        import: the rows in file order from channel N (1 to 128) instead of\n"
           "                by their Location\n"
           "  --append      import: only into empty channels, in channel order (from channel N\n"
           "                with --from); no programmed channel is replaced\n"
           "  --encoding    import: what the CSV is read as: auto (UTF-8, else code page 936; the\n"
           "                default), utf-8, gbk (cp936) or windows-1252 (cp1252)\n"
           "  --strict      import: any skipped row is an error, and nothing is written\n"
           "\n"
           "Ctrl+C (SIGINT) or SIGTERM stops a transfer after the exchange in progress; the radio\n"
           "is told the transfer ended, and a read leaves its file as it was.\n"
           "Exit status: 0 done (probe: this radio answered, through the kind of cable the mode\n"
           "says), 1 port, transfer or file failure (write to several ports: any of them; import\n"
           "--strict: a skipped row), 2 usage error, 130 stopped by a signal; diff: 0 equal,\n"
           "1 different, 2 an error; compare: 0 a write would change nothing, 1 it would change\n"
           "something, 2 the file, the port or the link failed.\n";
}

// Only exactly four characters can match, so "COM10" and "COM" fall through as device paths. The
// letters are compared without case after a cast to unsigned char, which keeps toupper defined for
// negative chars.
std::optional<int> comPortNumber(std::string_view port) {
    if (port.size() != 4)
        return std::nullopt;
    const auto upper = [](char c) {
        return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    };
    if (upper(port[0]) != 'C' || upper(port[1]) != 'O' || upper(port[2]) != 'M')
        return std::nullopt;
    // "COM0" and "COM5" are not COM names and are returned as nullopt, so they are treated as
    // device paths. "com3" gives 3.
    if (port[3] < '1' || port[3] > '4')
        return std::nullopt;
    return port[3] - '0';
}

} // namespace ktr::cli
