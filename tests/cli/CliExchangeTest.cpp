// ktr640-cli export, import and diff as a script runs them: files in, files out, exit status.
#include "core/exchange/CsvExport.h"
#include "core/exchange/EveryValueCodeplug.h"
#include "core/files/ChannelFile.h"
#include "core/model/Codeplug.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

using ktr::ChannelField;
using ktr::Codeplug;

// `status` stays -1 unless the process exits normally.
struct CliRun {
    int status = -1;
    std::string out, err;
};

class CliExchange : public ::testing::Test {
protected:
    // `QProcess` needs an application object. It and its `argc` and `argv` are static so they
    // outlive every test in the suite, as `QCoreApplication` requires of its arguments.
    static void SetUpTestSuite() {
        // QProcess waits with the application's event machinery.
        static int argc = 1;
        static char name[] = "cli_exchange_tests";
        static char* argv[] = {name, nullptr};
        static QCoreApplication application(argc, argv);
    }

    std::string path(const char* name) const { return dir.filePath(name).toStdString(); }

    // The tool runs in the temporary directory so the relative file names in `args` resolve there.
    // It gets 30 seconds, and a crash or timeout gives status -1.
    CliRun cli(const QStringList& args) const {
        QProcess process;
        process.setWorkingDirectory(dir.path());
        process.start(QStringLiteral(KTR640_CLI), args);
        EXPECT_TRUE(process.waitForFinished(30'000));
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                process.readAllStandardOutput().toStdString(),
                process.readAllStandardError().toStdString()};
    }

    // The text is written in binary mode, so line endings stay exactly as given.
    void write(const char* name, std::string_view text) const {
        std::ofstream(path(name), std::ios::binary) << text;
    }
    std::string read(const char* name) const {
        std::ifstream in(path(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    bool exists(const char* name) const { return std::filesystem::exists(path(name)); }

    // A channel file in band 400-470 MHz with channels 1 and 2 programmed.
    void writeBase(const char* name) const {
        Codeplug plug;
        plug.settings.selectOrAddBand(ktr::BandField::band1Rx, "400-470MHz");
        plug.settings.setValue(ktr::Setting::squelchLevel, 7);
        for (const int row : {1, 2}) {
            plug.channels.setField(row, ChannelField::rxFrequency, "430.00000");
            plug.channels.applyNewChannelValues(row);
        }
        ktr::channelfile::save(path(name), plug);
    }
    Codeplug open(const char* name) const {
        Codeplug plug;
        ktr::channelfile::open(path(name), plug);
        return plug;
    }

    QTemporaryDir dir;
};

constexpr std::string_view kCsv = "Location,Name,Frequency,Mode\n"
                                  "2,Hill,438.5,FM\n"
                                  "3,Far,146.52,FM\n"
                                  "4,Town,439.0,NFM\n";

TEST_F(CliExchange, ImportListsSkippedRowsAndKeepsWhatTheBaseHolds) {
    writeBase("base.vkx");
    write("in.csv", kCsv);
    const CliRun run = cli({"import", "in.csv", "--base", "base.vkx", "--out", "out.vkx"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.err.find("in.csv: line 3: frequency 146.52 MHz is outside the band's receive "
                           "range 400-470MHz"),
              std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find("imported 2 rows of in.csv into channels 2, 4 of out.vkx"),
              std::string::npos);
    // The first stderr line names the encoding the input was read as.
    EXPECT_TRUE(run.err.starts_with("ktr640-cli: in.csv: read as UTF-8\n")) << run.err;
    EXPECT_EQ(run.err.find("coverage"), std::string::npos) << "the base gives the band";
    EXPECT_NE(run.err.find("ktr640-cli: in.csv: line 2: name \"Hill\" is stored as \"HILL\"\n"),
              std::string::npos);
    EXPECT_NE(run.err.find("ktr640-cli: in.csv: replaces channel 2: \"\" → \"HILL\"\n"),
              std::string::npos);
    const Codeplug out = open("out.vkx");
    EXPECT_EQ(out.channels.field(1, ChannelField::rxFrequency), "430.00000");
    EXPECT_EQ(out.channels.field(2, ChannelField::rxFrequency), "438.50000");
    EXPECT_EQ(out.channels.field(2, ChannelField::alias), "HILL");
    EXPECT_TRUE(out.channels.isEmpty(3));
    EXPECT_EQ(out.channels.field(4, ChannelField::rxFrequency), "439.00000");
    EXPECT_EQ(out.settings.value(ktr::Setting::squelchLevel), 7);

    // With `--append` the first accepted row takes channel 3, the first empty channel after the
    // base's channels 1 and 2, instead of Location 2.
    const CliRun appended =
        cli({"import", "in.csv", "--base", "base.vkx", "--append", "--out", "app.vkx"});
    EXPECT_EQ(appended.status, 0) << appended.err;
    EXPECT_EQ(open("app.vkx").channels.field(3, ChannelField::rxFrequency), "438.50000");
}

// `--strict` turns a skipped row into failure with status 1, and no output file is written.
TEST_F(CliExchange, ImportFailsWithoutWritingWhenStrictOrRefused) {
    writeBase("base.vkx");
    write("in.csv", kCsv);
    const CliRun strict =
        cli({"import", "in.csv", "--base", "base.vkx", "--strict", "--out", "out.vkx"});
    EXPECT_EQ(strict.status, 1);
    EXPECT_NE(strict.err.find("line 3:"), std::string::npos);
    EXPECT_NE(strict.err.find("1 row skipped with --strict; out.vkx was not written"),
              std::string::npos)
        << strict.err;
    EXPECT_FALSE(exists("out.vkx"));

    // The header has "Freq" but no column named Frequency, so the import is refused with no
    // output.
    write("names.csv", "Name,Freq\nHill,438.5\n");
    const CliRun refused = cli({"import", "names.csv", "--out", "out.vkx"});
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.err.find("names.csv has no Frequency column"), std::string::npos);
    EXPECT_FALSE(exists("out.vkx"));

    // A missing CSV or a missing base fails with status 1; a missing `--out` is a usage error with
    // status 2.
    EXPECT_EQ(cli({"import", "missing.csv", "--out", "out.vkx"}).status, 1);
    EXPECT_EQ(cli({"import", "in.csv", "--base", "missing.vkx", "--out", "out.vkx"}).status, 1);
    EXPECT_EQ(cli({"import", "in.csv"}).status, 2);
    EXPECT_FALSE(exists("out.vkx"));

    // Without a base: start-up values, no band selected, every frequency the radio holds,
    // exactly as the file has it.
    write("exact.csv", "Location,Frequency\n3,146.52\n4,154.4525\n5,160.2675\n");
    // 146.52 is accepted here, though refused against the 400-470 MHz base above, because without
    // a base only the radio's coverage is checked.
    const CliRun fresh = cli({"import", "exact.csv", "--out", "fresh.vkx"});
    EXPECT_EQ(fresh.status, 0) << fresh.err;
    EXPECT_TRUE(fresh.err.starts_with(
        "ktr640-cli: no band is known without --base: rows are checked against the radio's "
        "coverage only, 100-999.99999MHz\n"))
        << fresh.err;
    const Codeplug plug = open("fresh.vkx");
    EXPECT_EQ(plug.channels.field(3, ChannelField::rxFrequency), "146.52000");
    EXPECT_EQ(plug.channels.field(4, ChannelField::rxFrequency), "154.45250");
    EXPECT_EQ(plug.channels.field(5, ChannelField::txFrequency), "160.26750");
    // Without a Location column the single row goes to channel 1, and the message uses the
    // singular "row" and "channel".
    write("one.csv", "Frequency\n438.5\n");
    EXPECT_NE(cli({"import", "one.csv", "--out", "one.vkx"})
                  .err.find("imported 1 row of one.csv into channel 1 of one.vkx"),
              std::string::npos);
}

// The exported CSV must equal the library's `exportCsv` of the same file. Importing it back onto
// the same base must give a file that `diff` finds identical.
TEST_F(CliExchange, ExportWritesTheCsvAndImportGivesTheChannelsBack) {
    writeBase("base.vkx");
    const CliRun run = cli({"export", "base.vkx", "--out", "out.csv"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(read("out.csv"), ktr::exchange::exportCsv(open("base.vkx")));
    EXPECT_EQ(cli({"export", "missing.vkx", "--out", "x.csv"}).status, 1);
    EXPECT_EQ(cli({"export", "base.vkx"}).status, 2);

    EXPECT_EQ(cli({"import", "out.csv", "--base", "base.vkx", "--out", "back.vkx"}).status, 0);
    EXPECT_EQ(cli({"diff", "base.vkx", "back.vkx"}).status, 0);
}

// For each variant the round trip must reproduce `a.vkx` byte for byte, which is stronger than
// `diff` finding no difference.
TEST_F(CliExchange, ExportImportDiffIsTheIdentityForEveryValueOfEveryField) {
    for (int variant = 0; variant < ktr::testing::kEveryValueCodeplugs; ++variant) {
        SCOPED_TRACE(variant);
        Codeplug plug;
        ktr::testing::fillEveryValue(plug, variant);
        ktr::channelfile::save(path("a.vkx"), plug);
        ASSERT_EQ(cli({"export", "a.vkx", "--out", "a.csv"}).status, 0);
        const CliRun imported = cli({"import", "a.csv", "--base", "a.vkx", "--out", "b.vkx"});
        ASSERT_EQ(imported.status, 0) << imported.err;
        const CliRun diff = cli({"diff", "a.vkx", "b.vkx"});
        EXPECT_EQ(diff.status, 0) << diff.out;
        EXPECT_EQ(read("a.vkx"), read("b.vkx"));
    }
}

// `full.vkx` adds channel 128, so the test can show that appended rows fill the empty channels and
// not the ones after the last programmed channel.
TEST_F(CliExchange, ImportReadsTheEncodingAndPlacesAsAsked) {
    writeBase("base.vkx"); // channels 1 and 2 programmed
    Codeplug full = open("base.vkx");
    full.channels.setField(128, ChannelField::rxFrequency, "431.00000");
    full.channels.applyNewChannelValues(128);
    ktr::channelfile::save(path("full.vkx"), full);
    // The name holds a byte that the automatic guess reads as code page 936 and that an explicit
    // `utf-8` refuses below.
    write("west.csv", "Location,Name,Frequency\n7,K\xF6ln,438.5\n8,Bonn,438.6\n");

    const CliRun guessed = cli({"import", "west.csv", "--base", "base.vkx", "--out", "g.vkx"});
    EXPECT_EQ(guessed.status, 0) << guessed.err;
    EXPECT_TRUE(guessed.err.starts_with("ktr640-cli: west.csv: read as Chinese (code page 936)\n"))
        << guessed.err;

    const CliRun western = cli({"import", "west.csv", "--encoding", "windows-1252", "--base",
                                "full.vkx", "--append", "--out", "w.vkx"});
    EXPECT_EQ(western.status, 0) << western.err;
    EXPECT_NE(western.err.find("read as Western (Windows-1252)"), std::string::npos);
    EXPECT_NE(western.err.find("line 2: name \"Köln\" is stored as \"KLN\""), std::string::npos)
        << western.err;
    const Codeplug appended = open("w.vkx");
    EXPECT_EQ(appended.channels.field(3, ChannelField::alias), "KLN")
        << "with channel 128 programmed, the empty channels still take the rows";
    EXPECT_EQ(appended.channels.field(4, ChannelField::alias), "BONN");
    EXPECT_EQ(appended.channels.field(128, ChannelField::rxFrequency), "431.00000");

    // `--from 2` puts the first row on channel 2, replacing the base's channel 2, and the next row
    // on channel 3.
    const CliRun from = cli({"import", "west.csv", "--encoding", "cp1252", "--from", "2", "--base",
                             "base.vkx", "--out", "f.vkx"});
    EXPECT_EQ(from.status, 0) << from.err;
    EXPECT_NE(from.err.find("replaces channel 2: \"\" → \"KLN\""), std::string::npos);
    EXPECT_EQ(open("f.vkx").channels.field(3, ChannelField::alias), "BONN");

    EXPECT_EQ(cli({"import", "west.csv", "--encoding", "utf-8", "--out", "u.vkx"}).status, 1);
    EXPECT_FALSE(exists("u.vkx"));
    // An undecodable file under a known encoding fails with status 1, while an unknown encoding
    // name is a usage error with status 2.
    EXPECT_EQ(cli({"import", "west.csv", "--encoding", "latin1", "--out", "u.vkx"}).status, 2);
}

// A file saved under the Chinese interface holds its value texts in Chinese; show speaks
// English all the same.
TEST_F(CliExchange, ShowSpeaksEnglishWhateverLanguageTheFileWasSavedIn) {
    writeBase("base.vkx");
    // The saved file must hold the code-page-936 bytes of this value text.
    ASSERT_NE(read("base.vkx").find("\xb8\xdf\xb9\xa6\xc2\xca"), std::string::npos)
        << "the file holds 高功率 in code page 936";
    const CliRun run = cli({"show", "base.vkx"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(run.out.starts_with("CH  ")) << run.out;
    EXPECT_NE(run.out.find("001  430.00000"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("High"), std::string::npos) << run.out;
    // Only the channel table before the "channels in use" line is required to be ASCII.
    const std::string channels = run.out.substr(0, run.out.find("channels in use"));
    EXPECT_TRUE(std::all_of(channels.begin(), channels.end(), [](char c) {
        return static_cast<unsigned char>(c) < 0x80;
    })) << channels;
}

// Diff exits 0 with no output when the files are equal and 1 when they differ, listing channel
// changes before setting changes. It exits 2 when a file cannot be read or only one file is given.
TEST_F(CliExchange, DiffExitsZeroOneOrTwo) {
    writeBase("a.vkx");
    writeBase("b.vkx");
    const CliRun same = cli({"diff", "a.vkx", "b.vkx"});
    EXPECT_EQ(same.status, 0);
    EXPECT_EQ(same.out, "");

    Codeplug changed = open("b.vkx");
    changed.channels.setField(2, ChannelField::alias, "HILL");
    changed.settings.setValue(ktr::Setting::squelchLevel, 3);
    ktr::channelfile::save(path("b.vkx"), changed);
    const CliRun different = cli({"diff", "a.vkx", "b.vkx"});
    EXPECT_EQ(different.status, 1);
    EXPECT_EQ(different.out, "channel 002 alias: \"\" -> \"HILL\"\nsquelchLevel: \"7\" -> \"3\"\n");

    write("broken.vkx", "not a channel file\n");
    EXPECT_EQ(cli({"diff", "a.vkx", "broken.vkx"}).status, 2);
    EXPECT_EQ(cli({"diff", "a.vkx"}).status, 2);
}

} // namespace
