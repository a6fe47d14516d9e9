/*
 * Table-driven tests of the command-line parser: each case gives the argument words and either the
 * command expected or a usage error. `parseCliArguments` returns an optional command together with
 * an error text. Accepted lines must match on kind, ports, file and every flag. Rejected lines
 * must only leave a non-empty error, whatever its wording. The exchange commands (import, export,
 * diff) are checked field by field in their own test, and `comPortNumber` is checked on its own
 * against a list of names.
 */
#include "cli/CliArguments.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using ktr::cli::CliCommand;
using Kind = CliCommand::Kind;

// One command line and what it must parse to. The fields after `kind` have defaults, so a case
// lists values only up to its last non-default one, in declaration order. For example, the second
// read case ends with "true, true", which sets `singleHead` and `fast` and leaves `verify` and
// `keepRadio` false.
struct Case {
    std::vector<std::string_view> args;
    std::optional<Kind> kind; // nullopt: usage error
    std::vector<std::string> ports = {};
    std::string file = {};
    bool singleHead = false;
    bool fast = false;
    bool verify = false;
    bool keepRadio = false;
};

// The accepted lines show that options and the file may come in any order and that `--help` wins
// over a complete write. Two different ports are accepted for write only: read, probe and compare
// refuse a second `--port`, and write refuses the same port twice.
TEST(CliArguments, CommandLines) {
    const Case cases[] = {
        {{"read", "--port", "COM2", "--out", "a.vkx"}, Kind::Read, {"COM2"}, "a.vkx"},
        {{"read", "--out", "a.vkx", "--single-head", "--port", "/dev/ttyUSB1", "--fast"},
         Kind::Read,
         {"/dev/ttyUSB1"},
         "a.vkx",
         true,
         true},
        {{"write", "--port", "/dev/ttyUSB0", "b.vkx"}, Kind::Write, {"/dev/ttyUSB0"}, "b.vkx"},
        {{"write", "b.vkx", "--single-head", "--port", "COM1"},
         Kind::Write,
         {"COM1"},
         "b.vkx",
         true},
        {{"write", "--port", "COM1", "--port", "/dev/ttyUSB3", "--fast", "b.vkx"},
         Kind::Write,
         {"COM1", "/dev/ttyUSB3"},
         "b.vkx",
         false,
         true},
        {{"write", "--verify", "--port", "COM1", "b.vkx"},
         Kind::Write,
         {"COM1"},
         "b.vkx",
         false,
         false,
         true},
        {{"write", "--keep-radio", "--port", "COM1", "b.vkx"},
         Kind::Write,
         {"COM1"},
         "b.vkx",
         false,
         false,
         false,
         true},
        {{"compare", "--port", "COM2", "--fast", "b.vkx"},
         Kind::Compare,
         {"COM2"},
         "b.vkx",
         false,
         true},
        {{"show", "c.vkx"}, Kind::Show, {}, "c.vkx"},
        {{"probe", "--port", "COM3", "--single-head"}, Kind::Probe, {"COM3"}, "", true},
        {{"ports"}, Kind::Ports},
        {{"--help"}, Kind::Help},
        {{"write", "--port", "COM1", "--help"}, Kind::Help},
        // usage errors
        {{}, std::nullopt},
        {{"erase", "--port", "COM1"}, std::nullopt},
        {{"read", "--port", "COM1"}, std::nullopt},                            // no --out
        {{"read", "--out", "a.vkx"}, std::nullopt},                            // no --port
        {{"read", "--port", "COM1", "--out"}, std::nullopt},                   // value missing
        {{"read", "--port", "COM1", "--out", "a.vkx", "b.vkx"}, std::nullopt}, // stray file
        {{"read", "--port", "COM1", "--port", "COM2", "--out", "a"}, std::nullopt},
        {{"write", "--port", "COM1"}, std::nullopt}, // no file
        {{"write", "--port", "COM1", "a.vkx", "b.vkx"}, std::nullopt},
        {{"write", "--port", "COM1", "--out", "a.vkx"}, std::nullopt},
        {{"write", "--port", "COM1", "--port", "COM1", "a.vkx"}, std::nullopt}, // the same twice
        {{"show"}, std::nullopt},
        {{"show", "--port", "COM1", "c.vkx"}, std::nullopt},
        {{"show", "--single-head", "c.vkx"}, std::nullopt},
        {{"show", "--fast", "c.vkx"}, std::nullopt},
        {{"probe"}, std::nullopt},
        {{"probe", "--port", "COM1", "--fast"}, std::nullopt},
        {{"probe", "--port", "COM1", "--port", "COM2"}, std::nullopt},
        {{"ports", "COM1"}, std::nullopt},
        {{"write", "--port", "COM1", "--verbose", "a.vkx"}, std::nullopt},
        {{"read", "--port", "COM1", "--out", "a.vkx", "--verify"}, std::nullopt}, // write only
        {{"read", "--port", "COM1", "--out", "a.vkx", "--keep-radio"}, std::nullopt},
        {{"compare", "--port", "COM1", "b.vkx", "--keep-radio"}, std::nullopt},
        {{"compare", "--port", "COM1"}, std::nullopt}, // no file
        {{"compare", "b.vkx"}, std::nullopt},          // no port
        {{"compare", "--port", "COM1", "--port", "COM2", "b.vkx"}, std::nullopt},
    };
    // Each case runs through the same checks; a usage error skips the field comparison.
    for (const Case& c : cases) {
        // The joined words, with a trailing space, label any failure inside this iteration with
        // the command line that caused it.
        std::string line;
        for (auto a : c.args)
            line += std::string(a) + ' ';
        SCOPED_TRACE(line);
        const auto parsed = ktr::cli::parseCliArguments(c.args);
        // This is an assertion rather than an expectation, because a missing command would be
        // dereferenced below. The parser's error is printed when a line expected to pass was
        // refused.
        ASSERT_EQ(parsed.command.has_value(), c.kind.has_value()) << parsed.error;
        if (!c.kind) {
            EXPECT_FALSE(parsed.error.empty());
            continue;
        }
        EXPECT_EQ(parsed.command->kind, *c.kind);
        // For Help the other fields are not compared, so "write --port COM1 --help" need not keep
        // its port.
        if (*c.kind == Kind::Help)
            continue;
        EXPECT_EQ(parsed.command->ports, c.ports);
        EXPECT_EQ(parsed.command->file, c.file);
        EXPECT_EQ(parsed.command->singleHead, c.singleHead);
        EXPECT_EQ(parsed.command->fast, c.fast);
        EXPECT_EQ(parsed.command->verify, c.verify);
        EXPECT_EQ(parsed.command->keepRadio, c.keepRadio);
    }
}

// Import, export and diff use fields of their own: `out`, `base`, `append`, `strict`, `from`,
// `encoding` and, for diff, `second`.
TEST(CliArguments, ExchangeCommandLines) {
    using ktr::cli::parseCliArguments;
    // Only the optional command is kept, so an accepted line tests true and a refused one tests
    // false.
    const auto parse = [](std::vector<std::string_view> args) {
        return parseCliArguments(args).command;
    };
    const auto imported =
        parse({"import", "a.csv", "--strict", "--out", "b.vkx", "--append", "--base", "c.vkx"});
    ASSERT_TRUE(imported);
    EXPECT_EQ(imported->kind, Kind::Import);
    EXPECT_EQ(imported->file, "a.csv");
    EXPECT_EQ(imported->out, "b.vkx");
    EXPECT_EQ(imported->base, "c.vkx");
    EXPECT_TRUE(imported->append);
    EXPECT_TRUE(imported->strict);
    const auto plain = parse({"import", "--out", "b.vkx", "a.csv"});
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->base, "");
    EXPECT_FALSE(plain->append || plain->strict);
    // Without `--from`, `from` stays 0. An explicit `--from 0` is refused below, so 0 can only
    // mean that the option was not given.
    EXPECT_EQ(plain->from, 0);
    EXPECT_EQ(plain->encoding, ktr::csv::Encoding::automatic);
    const auto placed =
        parse({"import", "a.csv", "--from", "17", "--encoding", "CP1252", "--out", "b.vkx"});
    ASSERT_TRUE(placed);
    EXPECT_EQ(placed->from, 17);
    EXPECT_EQ(placed->encoding, ktr::csv::Encoding::cp1252);
    // Each accepted alias paired with its encoding; "gbk" gives `cp936` and "windows-1252" gives
    // `cp1252`. The unknown name "latin1" is in the refused list.
    for (const auto& [name, encoding] : {std::pair{"gbk", ktr::csv::Encoding::cp936},
                                         {"utf-8", ktr::csv::Encoding::utf8},
                                         {"windows-1252", ktr::csv::Encoding::cp1252},
                                         {"auto", ktr::csv::Encoding::automatic}})
        EXPECT_EQ(parse({"import", "a.csv", "--encoding", name, "--out", "b"})->encoding, encoding);

    const auto exported = parse({"export", "a.vkx", "--out", "a.csv"});
    ASSERT_TRUE(exported);
    EXPECT_EQ(exported->kind, Kind::Export);
    EXPECT_EQ(exported->file, "a.vkx");
    EXPECT_EQ(exported->out, "a.csv");

    // Diff takes two positional files: the first goes to `file`, the second to `second`.
    const auto diff = parse({"diff", "a.vkx", "b.vkx"});
    ASSERT_TRUE(diff);
    EXPECT_EQ(diff->kind, Kind::Diff);
    EXPECT_EQ(diff->file, "a.vkx");
    EXPECT_EQ(diff->second, "b.vkx");

    // Lines each exchange command must refuse. `--from` and `--encoding` may each appear only
    // once, even when repeated with the same value, and export takes no `--encoding`.
    for (const std::vector<std::string_view>& wrong : {
             std::vector<std::string_view>{"export", "a.vkx"},        // no --out
             {"export", "--out", "a.csv"},                            // no file
             {"export", "a.vkx", "--out", "a.csv", "--append"},       // import's option
             {"import", "a.csv"},                                     // no --out
             {"import", "a.csv", "--out", "b.vkx", "--base"},         // value missing
             {"import", "a.csv", "b.csv", "--out", "b.vkx"},          // two files
             {"import", "a.csv", "--out", "b.vkx", "--port", "COM1"}, // no radio
             {"import", "a.csv", "--out", "b.vkx", "--from", "0"},    // channels are 1..128
             {"import", "a.csv", "--out", "b.vkx", "--from", "129"},
             {"import", "a.csv", "--out", "b.vkx", "--from", "x"},
             {"import", "a.csv", "--out", "b.vkx", "--from"},
             {"import", "a.csv", "--out", "b", "--from", "2", "--from", "3"},
             {"import", "a.csv", "--out", "b.vkx", "--encoding", "latin1"},
             {"import", "a.csv", "--out", "b", "--encoding", "gbk", "--encoding", "gbk"},
             {"export", "a.vkx", "--out", "a.csv", "--encoding", "gbk"},
             {"diff", "a.vkx"},                   // one file
             {"diff", "a.vkx", "b.vkx", "c.vkx"}, // three
             {"diff", "a.vkx", "b.vkx", "--out", "c"},
             {"show", "a.vkx", "--out", "b"},
         })
        EXPECT_FALSE(parse(wrong)) << wrong.front() << " " << wrong.size();
}

// Only COM1 to COM4, in any letter case, map to a number. COM0, COM5 and COM12 give no number, and
// so do a device path, a bare "COM" and an empty name.
TEST(CliArguments, ComPortNames) {
    const std::pair<std::string_view, std::optional<int>> cases[] = {
        {"COM1", 1},
        {"com4", 4},
        {"Com3", 3},
        {"COM0", std::nullopt},
        {"COM5", std::nullopt},
        {"COM12", std::nullopt},
        {"/dev/ttyUSB0", std::nullopt},
        {"COM", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [name, number] : cases)
        EXPECT_EQ(ktr::cli::comPortNumber(name), number) << name;
}

} // namespace
