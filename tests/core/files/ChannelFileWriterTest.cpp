/*
 * Checks channelfile::compose and channelfile::save for the KTR640 memory channel file. compose
 * turns a Codeplug into a list of lines with no line ends. save writes those lines in code page
 * 936, each ending in CRLF, and replaces the target file. The tests cover the header lines taken
 * from settings, the channel lines with their separators, and how save treats an existing file:
 * its permission bits, a file the user may not write, a text that cannot be encoded and a path
 * whose folder is missing. When a save over an existing file fails, the tests expect that file
 * untouched and no other file left in the folder.
 */
#include "TestFiles.h"
#include "core/files/ChannelFile.h"
#include "core/model/Codeplug.h"

#include <gtest/gtest.h>

namespace ktr {
namespace {

namespace fs = std::filesystem;
using test::TempDir;

// Splits bytes at each CRLF pair and records a failure if anything follows the last one, so a file
// must end with CRLF; a lone LF or CR stays inside its line.
std::vector<std::string> splitCrLf(std::string_view bytes) {
    std::vector<std::string> lines;
    for (std::size_t end; (end = bytes.find("\r\n")) != std::string_view::npos;) {
        lines.emplace_back(bytes.substr(0, end));
        bytes.remove_prefix(end + 2);
    }
    EXPECT_TRUE(bytes.empty()) << "bytes after the last line end";
    return lines;
}

// Fills all 17 fields of one channel with the alias left empty; the expected line for lines[59] in
// the test below lists them in this order.
ChannelRecord usedChannel() {
    ChannelRecord r;
    using enum ChannelField;
    r[rxFrequency] = "435.12500";
    r[rxTone] = "67.0";
    r[txFrequency] = "435.12500";
    r[txTone] = "67.0";
    r[txPower] = "高功率";
    r[bandwidth] = "宽带";
    r[scanAdd] = "启用";
    r[dtmf] = "禁用";
    r[pttId] = "禁用";
    r[alias] = "";
    r[tailElimination] = "禁用";
    r[vox] = "禁用";
    r[busyLock] = "禁用";
    r[rxToneIndex] = "2";
    r[txToneIndex] = "2";
    r[voiceMode] = "禁用";
    r[showAlias] = "禁用";
    return r;
}

// The 187 lines are 59 header lines followed by one line per channel, with CH001 at index 59
// through CH128 at index 186. Counting every '\n' as well as the CRLF splits shows there is no
// bare line feed anywhere.
TEST(ChannelFileWriter, SavesOneHundredEightySevenCrLfLinesInCodePage936) {
    TempDir dir;
    Codeplug codeplug;
    codeplug.settings.selectOrAddBand(BandField::band1Rx, "400-470MHz");
    channelfile::save(dir / "a.vkx", codeplug);

    const std::string bytes = test::readBytes(dir / "a.vkx");
    const std::vector<std::string> lines = splitCrLf(bytes);
    ASSERT_EQ(lines.size(), 187u);
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 187);
    EXPECT_EQ(lines[13], "TOT 3 3\xB7\xD6\xD6\xD3"); // "3分钟" in code page 936
    EXPECT_EQ(bytes.substr(0, 25), "KTR640 MEMORY CHANNEL\r\n\r\n");
}

// compose's lines are UTF-8 and counted from 0, while the table below counts file lines from 1,
// hence lines[line - 1]. Only the listed lines are checked; APO and Call9 carry the values set
// above.
TEST(ChannelFileWriter, ComposesEachFormAtItsLine) {
    Codeplug codeplug;
    codeplug.settings.selectOrAddBand(BandField::band1Rx, "400-470MHz");
    codeplug.settings.setValue(Setting::autoPowerOff, 12);
    codeplug.settings.setText(Setting::callList9, "12*#");
    const std::vector<std::string> lines = channelfile::compose(codeplug);
    ASSERT_EQ(lines.size(), 187u);

    const std::vector<std::pair<int, std::string>> expected = {
        {1, "KTR640 MEMORY CHANNEL"},
        {2, ""},
        {3, ""},
        {4, "BAND_Rx 400-470MHz"},
        {5, "BAND_Tx "}, // no band selected
        {8, "APO 12 12H"},
        {12, "MR freq./MR CH 1 MR freq."},
        {14, "TOT 3 3分钟"},
        {16, "Exp Freq. 0"},
        {17, "Band 1 频段1"},
        {25, "VoxRX 1"},
        {26, ""},
        {27, "Digit Time 100"},
        {31, "*&#Delay 0"},
        {36, "BOT 84212"},
        {38, "Call0 1000"},
        {39, "Call1 "},
        {47, "Call9 12*#"},
        {50, "Auto Reset 10"},
        {55, "Stun Code "},
        {57, "Key Assignment 5 呼叫键"}, // P2 only
        {58, ""},
        {59, ""},
    };
    for (const auto& [line, text] : expected)
        EXPECT_EQ(lines[line - 1], text) << "line " << line;
}

// Each channel line is "CHnnn | " followed by every field and " | ", so a line ends with a
// separator and its trailing space. Record n lands at lines[58 + n]: record 1 at 59, record 5 at
// 63 and record 128 at 186. A record never set writes all its fields empty.
TEST(ChannelFileWriter, ChannelLinesHoldSeventeenFieldsBetweenSeparators) {
    Codeplug codeplug;
    codeplug.channels.setRecord(1, usedChannel());
    const std::vector<std::string> lines = channelfile::compose(codeplug);

    EXPECT_EQ(lines[59],
              "CH001 | 435.12500 | 67.0 | 435.12500 | 67.0 | 高功率 | 宽带 | 启用 | 禁用 | "
              "禁用 |  | 禁用 | 禁用 | 禁用 | 2 | 2 | 禁用 | 禁用 | ");
    EXPECT_EQ(lines[63], "CH005 |  |  |  |  |  |  |  |  |  |  |  |  |  |  |  |  |  | ");
    EXPECT_TRUE(lines[186].starts_with("CH128 |  | "));
}

// After save the folder holds only the file itself, so nothing save wrote on the way remains, and
// the mode bits the file had before are the ones it has afterwards.
TEST(ChannelFileWriter, SaveReplacesTheFileAndKeepsItsPermissions) {
    TempDir dir;
    const fs::path file = dir / "a.vkx";
    test::writeBytes(file, "old contents");
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

    channelfile::save(file, Codeplug{});

    EXPECT_TRUE(test::readBytes(file).starts_with("KTR640 MEMORY CHANNEL\r\n"));
    EXPECT_EQ(fs::status(file).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
}

// Only the permission bits come over: a set-user-ID or set-group-ID bit would make a file the
// user wrote run as someone else.
TEST(ChannelFileWriter, ASavedFileNeverKeepsSetIdBits) {
    TempDir dir;
    const fs::path file = dir / "a.vkx";
    test::writeBytes(file, "old contents");
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::owner_exec |
                              fs::perms::set_uid | fs::perms::set_gid);
    channelfile::save(file, Codeplug{});
    // The owner's execute bit survives; only the two set-id bits are dropped.
    EXPECT_EQ(fs::status(file).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::owner_exec);
}

// A rename would replace the file regardless of its own permission: Save must not.
TEST(ChannelFileWriter, AFileTheUserMayNotWriteIsRefusedAndLeftAsItIs) {
    TempDir dir;
    fs::permissions(dir.path(), fs::perms::all); // the folder itself is open to everyone
    const fs::path file = dir / "locked.vkx";
    test::writeBytes(file, "old contents");
    const auto readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    fs::permissions(file, readOnly);

    // The save runs inside test::asOrdinaryUser and must throw std::runtime_error; its message is
    // compared below.
    const std::string message = test::asOrdinaryUser([&] {
        return test::messageOf<std::runtime_error>([&] { channelfile::save(file, Codeplug{}); });
    });
    // The message names the path and then the system's text for the refused write.
    EXPECT_EQ(message, "Cannot write " + file.string() + ": Permission denied");
    EXPECT_EQ(test::readBytes(file), "old contents");
    EXPECT_EQ(fs::status(file).permissions(), readOnly);
    // Refusing leaves the content, the mode and the folder's single entry unchanged.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
}

TEST(ChannelFileWriter, FailedSaveKeepsThePreviousFile) {
    TempDir dir;
    const fs::path file = dir / "a.vkx";
    test::writeBytes(file, "old contents");
    Codeplug codeplug;
    ChannelRecord record = usedChannel();
    // An alias that cannot be encoded makes save throw, and the message must still contain the
    // path.
    record[ChannelField::alias] = "\xF0\x9F\x93\xBB"; // no code page 936 form
    codeplug.channels.setRecord(7, record);

    const std::string message =
        test::messageOf<std::runtime_error>([&] { channelfile::save(file, codeplug); });
    EXPECT_NE(message.find(file.string()), std::string::npos) << message;
    EXPECT_EQ(test::readBytes(file), "old contents");
    // No partial or temporary file may remain next to the old one.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
}

TEST(ChannelFileWriter, FileSystemErrorNamesThePathAndTheSystemMessage) {
    TempDir dir;
    // The folder "missing" is never created, so save does not make parent folders and reports the
    // system's reason.
    const fs::path file = dir / "missing" / "a.vkx";
    EXPECT_EQ(test::messageOf<std::runtime_error>([&] { channelfile::save(file, Codeplug{}); }),
              "Cannot write " + file.string() + ": No such file or directory");
}

} // namespace
} // namespace ktr
