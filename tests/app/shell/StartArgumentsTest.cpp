/*
 * Checks parseStartArguments against tables of command lines. The accepted lines run with at most
 * one file, or ask for help or the version. Every other line is a usage error, and its message is
 * checked too. The cases show that "--" ends options and a lone "-" is a file name. Qt's options
 * are skipped together with their values. A help or version request drops any file named before
 * it.
 */
#include "app/shell/StartArguments.h"

#include <gtest/gtest.h>
#include <vector>

namespace ktr::app {
namespace {

using Action = StartArguments::Action;

// Passes a braced list to the parser as the vector it takes.
StartArguments parse(std::vector<std::string_view> args) {
    return parseStartArguments(args);
}

TEST(StartArguments, AcceptedCommandLines) {
    struct Case {
        std::vector<std::string_view> args;
        Action action;
        std::string file;
    };
    // Each case lists the arguments, the expected action and the file kept, which is empty where
    // none is.
    const std::vector<Case> cases{
        {{}, Action::Run, ""},
        {{"radio.vkx"}, Action::Run, "radio.vkx"},
        {{"--", "-odd name.vkx"}, Action::Run, "-odd name.vkx"},
        {{"-"}, Action::Run, "-"},
        // Qt's own options stay for QApplication, with their values.
        {{"-platform", "offscreen", "radio.vkx", "-reverse"}, Action::Run, "radio.vkx"},
        {{"-style=fusion", "-session", "1234_5", "--platform", "xcb"}, Action::Run, ""},
        {{"--help"}, Action::Help, ""},
        {{"-h", "--bogus"}, Action::Help, ""},
        {{"radio.vkx", "--version"}, Action::Version, ""},
    };
    for (const Case& c : cases) {
        const StartArguments parsed = parse(c.args);
        // Failures print the arguments, since the table rows carry no names.
        EXPECT_EQ(parsed.action, c.action) << ::testing::PrintToString(c.args);
        EXPECT_EQ(parsed.file, c.file) << ::testing::PrintToString(c.args);
    }
}

TEST(StartArguments, AnythingElseIsAUsageError) {
    // Each message names the argument at fault. A value joined to --help by "=" makes it an
    // unknown option.
    const std::vector<std::pair<std::vector<std::string_view>, std::string>> cases{
        {{"--bogus"}, "unknown option --bogus"},
        {{"-x", "radio.vkx"}, "unknown option -x"},
        {{"a.vkx", "b.vkx"}, "more than one file: b.vkx"},
        {{""}, "empty file name"},
        {{"-platform"}, "-platform needs a value"},
        {{"radio.vkx", "--help=yes"}, "unknown option --help=yes"},
    };
    for (const auto& [args, error] : cases) {
        const StartArguments parsed = parse(args);
        EXPECT_EQ(parsed.action, Action::UsageError) << ::testing::PrintToString(args);
        EXPECT_EQ(parsed.error, error);
    }
}

} // namespace
} // namespace ktr::app
