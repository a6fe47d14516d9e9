/*
 * Checks channelfile::open against files written by channelfile::save and against damaged or
 * foreign files. fill moves every carried setting off its start-up value and adds four bands and a
 * few channels. validLines is the composed text of such a codeplug; tests change single lines of
 * it and write them out in code page 936 with writeLines. A refused file must leave the target
 * untouched, which snapshot compares before and after through the composed lines, the band lists
 * and every setting's value and text. Error messages are compared whole, so the path and the
 * reason are both part of each expectation.
 */
#include "TestFiles.h"
#include "core/files/ChannelFile.h"
#include "core/files/Cp936.h"
#include "core/link/ChannelCodec.h"
#include "core/model/Codeplug.h"
#include "core/model/ConversionError.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace ktr {
namespace {

namespace fs = std::filesystem;
using enum Setting;
using test::TempDir;

void writeLines(const fs::path& path, const std::vector<std::string>& utf8Lines,
                std::string_view lineEnd = "\r\n") {
    std::string bytes;
    // Each line is converted to code page 936 and followed by lineEnd, the last one included;
    // passing "\n" gives an LF-only file.
    for (const std::string& line : utf8Lines)
        bytes += cp936::fromUtf8(line) + std::string(lineEnd);
    test::writeBytes(path, bytes);
}

ChannelRecord channel(std::string_view frequency, std::string_view tone, int toneIndex,
                      std::string_view on, std::string_view off, std::string_view aliasText) {
    // Receive and transmit share frequency, tone and tone index. on goes to three switches and off
    // to the other four, so callers can pass switch texts in either language while power,
    // bandwidth and voice mode stay fixed.
    ChannelRecord r;
    using enum ChannelField;
    r[rxFrequency] = r[txFrequency] = std::string(frequency);
    r[rxTone] = r[txTone] = std::string(tone);
    r[rxToneIndex] = r[txToneIndex] = std::to_string(toneIndex);
    r[txPower] = "低功率";
    r[bandwidth] = "窄带";
    r[scanAdd] = r[tailElimination] = r[showAlias] = std::string(on);
    r[dtmf] = r[pttId] = r[vox] = r[busyLock] = std::string(off);
    r[alias] = std::string(aliasText);
    r[voiceMode] = "扰频";
    return r;
}

// Every carried setting away from its start-up value, four bands and a few channels.
void fill(Codeplug& codeplug) {
    RadioSettings& s = codeplug.settings;
    for (const SettingInfo& info : allSettings()) {
        switch (info.kind) {
        case SettingKind::Choice:
            // A choice moves to the next option and wraps: with startup 2 and max 2, (2 + 1) % 3
            // gives 0.
            s.setValue(info.id, (info.startup + 1) % (info.max + 1));
            break;
        case SettingKind::Flag:
            s.setValue(info.id, info.startup ? 0 : 1);
            break;
        case SettingKind::Number:
            // A number takes its second allowed value, one step above the minimum.
            s.setValue(info.id, info.min + info.step);
            break;
        case SettingKind::Text:
            // The password keeps its value. Other texts get a prefix plus the setting's number,
            // cut to the setting's maximum length: for a max of 4 the text is "#*DC".
            if (info.id != password)
                s.setText(info.id, ("#*DCBA" + std::to_string(static_cast<int>(info.id)))
                                       .substr(0, static_cast<std::size_t>(info.max)));
            break;
        }
    }
    // One band in each of the four band fields.
    s.selectOrAddBand(BandField::band1Rx, "410-470MHz");
    s.selectOrAddBand(BandField::band1Tx, "400-480MHz");
    s.selectOrAddBand(BandField::band2Rx, "136-174MHz");
    s.selectOrAddBand(BandField::band2Tx, "350-390MHz");
    codeplug.channels.setRecord(1, channel("435.12500", "67.0", 2, "启用", "禁用", ""));
    codeplug.channels.setRecord(2, channel("400.00625", "D023I", 160, "禁用", "启用", "ABC 12"));
    codeplug.channels.setRecord(64, channel("470.00000", "D754N", 158, "启用", "禁用", "中文"));
    codeplug.channels.setRecord(128, channel("401.00000", "禁用", 0, "启用", "禁用", "Z"));
    // An empty channel whose alias block holds characters, as a read leaves it.
    codeplug.channels.setField(100, ChannelField::alias, "OLD 1");
}

// Everything a failed or refused Open must leave exactly as it was.
struct Snapshot {
    std::vector<std::string> lines;
    std::array<BandList, kBandFieldCount> bands;
    std::vector<int> values;
    std::vector<std::string> texts;
    friend bool operator==(const Snapshot&, const Snapshot&) = default;
};
// Settings and bands are read directly as well as through compose, because some settings are not
// carried by the file and a change to them would not show in the composed lines.
Snapshot snapshot(const Codeplug& codeplug) {
    Snapshot shot{channelfile::compose(codeplug), {}, {}, {}};
    for (int b = 0; b < kBandFieldCount; ++b)
        shot.bands[b] = codeplug.settings.bandList(static_cast<BandField>(b));
    for (const SettingInfo& info : allSettings()) {
        shot.values.push_back(codeplug.settings.value(info.id));
        shot.texts.push_back(codeplug.settings.text(info.id));
    }
    return shot;
}

class ChannelFileReader : public ::testing::Test {
protected:
    TempDir dir;
    const fs::path file = dir / "codeplug.vkx";

    // The lines of a file saved from a filled codeplug.
    static std::vector<std::string> validLines() {
        Codeplug source;
        fill(source);
        return channelfile::compose(source);
    }
};

TEST_F(ChannelFileReader, SaveThenOpenReproducesEveryCarriedField) {
    Codeplug source;
    fill(source);
    channelfile::save(file, source);

    Codeplug target;
    // These settings are not carried by the file; they are set first so the checks after open can
    // show they kept their values.
    target.settings.setValue(changePassword, 1);
    target.settings.setText(password, "123456");
    target.settings.setValue(decodeActivation, 0);
    for (const int key : {1, 3, 4, 5})
        target.settings.setValue(sideKey(key), 7);

    ASSERT_NO_THROW(channelfile::open(file, target));
    // Open must reproduce the composed lines, and saving the opened codeplug must write identical
    // bytes.
    EXPECT_EQ(channelfile::compose(target), channelfile::compose(source));
    channelfile::save(dir / "again.vkx", target);
    EXPECT_EQ(test::readBytes(dir / "again.vkx"), test::readBytes(file));

    // Not carried: keep what the target held.
    EXPECT_EQ(target.settings.value(changePassword), 1);
    EXPECT_EQ(target.settings.text(password), "123456");
    EXPECT_EQ(target.settings.value(decodeActivation), 0);
    for (const int key : {1, 3, 4, 5})
        EXPECT_EQ(target.settings.value(sideKey(key)), 7);
}

// A file saved under another interface language: every value text opens in the current
// language, so the grid, the pages and the encoder all see texts they know.
TEST_F(ChannelFileReader, AFileSavedInAnotherLanguageOpensInTheCurrentOne) {
    const auto withValues = [](ChannelRecord r, std::string_view power, std::string_view band,
                               std::string_view voice) {
        r[ChannelField::txPower] = std::string(power);
        r[ChannelField::bandwidth] = std::string(band);
        r[ChannelField::voiceMode] = std::string(voice);
        return r;
    };
    Codeplug chinese;
    fill(chinese);
    // The expected result of opening: channel 1 with this language's texts. Its alias OFF matches
    // the off text but stays an alias.
    chinese.channels.setRecord(1, withValues(channel("435.12500", "禁用", 0, "启用", "禁用", "OFF"),
                                             "高功率", "宽带", "压扩"));
    Codeplug foreign;
    fill(foreign);
    // The same channel saved with English value texts, plus channel 64 with another spelling of
    // the on text. Open must map every value text to the current language while leaving the alias
    // OFF as it is, so records and encoded bytes both match.
    foreign.channels.setRecord(
        1, withValues(channel("435.12500", "OFF", 0, "ON", "OFF", "OFF"), "High", "Wide", "Comp"));
    foreign.channels.setRecord(64, channel("470.00000", "D754N", 158, "啟用", "禁用", "中文"));
    channelfile::save(file, foreign);

    Codeplug target;
    ASSERT_NO_THROW(channelfile::open(file, target));
    for (int ch = 1; ch <= ChannelTable::kChannels; ++ch) {
        EXPECT_EQ(target.channels.record(ch), chinese.channels.record(ch)) << "channel " << ch;
        EXPECT_EQ(link::encodeChannel(target.channels.record(ch), target.texts),
                  link::encodeChannel(chinese.channels.record(ch), chinese.texts))
            << "channel " << ch;
    }
}

TEST_F(ChannelFileReader, TwoDigitOptionIndexReadsBack) {
    Codeplug source;
    // 12 takes two digits in the file, so reading must not stop after the first.
    source.settings.setValue(autoPowerOff, 12);
    channelfile::save(file, source);
    Codeplug target;
    channelfile::open(file, target);
    EXPECT_EQ(target.settings.value(autoPowerOff), 12);
}

TEST_F(ChannelFileReader, LinesEndingInLfAloneOpenAlike) {
    writeLines(file, validLines(), "\n");
    Codeplug target;
    ASSERT_NO_THROW(channelfile::open(file, target));
    EXPECT_EQ(channelfile::compose(target), validLines());
}

TEST_F(ChannelFileReader, WrongHeaderIsRefusedAndChangesNothing) {
    std::string body;
    for (const std::string& line : validLines())
        body += cp936::fromUtf8(line) + "\r\n";
    // body keeps everything from the first CRLF on, so each header below replaces only the first
    // line.
    body = body.substr(body.find("\r\n")); // from the first line end on

    // The header must match exactly. A trailing space, a change of case, a leading mark, a stray
    // CR before the line end and an empty first line are all refused.
    for (const std::string header :
         {"KTR640 MEMORY CHANNEL ", "ktr640 memory channel", "KTR640 Memory Channel",
          "\xEF\xBB\xBFKTR640 MEMORY CHANNEL", "KTR640 MEMORY CHANNEL\r", ""}) {
        test::writeBytes(file, header + body);
        Codeplug target;
        fill(target);
        target.settings.setValue(autoPowerOff, 9);
        const Snapshot before = snapshot(target);
        EXPECT_EQ(test::messageOf<std::runtime_error>([&] { channelfile::open(file, target); }),
                  file.string() + " is not a KTR640 channel file")
            << header;
        EXPECT_TRUE(snapshot(target) == before) << header;
    }
    // An empty file and a file of binary bytes get the same refusal. The length argument keeps the
    // embedded zero bytes in the string.
    for (const std::string& contents : {std::string(), std::string("\x89PNG\r\n\x1A\n\0\0", 10)}) {
        test::writeBytes(file, contents);
        Codeplug target;
        EXPECT_EQ(test::messageOf<std::runtime_error>([&] { channelfile::open(file, target); }),
                  file.string() + " is not a KTR640 channel file");
    }
}

// A file cut short would otherwise empty the channels it no longer holds, or stop at a
// conversion error that names neither the file nor the cause.
TEST_F(ChannelFileReader, AFileCutShortIsRefusedAndChangesNothing) {
    // Cuts the file from a bare header up to one line short of the full 187; the message reports
    // how many lines were found.
    for (const int kept : {1, 30, 61, 186}) {
        std::vector<std::string> lines = validLines();
        lines.resize(static_cast<std::size_t>(kept));
        writeLines(file, lines);
        Codeplug target;
        // A channel that a partly applied open would clear, so the snapshot would catch it.
        target.channels.setRecord(100, channel("440.00000", "D023N", 53, "ON", "OFF", "OLD"));
        const Snapshot before = snapshot(target);
        EXPECT_EQ(test::messageOf<std::runtime_error>([&] { channelfile::open(file, target); }),
                  file.string() + " ends at line " + std::to_string(kept) +
                      "; a KTR640 channel file has 187 lines");
        EXPECT_TRUE(snapshot(target) == before) << kept;
    }
}

// A fifo would block the program for ever, a device or a huge file would eat its memory.
TEST_F(ChannelFileReader, WhatIsNoRegularFileOrFarTooLargeIsRefusedAtOnce) {
    const fs::path fifo = dir / "fifo.vkx";
    // mkfifo makes a named pipe with owner read-write; the refusal must come before any attempt to
    // read it.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const fs::path large = dir / "large.vkx";
    writeLines(large, validLines());
    // Appends 4 << 20 = 4,194,304 newlines after a valid start, taking the file past the 1024 KB
    // limit.
    test::writeBytes(large, test::readBytes(large) + std::string(4 << 20, '\n'));

    const std::pair<fs::path, std::string> cases[] = {
        {fifo, "it is not a regular file"},
        {"/dev/zero", "it is not a regular file"},
        {dir.path(), "it is not a regular file"},
        {large, "it is larger than 1024 KB"},
    };
    for (const auto& [path, why] : cases) {
        Codeplug target;
        const Snapshot before = snapshot(target);
        EXPECT_EQ(test::messageOf<std::runtime_error>([&] { channelfile::open(path, target); }),
                  "Cannot read " + path.string() + ": " + why);
        EXPECT_TRUE(snapshot(target) == before) << path;
    }
}

TEST_F(ChannelFileReader, BadLineRefusesTheWholeFile) {
    struct Case {
        int line;
        std::string text;
        std::string message;
    };
    const std::vector<Case> cases = {
        {8, "APO x 12H", "'x' is not a valid integer value"},
        {8, "APO 16 16H", "'16' is not a valid integer value"}, // no such entry
        {8, "APO -1", "'-1' is not a valid integer value"},
        {14, "TOT", "'' is not a valid integer value"},
        {14, "TOTAL 3 3分钟", "'L' is not a valid integer value"}, // a longer key shifts
        {57, "Key Assignment 8 x", "'8' is not a valid integer value"},
        {27, "Digit Time 1OO", "'1OO' is not a valid floating point value"},
        {50, "Auto Reset ", "'' is not a valid floating point value"},
        {36, "BOT 12X", "'12X' is not a valid DTMF code"},
        {47, "Call9 1234567890123456", "'1234567890123456' is not a valid DTMF code"},
        {55, "Stun Code 123456789", "'123456789' is not a valid DTMF code"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> lines = validLines();
        // c.line counts from 1, hence the - 1.
        lines[c.line - 1] = c.text;
        writeLines(file, lines);
        Codeplug target;
        // Channel 9 gives the snapshot a record that a partial open would change.
        target.channels.setRecord(9, channel("440.00000", "67.0", 2, "ON", "OFF", "X"));
        const Snapshot before = snapshot(target);
        // A bad settings line names the file and the line, as a bad channel line does.
        EXPECT_EQ(test::messageOf<ConversionError>([&] { channelfile::open(file, target); }),
                  "Line " + std::to_string(c.line) + " of " + file.string() + ": " + c.message)
            << c.text;
        EXPECT_TRUE(snapshot(target) == before) << c.text;
    }
}

TEST_F(ChannelFileReader, BrokenChannelLineOrEncodingRefusesTheWholeFile) {
    std::vector<std::string> lines = validLines();
    // The 61st line, for channel 2, cut to fewer than 17 fields.
    lines[60] = "CH002 | 400.00625 | D023I | ";
    writeLines(file, lines);
    Codeplug target;
    const Snapshot before = snapshot(target);
    EXPECT_EQ(test::messageOf<std::runtime_error>([&] { channelfile::open(file, target); }),
              "Line 61 of " + file.string() + " is not a channel line of 17 fields");
    EXPECT_TRUE(snapshot(target) == before);

    writeLines(file, validLines());
    std::string bytes = test::readBytes(file);
    // The inserted byte goes into the last channel's line, so the error names the last line of the
    // file. Neither refusal may change the target.
    bytes.insert(bytes.rfind("CH128") + 10, "\xFF"); // not a code page 936 byte
    test::writeBytes(file, bytes);
    EXPECT_EQ(test::messageOf<std::runtime_error>([&] { channelfile::open(file, target); }),
              "Line 187 of " + file.string() + " is not valid code page 936 text");
    EXPECT_TRUE(snapshot(target) == before);
}

TEST_F(ChannelFileReader, NumbersAreRoundedAndClampedIntoTheirRange) {
    struct Case {
        int line;
        std::string text;
        Setting setting;
        int expected;
    };
    // Values are rounded to the nearest whole and then clamped to the setting's range. Here 20
    // rises to 50, 500 falls to 120, 104.6 rounds to 105, spaces around 150 are ignored, -1e9
    // becomes 0 and 1e300 becomes 1000.
    const std::vector<Case> cases = {
        {27, "Digit Time 20", dtmfDigitTime, 50},
        {50, "Auto Reset 500", dtmfAutoResetTime, 120},
        {28, "Digit Space 104.6", dtmfDigitSpace, 105},
        {29, "First Digit  150 ", dtmfFirstDigitDelay, 150},
        {31, "*&#Delay -1e9", dtmfStarHashTime, 0},
        {30, "Pretime 1e300", dtmfPreCarrierTime, 1000},
    };
    for (const Case& c : cases) {
        std::vector<std::string> lines = validLines();
        lines[c.line - 1] = c.text;
        writeLines(file, lines);
        Codeplug target;
        ASSERT_NO_THROW(channelfile::open(file, target)) << c.text;
        EXPECT_EQ(target.settings.value(c.setting), c.expected) << c.text;
    }
}

TEST_F(ChannelFileReader, ValuesAreTakenByPositionNotByKey) {
    std::vector<std::string> lines = validLines();
    // The key differs but has the same length, so the value is still found and cut to its first 10
    // characters, 123-456MHz.
    lines[3] = "XXXX_XX 123-456MHzABC"; // same key length; range cut to 10 characters
    lines[4] = "BAND_Tx 400-470MHz";
    lines[5] = "BAND_Rx1 "; // saved with no band selected
    lines[13] = "ABC 5 whatever";
    lines[15] = "Exp Freq. 1 trailing text";
    writeLines(file, lines);

    Codeplug target;
    // The file's band1Tx value names the first entry of this list, so open keeps both entries and
    // moves the selection to it.
    target.settings.setBandList(BandField::band1Tx, {{"400-470MHz", "430-440MHz"}, 1});
    target.settings.setBandList(BandField::band2Rx, {{"136-174MHz"}, 0});
    ASSERT_NO_THROW(channelfile::open(file, target));
    EXPECT_EQ(target.settings.bandList(BandField::band1Rx), (BandList{{"123-456MHz"}, 0}));
    EXPECT_EQ(target.settings.bandList(BandField::band1Tx),
              (BandList{{"400-470MHz", "430-440MHz"}, 0}));
    // The line with no band leaves the list the target held as it was.
    EXPECT_EQ(target.settings.bandList(BandField::band2Rx), (BandList{{"136-174MHz"}, 0}));
    // The wrong key still gives the value at its position, 5, and the text after it is ignored.
    EXPECT_EQ(target.settings.value(txTimeout), 5);
    EXPECT_TRUE(target.settings.flag(expandedFrequency));
}

TEST_F(ChannelFileReader, FileOrderFeedsTheSettingsRules) {
    std::vector<std::string> lines = validLines();
    lines[10] = "VFO/MR 1 VFO";
    lines[11] = "MR freq./MR CH 0 MR CH";
    lines[15] = "Exp Freq. 0";
    lines[16] = "Band 0 频段2";
    writeLines(file, lines);
    Codeplug target;
    channelfile::open(file, target);
    // Settings are applied in file order through the settings rules. Selecting VFO forces the
    // display mode to 1, so the 0 on the next line does not hold.
    EXPECT_EQ(target.settings.value(mrDisplayMode), 1); // VFO forces "MR freq."
    EXPECT_EQ(target.settings.value(selectedBand), 0);  // taken after expandedFrequency
}

// Also when the character before the first bar is not a space: Save writes such a channel
// as an empty one, which the next Open would then clear. The alias stays: a read gives an
// empty channel the alias its block holds, and a file keeps it for the next write.
TEST_F(ChannelFileReader, EmptyFrequencyLineClearsTheShownFieldsButItsAlias) {
    // A blank frequency and a non-space character before the bar both count as an empty channel.
    for (const std::string start : {"CH003 |  | ", "CH003 |x| "}) {
        std::vector<std::string> lines = validLines();
        // The rest of the line holds values that open must not apply, apart from the alias AB.
        lines[61] = start + "67.0 | 435.00000 | 67.0 | 高功率 | 宽带 | 启用 | 禁用 | 禁用 | AB | "
                            "启用 | 启用 | 启用 | 2 | 2 | 压扩 | 启用 | ";
        writeLines(file, lines);
        Codeplug target;
        const ChannelRecord before = channel("440.00000", "D023N", 53, "ON", "OFF", "OLD");
        target.channels.setRecord(3, before);

        channelfile::open(file, target);
        for (int f = 0; f < kChannelFieldCount; ++f) {
            const auto field = static_cast<ChannelField>(f);
            const bool shown = placeOf(field).store == ChannelStore::Visible;
            const std::string expected = field == ChannelField::alias ? "AB" : "";
            // Fields shown in the grid become empty except the alias, which takes AB; fields
            // stored elsewhere keep what before held.
            EXPECT_EQ(target.channels.field(3, field), shown ? expected : before[field])
                << start << fieldName(field);
        }
    }
    // A line too short to hold the alias still opens, as an empty channel without one.
    std::vector<std::string> lines = validLines();
    // The line ends before the alias field, so the channel is emptied and its alias cleared.
    lines[61] = "CH003 | ";
    writeLines(file, lines);
    Codeplug target;
    target.channels.setField(3, ChannelField::alias, "OLD");
    ASSERT_NO_THROW(channelfile::open(file, target));
    EXPECT_EQ(target.channels.field(3, ChannelField::alias), "");
}

TEST_F(ChannelFileReader, ChannelLinesAfterTheLastChannelAreIgnored) {
    std::vector<std::string> lines = validLines();
    // Beyond the 187th line even malformed text and a channel number past the last one are
    // ignored.
    lines.push_back("CH129 | 999.00000 | x | ");
    lines.push_back("junk");
    writeLines(file, lines);
    Codeplug target;
    ASSERT_NO_THROW(channelfile::open(file, target));
    EXPECT_EQ(channelfile::compose(target), validLines());
}

TEST_F(ChannelFileReader, UnreadableFileNamesThePathAndTheSystemMessage) {
    Codeplug target;
    // The file was never written; the message gives the path and the system's text for the error.
    EXPECT_EQ(test::messageOf<std::runtime_error>([&] { channelfile::open(file, target); }),
              "Cannot open " + file.string() + ": No such file or directory");
}

} // namespace
} // namespace ktr
