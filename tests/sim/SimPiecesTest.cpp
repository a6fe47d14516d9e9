// The pieces of ktr640-sim that do not need a running server: frame cutting, the command
// line, the line's timing, the memory image file and the device link.
#include "sim/FrameAssembler.h"
#include "sim/ImageFile.h"
#include "sim/PacedLine.h"
#include "sim/PseudoTerminal.h"
#include "sim/SimOptions.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;
using ktr::sim::FrameAssembler;

// Each frame is a command byte, a length byte, that many data bytes and a last byte equal to the
// XOR of the others. So 0x52 0x03 makes 6 bytes, 0x06 0x00 makes 3 and 0x64 0x01 makes 4, for
// example 0x64 ^ 0x01 ^ 0x6F = 0x0A.
TEST(FrameAssembler, CutsFramesByTheirLengthByteWhateverTheChunks) {
    const Bytes stream{0x52, 0x03, 0x00, 0x10, 0x10, 0x51, // read request
                       0x06, 0x00, 0x06,                   // mode confirm
                       0x64, 0x01, 0x6F, 0x0A};            // end command
    // Chunks of 1, 2 and 5 bytes split frames at different points, and 13 feeds the whole stream
    // in one piece.
    for (std::size_t chunk : {1u, 2u, 5u, 13u}) {
        FrameAssembler assembler;
        std::vector<Bytes> frames;
        for (std::size_t at = 0; at < stream.size(); at += chunk) {
            // The last chunk is clipped to what remains; with chunk 5 the piece at 10 takes only 3
            // bytes.
            const auto piece = std::span(stream).subspan(at, std::min(chunk, stream.size() - at));
            for (auto& f : assembler.feed(piece))
                frames.push_back(std::move(f));
        }
        ASSERT_EQ(frames.size(), 3u) << "chunk " << chunk;
        EXPECT_EQ(frames[0], Bytes(stream.begin(), stream.begin() + 6));
        EXPECT_EQ(frames[1], (Bytes{0x06, 0x00, 0x06}));
        EXPECT_EQ(frames[2], (Bytes{0x64, 0x01, 0x6F, 0x0A}));
        // After the last frame no bytes may be left waiting.
        EXPECT_FALSE(assembler.hasPartialFrame());
    }
}

TEST(FrameAssembler, DroppingANoiseStartRealignsTheNextFrame) {
    FrameAssembler assembler;
    // One byte cannot complete any frame, so it is held as a partial frame instead of being
    // dropped.
    EXPECT_TRUE(assembler.feed(Bytes{0xFF}).empty()); // noise: announces 0xFF more bytes
    EXPECT_TRUE(assembler.hasPartialFrame());
    // Discarding hands back the held bytes, and the next good frame then comes out whole.
    EXPECT_EQ(assembler.discardPartialFrame(), Bytes{0xFF});
    EXPECT_EQ(assembler.feed(Bytes{0x06, 0x00, 0x06}).size(), 1u);
}

TEST(SimOptions, CommandLines) {
    using ktr::sim::parseSimArguments;
    struct Case {
        std::vector<std::string_view> args;
        bool ok;
        std::string link, image;
        bool singleHead, verbose;
        int baud = 0, latency = 0;
        // Fields a case leaves out default to baud 0, latency 0 and no corrupt address, which is
        // also what the parser must produce when those options are absent.
        std::optional<int> corruptAt = std::nullopt;
    };
    const Case cases[] = {
        {{}, true, "", "", false, false},
        {{"--link", "/tmp/com1", "--image", "r.img", "--single-head", "--verbose"},
         true,
         "/tmp/com1",
         "r.img",
         true,
         true},
        {{"--link"}, false, "", "", false, false},
        {{"--image", ""}, false, "", "", false, false},
        {{"--baud", "9600", "--latency", "5"}, true, "", "", false, false, 9600, 5},
        {{"--silent"}, true, "", "", false, false},
        {{"--baud", "0"}, false, "", "", false, false},
        {{"--baud", "96OO"}, false, "", "", false, false},
        {{"--latency", "-1"}, false, "", "", false, false},
        {{"--latency"}, false, "", "", false, false},
        {{"--corrupt-at", "0x0C83"}, true, "", "", false, false, 0, 0, 0x0C83},
        {{"--corrupt-at", "3203"}, true, "", "", false, false, 0, 0, 3203},
        {{"--corrupt-at", "0x1000"}, false, "", "", false, false},
        {{"--corrupt-at", "0x"}, false, "", "", false, false},
        {{"--corrupt-at", "12ab"}, false, "", "", false, false},
    };
    for (const auto& c : cases) {
        const auto parsed = parseSimArguments(c.args);
        // A refusal shows as no options together with a non-empty error message.
        ASSERT_EQ(parsed.options.has_value(), c.ok) << (c.args.empty() ? "" : c.args[0]);
        if (!c.ok) {
            EXPECT_FALSE(parsed.error.empty());
            continue;
        }
        EXPECT_EQ(parsed.options->linkPath, c.link);
        EXPECT_EQ(parsed.options->imagePath, c.image);
        EXPECT_EQ(parsed.options->singleHead, c.singleHead);
        EXPECT_EQ(parsed.options->verbose, c.verbose);
        EXPECT_EQ(parsed.options->baud, c.baud);
        EXPECT_EQ(parsed.options->latencyMs, c.latency);
        EXPECT_EQ(parsed.options->corruptAt, c.corruptAt);
    }
    const std::string_view help[] = {"--link", "x", "--help"};
    // --help is reported even when it follows other valid options.
    EXPECT_TRUE(parseSimArguments(help).help);
}

TEST(SimOptions, FaultsOnTheLine) {
    using ktr::sim::parseSimArguments;
    const std::string_view none[] = {"--baud", "9600"};
    const auto clean = parseSimArguments(none);
    ASSERT_TRUE(clean.options);
    // Options with no fault settings leave faulty() false.
    EXPECT_FALSE(clean.options->faulty());

    // --faults spreads over the six kinds; a kind given alone keeps its rate, in any order.
    const std::string_view args[] = {"--late",    "2.5",    "--faults",  "6",         "--late-by",
                                     "120",       "--seed", "42",        "--late-at", "0x0030",
                                     "--busy-at", "640",    "--late-at", "0x0D90"};
    const auto parsed = parseSimArguments(args);
    ASSERT_TRUE(parsed.options) << parsed.error;
    const ktr::sim::SimOptions& o = *parsed.options;
    EXPECT_TRUE(o.faulty());
    EXPECT_EQ(o.faults.late, 2.5);
    // --faults 6 gives 1.0 to each of the six kinds, but the --late 2.5 given before it still
    // wins, so order does not matter.
    EXPECT_EQ(o.faults.lost, 1.0);
    EXPECT_EQ(o.faults.busy, 1.0);
    EXPECT_EQ(o.faults.lateByMs, 120);
    EXPECT_EQ(o.seed, 42u);
    // --late-at can repeat and its addresses are kept in the order given; --busy-at takes decimal
    // as well as hex.
    EXPECT_EQ(o.lateAt, (std::vector<int>{0x0030, 0x0D90}));
    EXPECT_EQ(o.busyAt, std::vector<int>{640});

    // Refused: a missing or negative rate, a rate above 1000, a non-number, a zero delay, a
    // negative seed and an address of 0x1000.
    const std::vector<std::vector<std::string_view>> refused = {
        {"--faults"},       {"--faults", "-1"}, {"--noise", "1001"},    {"--lost", "x"},
        {"--late-by", "0"}, {"--seed", "-3"},   {"--busy-at", "0x1000"}};
    for (const auto& bad : refused) {
        const auto result = parseSimArguments(bad);
        EXPECT_FALSE(result.options) << bad[0];
        EXPECT_FALSE(result.error.empty());
    }
}

TEST(PacedLine, EachByteTakesTenBitTimesAndAnswersWaitForTheLatency) {
    using namespace std::chrono;
    using ktr::sim::PacedLine;
    // 10000 baud: a byte takes exactly one millisecond.
    PacedLine line({.baud = 10000, .latency = milliseconds(5), .echo = false});
    const PacedLine::Time t0{};
    line.sent(Bytes{0x06, 0x00, 0x06}, t0);
    // The first byte needs a full millisecond of wire time, so at 999 µs nothing has arrived yet.
    EXPECT_FALSE(line.nextArrived(t0 + microseconds(999)));
    std::vector<PacedLine::Time> arrivals;
    // nextArrived yields one byte with its arrival time at a time, until nothing more is due by 10
    // ms.
    while (const auto b = line.nextArrived(t0 + milliseconds(10)))
        arrivals.push_back(b->second);
    EXPECT_EQ(arrivals, (std::vector<PacedLine::Time>{t0 + milliseconds(1), t0 + milliseconds(2),
                                                      t0 + milliseconds(3)}));

    line.answer(Bytes{0x09, 0x00, 0x09}, t0 + milliseconds(3));
    // Answered at 3 ms, the reply waits 5 ms of latency and its first byte takes 1 ms, so it is
    // due at 9 ms.
    EXPECT_EQ(line.nextDue(), t0 + milliseconds(9)) << "3 ms, 5 ms latency, 1 ms wire time";
    EXPECT_TRUE(line.dueForProgram(t0 + milliseconds(8)).empty());
    // By 10 ms the bytes due at 9 and 10 ms are ready, and the third follows at 11 ms.
    EXPECT_EQ(line.dueForProgram(t0 + milliseconds(10)), (Bytes{0x09, 0x00}));
    EXPECT_EQ(line.dueForProgram(t0 + milliseconds(11)), Bytes{0x09});
    EXPECT_TRUE(line.idle());

    PacedLine cable({.baud = 10000, .echo = true});
    cable.sent(Bytes{0x64, 0x01}, t0);
    // With echo on, each sent byte also comes back to the program as it crosses the wire, here the
    // first after 1 ms.
    EXPECT_EQ(cable.dueForProgram(t0 + milliseconds(1)), Bytes{0x64}) << "echoed as it passes";

    // With no settings there is neither latency nor wire time, so bytes pass both ways at the
    // moment they are sent.
    PacedLine unpaced({});
    unpaced.sent(Bytes{0x06}, t0);
    EXPECT_TRUE(unpaced.nextArrived(t0));
    unpaced.answer(Bytes{0x06}, t0);
    EXPECT_EQ(unpaced.dueForProgram(t0), Bytes{0x06});
}

class ScratchDir : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id in the name keeps concurrent test runs from sharing one scratch
        // directory.
        dir = fs::temp_directory_path() / ("ktr640-sim-test-" + std::to_string(::getpid()));
        fs::create_directories(dir);
    }
    // Everything under the directory is removed after each test, links included.
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

using ImageFile = ScratchDir;

TEST_F(ImageFile, SavedImageLoadsBackAndAMissingFileIsNoImage) {
    const fs::path path = dir / "radio.img";
    // A file that does not exist gives an empty result instead of an exception.
    EXPECT_FALSE(ktr::sim::loadImage(path, 4096).has_value());

    Bytes image(4096, 0xFF);
    image[0x10] = 0x43;
    ktr::sim::saveImage(path, image);
    ktr::sim::saveImage(path, image); // replaces its own earlier save
    EXPECT_EQ(ktr::sim::loadImage(path, 4096), image);
    // The temporary file used while saving must be gone once the save completes.
    EXPECT_FALSE(fs::exists(dir / "radio.img.tmp"));
}

// A link planted where a temporary file of a fixed name would go is never written through.
TEST_F(ImageFile, ASaveNeverFollowsALinkBesideTheImage) {
    const fs::path path = dir / "radio.img";
    const fs::path victim = dir / "victim";
    // "keep me" is 7 bytes, so a size of 7 afterwards shows the victim was not written through.
    std::ofstream(victim) << "keep me";
    fs::create_symlink(victim, dir / "radio.img.tmp");
    ktr::sim::saveImage(path, Bytes(4096, 0xFF));
    EXPECT_EQ(fs::file_size(victim), 7u);
    EXPECT_EQ(fs::file_size(path), 4096u);
}

TEST_F(ImageFile, AFileOfAnotherSizeIsRefusedAndKept) {
    const fs::path path = dir / "notes.txt";
    std::ofstream(path) << "not a radio";
    EXPECT_THROW(ktr::sim::loadImage(path, 4096), std::runtime_error);
    // "not a radio" is 11 bytes, so the refused file must still hold exactly that.
    EXPECT_EQ(fs::file_size(path), 11u);
    EXPECT_THROW(ktr::sim::loadImage(dir, 4096), std::runtime_error); // a directory
}

using DeviceLink = ScratchDir;

TEST_F(DeviceLink, ReplacesAStaleLinkRefusesAFileAndCleansUp) {
    const fs::path link = dir / "ktr640-com1";
    // A link to a pseudo-terminal that no longer exists counts as stale and may be replaced.
    fs::create_symlink("/dev/pts/no-such", link); // left by a simulator that was killed
    {
        ktr::sim::DeviceLink made(link.string(), "/dev/pts/7");
        EXPECT_EQ(fs::read_symlink(link), "/dev/pts/7");
    }
    // symlink_status checks the link itself, so this also confirms a dangling link was removed.
    EXPECT_FALSE(fs::exists(fs::symlink_status(link)));

    std::ofstream(link) << "keep me";
    EXPECT_THROW(ktr::sim::DeviceLink(link.string(), "/dev/pts/7"), std::runtime_error);
    // A regular file at the link path is refused and left in place.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(link)));

    // A link of the user's to anything but a pseudo-terminal stays where it is.
    fs::remove(link);
    fs::create_symlink("/dev/ttyUSB0", link);
    EXPECT_THROW(ktr::sim::DeviceLink(link.string(), "/dev/pts/7"), std::runtime_error);
    EXPECT_EQ(fs::read_symlink(link), "/dev/ttyUSB0");
}

TEST_F(DeviceLink, ALinkTakenOverByAnotherSimulatorIsLeftAlone) {
    const fs::path link = dir / "ktr640-com1";
    {
        auto first = std::make_unique<ktr::sim::DeviceLink>(link.string(), "/dev/pts/7");
        // The second simulator takes over the path, pointing it at /dev/pts/8.
        ktr::sim::DeviceLink second(link.string(), "/dev/pts/8");
        first.reset();
        // Destroying the first owner leaves the link alone, because it no longer points at that
        // owner's terminal.
        EXPECT_EQ(fs::read_symlink(link), "/dev/pts/8");
    }
    // The link is removed only when its current owner, the second one, goes away.
    EXPECT_FALSE(fs::exists(fs::symlink_status(link)));
}

TEST(PseudoTerminal, OffersARawDeviceThatASerialProgramCanOpen) {
    ktr::sim::PseudoTerminal pty;
    // The slave path must start with /dev/pts/ and exist, and the master descriptor must be open.
    EXPECT_EQ(pty.slavePath().rfind("/dev/pts/", 0), 0u);
    EXPECT_TRUE(fs::exists(pty.slavePath()));
    EXPECT_GE(pty.master(), 0);
}

} // namespace
