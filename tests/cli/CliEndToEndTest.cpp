// ktr640-cli against ktr640-sim on a real pseudo-terminal, at the protocol's real timing: a
// full write and a full read take about twenty seconds each.
#include "CliProcess.h"
#include "core/files/ChannelFile.h"
#include "core/model/Codeplug.h"
#include "serial/PtyPair.h"

#include <fstream>
#include <iterator>
#include <sys/stat.h>

namespace ktr::test {
namespace {

// The channel lines and the carried settings, as this program writes them.
std::vector<std::string> codeplugLines(const fs::path& file) {
    // The file is opened into a fresh codeplug and composed again, so the comparison is on the
    // lines this program writes and not on the file's raw bytes. A failed open is recorded by
    // `EXPECT_NO_THROW`, and the lines of whatever was loaded are still returned.
    ktr::Codeplug codeplug;
    EXPECT_NO_THROW(ktr::channelfile::open(file, codeplug));
    return ktr::channelfile::compose(codeplug);
}

// Two simulator lifetimes share one image file. The first takes the write and is stopped when its
// scope ends; the second starts from that image in single-head mode and serves the read.
TEST_F(CliEndToEnd, WrittenCodeplugReadsBackThroughARestartedSingleHeadRadio) {
    const std::string image = (dir / "radio.img").string();
    {
        // The image path is what carries the radio's memory from the first simulator to the
        // second.
        Simulator radio(toArgs({"--image", image}));
        ASSERT_FALSE(radio.device().empty());
        const CliRun write = runCli(toArgs({"write", "--port", radio.device(), fixture.string()}));
        ASSERT_EQ(write.exitCode, 0) << write.err;
        EXPECT_EQ(radio.stop(), 0);
    }
    // After the first simulator stops, its image file must be 4096 bytes long.
    ASSERT_EQ(fs::file_size(image), 4096u);

    // The memory survives the restart; this time the cable echoes every frame.
    Simulator radio(toArgs({"--image", image, "--single-head", "--link", (dir / "com1").string()}));
    ASSERT_FALSE(radio.device().empty());
    const fs::path back = dir / "back.vkx";
    const CliRun read = runCli(toArgs(
        {"read", "--port", (dir / "com1").string(), "--out", back.string(), "--single-head"}));
    ASSERT_EQ(read.exitCode, 0) << read.err;
    EXPECT_NE(read.err.find("100%"), std::string::npos); // progress, not a terminal: lines

    const auto expected = codeplugLines(fixture);
    const auto actual = codeplugLines(back);
    // The sizes are checked first so the index stays within both vectors. `i + 1` reports lines
    // counted from one.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(actual[i], expected[i]) << "line " << i + 1;

    radio.stop();
    EXPECT_FALSE(fs::exists(fs::symlink_status(dir / "com1"))); // the simulator cleans up
}

// The announcement may arrive in pieces, so `said()` is read up to 50 times until a newline shows.
// The line must then match exactly.
TEST_F(CliEndToEnd, TheSimulatorPrintsItsDeviceAndSaysWhatItServes) {
    const std::string link = (dir / "com1").string();
    Simulator radio(toArgs({"--link", link}));
    // An `rfind` at position 0 that returns 0 tests a prefix: the device must be a pseudo-terminal
    // under `/dev/pts/`.
    ASSERT_EQ(radio.device().rfind("/dev/pts/", 0), 0u) << radio.device();
    std::string said;
    for (int i = 0; i < 50 && said.find('\n') == std::string::npos; ++i)
        said += radio.said();
    EXPECT_EQ(said,
              "ktr640-sim: virtual radio on " + radio.device() + ", linked as " + link + "\n");
}

// The ini handed to `englishCli` maps com2 to the slave end of a pseudo-terminal. The lower-case
// name given to `--port` reaches that line, and the silent far end gives exit status 1 after the
// handshake gives up.
TEST_F(CliEndToEnd, ComPortMappedByTheIniBesideTheProgramReachesASilentLine) {
    ktr::test::PtyPair line; // the far end stays silent
    ASSERT_TRUE(line.ok());
    const QString cli = englishCli("com2=" + line.slavePath() + "\r\n");

    const CliRun write = runCli(toArgs({"write", "--port", "com2", fixture.string()}), cli);
    EXPECT_EQ(write.exitCode, 1);
    EXPECT_NE(write.err.find("write failed: Handshake: no answer in 6 attempts"), std::string::npos)
        << write.err;
}

// Exit status 2 is for usage errors, 1 for a failed command and 0 for help, each with the message
// checked by substring.
TEST_F(CliEndToEnd, ExitStatusesAndMessages) {
    const auto file = [&](const std::string& name, const std::string& text) {
        std::ofstream(dir / name, std::ios::binary) << text;
        return (dir / name).string();
    };
    const std::string wrongHeader = file("lower.vkx", "ktr640 memory channel\r\n");
    std::ifstream in(fixture, std::ios::binary);
    std::string contents{std::istreambuf_iterator<char>(in), {}};
    const std::size_t apo = contents.find("APO ");
    contents.replace(apo, contents.find("\r\n", apo) - apo, "APO x5 5H");
    const std::string badOption = file("bad.vkx", contents);
    const std::string cutShort = file("short.vkx", contents.substr(0, apo));
    const std::string missingPort = "/dev/ktr640-no-such-port";
    const std::string out = (dir / "out.vkx").string();

    const struct {
        QStringList args;
        int status;
        std::string message;
    } cases[] = {
        {{}, 2, "Usage:"},
        {toArgs({"erase"}), 2, "unknown command erase"},
        {toArgs({"read", "--port", missingPort}), 2, "--out is missing"},
        {toArgs({"--help"}), 0, ""},
        {toArgs({"read", "--port", missingPort, "--out", out}), 1, missingPort},
        {toArgs({"read", "--port", "COM3", "--out", out}), 1, "ktr640-cli: "},
        {toArgs({"read", "--port", missingPort, "--out", "/no-such-dir/x.vkx"}), 1,
         "Cannot write /no-such-dir/x.vkx: No such file or directory"},
        {toArgs({"write", "--port", missingPort, (dir / "none.vkx").string()}), 1, "none.vkx"},
        {toArgs({"write", "--port", missingPort, wrongHeader}), 1, "is not a KTR640 channel file"},
        {toArgs({"show", badOption}), 1,
         "Line 8 of " + badOption + ": 'x5' is not a valid integer value"},
        {toArgs({"show", cutShort}), 1,
         cutShort + " ends at line 7; a KTR640 channel file has 187 lines"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const CliRun run = runCli(c.args);
        EXPECT_EQ(run.exitCode, c.status);
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        // A failure must be a single stderr line.
        if (c.status == 1) { // one line saying which
            EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        }
    }
    // None of the failed reads may leave the output file behind.
    EXPECT_FALSE(fs::exists(out));
}

// A channel the radio cannot hold, or one outside the file's band ranges, and an alias the radio
// would store otherwise, are named before the port is opened: the port here does not even
// exist, and the message is not about it.
TEST_F(CliEndToEnd, WhatTheRadioCannotHoldAsTheFileHasItIsNamedBeforeThePortIsOpened) {
    std::ifstream in(fixture, std::ios::binary);
    const std::string original((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
    // Each replacement changes only the first occurrence of its text. A text that is not found is
    // reported and skipped, so later replacements still apply.
    const auto edited = [&](std::vector<std::pair<std::string, std::string>> replacements) {
        std::string bytes = original;
        for (const auto& [from, to] : replacements) {
            const std::size_t at = bytes.find(from);
            EXPECT_NE(at, std::string::npos) << from;
            if (at != std::string::npos)
                bytes.replace(at, from.size(), to);
        }
        return bytes;
    };
    // An empty channel's line whose alias block holds lower-case letters, as a hand edit may.
    std::string emptyWithAlias = "CH005 | ";
    // The CH005 line is built with 17 fields after its prefix, all empty except field 10, which
    // holds "ab". It stands in for the fixture's blank CH005 line.
    for (int field = 1; field <= 17; ++field)
        emptyWithAlias += (field == 10 ? "ab" : "") + std::string(" | ");
    const struct {
        std::vector<std::pair<std::string, std::string>> replacements;
        std::string err;
    } cases[] = {
        {{{"CH002 | 446.10625", "CH002 | 50.000000"}},
         "write failed: channel 2 cannot be written to the radio: its receive frequency "
         "'50.000000' is not one the radio can hold; nothing was sent\n"},
        {{{"CH002 | 446.10625", "CH002 | 145.50000"},
          {"| 400.00000 | D017N", "| 480.00000 | D017N"}},
         "write failed: 2 channels cannot be written to the radio; nothing was sent:\n"
         "channel 2: its receive frequency 145.50000 is outside the receive ranges 400-470MHz\n"
         "channel 128: its transmit frequency 480.00000 is outside the transmit ranges "
         "400-470MHz\n"},
        {{{"| HOME |", "| HO#E |"},
          {"CH005 |  |  |  |  |  |  |  |  |  |  |  |  |  |  |  |  |  | ", emptyWithAlias}},
         "write failed: the radio cannot store these aliases as they are; nothing was sent:\n"
         "channel 1: 'HO#E' would be stored as 'HOE'\n"
         "channel 5: 'ab' would be stored as ''\n"},
    };
    // All cases write the same file, truncating it each time, and run a write against a port that
    // does not exist.
    for (const auto& c : cases) {
        const fs::path file = dir / "edited.vkx";
        std::ofstream(file, std::ios::binary | std::ios::trunc) << edited(c.replacements);
        const CliRun write =
            runCli(toArgs({"write", "--port", "/dev/ktr640-no-such-port", file.string()}));
        EXPECT_EQ(write.exitCode, 1);
        // All of stderr is compared, so any message about the port would fail the case.
        EXPECT_EQ(write.err, "ktr640-cli: " + c.err);
    }
}

// Neither a fifo nor a device holds the tool up or fills its memory.
TEST_F(CliEndToEnd, WhatIsNoRegularFileIsRefusedAtOnce) {
    const std::string fifo = (dir / "fifo.vkx").string();
    // A FIFO with no writer blocks an ordinary open for reading, and `/dev/zero` never ends. Each
    // must be refused by its file type before it is read.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Both the `show` and `write` commands must give the same one-line refusal for each path.
    for (const std::string& file : {fifo, std::string("/dev/zero")}) {
        for (const QStringList& args :
             {toArgs({"show", file}), toArgs({"write", "--port", "/dev/null", file})}) {
            SCOPED_TRACE(args.join(' ').toStdString());
            const CliRun run = runCli(args);
            EXPECT_EQ(run.exitCode, 1);
            EXPECT_EQ(run.err, "ktr640-cli: Cannot read " + file + ": it is not a regular file\n");
        }
    }
}

// The half-minute read must not end in a file that cannot be written.
TEST_F(CliEndToEnd, AnOutputFileTheUserMayNotWriteIsRefusedBeforeTheRead) {
    const fs::path out = dir / "locked.vkx";
    std::ofstream(out, std::ios::binary) << "old";
    // The owner is left with read permission only.
    fs::permissions(out, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);

    const CliRun read =
        runCli(toArgs({"read", "--port", "/dev/ktr640-no-such-port", "--out", out.string()}),
               KTR640_CLI, true);
    EXPECT_EQ(read.exitCode, 1);
    EXPECT_EQ(read.err, "ktr640-cli: Cannot write " + out.string() + ": Permission denied\n");
    // The file still holds its three bytes "old", so the refusal left it untouched.
    EXPECT_EQ(fs::file_size(out), 3u);
}

} // namespace
} // namespace ktr::test
