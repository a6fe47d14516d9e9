/*
 * Tests the command-line tool's text output: how many terminal columns a text takes, the channel
 * table that printCodeplug writes, the English rendering of a codeplug that still holds Chinese
 * value texts, and the two progress reporters. Each test builds its codeplug or reporter in memory
 * and writes into a std::ostringstream. It then splits that text with linesOf and compares whole
 * lines or the positions of texts within them.
 */
#include "cli/CodeplugTable.h"

#include "cli/MessageTexts.h"
#include "cli/ProgressReport.h"
#include "core/i18n/PackTexts.h"
#include "core/model/Codeplug.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>

namespace {

// Splits on '\n' with std::getline, so a final newline gives no empty last entry and the count
// equals the number of printed lines.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

TEST(CodeplugTable, DisplayWidthCountsChineseAsTwoColumns) {
    // ASCII takes one column per byte, and each Chinese character takes two: "高功率" is nine UTF-8
    // bytes but 6 columns, and "QT/DQT解码" is 6 ASCII plus 2 Chinese characters, giving 10.
    EXPECT_EQ(ktr::cli::displayWidth(""), 0u);
    EXPECT_EQ(ktr::cli::displayWidth("435.12500"), 9u);
    EXPECT_EQ(ktr::cli::displayWidth("高功率"), 6u);
    EXPECT_EQ(ktr::cli::displayWidth("QT/DQT解码"), 10u);
}

TEST(CodeplugTable, ListsOnlyChannelsInUseWithTheirColumnsAligned) {
    // Only rows 2 and 77 get a receive frequency followed by applyNewChannelValues, which is what
    // makes a row count as in use. Row 2 keeps the power that call gave it, and the test compares
    // it with the high-power text.
    ktr::Codeplug codeplug;
    auto& channels = codeplug.channels;
    channels.setField(2, ktr::ChannelField::rxFrequency, "435.12500");
    channels.applyNewChannelValues(2);
    channels.setField(2, ktr::ChannelField::alias, "RPT-1");
    channels.setField(77, ktr::ChannelField::rxFrequency, "446.00625");
    channels.applyNewChannelValues(77);
    channels.setField(77, ktr::ChannelField::txPower, codeplug.texts.lowPowerText());

    std::ostringstream out;
    ktr::cli::printCodeplug(out, codeplug);
    const auto lines = linesOf(out.str());
    ASSERT_GE(lines.size(), 4u);
    // Row numbers are zero-padded to three digits and followed by two spaces, and rows appear in
    // ascending order.
    EXPECT_EQ(lines[1].rfind("002  ", 0), 0u);
    EXPECT_EQ(lines[2].rfind("077  ", 0), 0u);
    EXPECT_EQ(lines[3], "2 of 128 channels in use");
    // The power column starts at the same terminal column in both rows.
    const auto powerColumn = [](const std::string& line, const std::string& power) {
        // Measures the display width of everything before the power text rather than its byte
        // offset, because Chinese cells earlier in a row take fewer columns than bytes.
        return ktr::cli::displayWidth(line.substr(0, line.find(power)));
    };
    EXPECT_EQ(powerColumn(lines[1], codeplug.texts.highPowerText()),
              powerColumn(lines[2], codeplug.texts.lowPowerText()));
    EXPECT_NE(lines[1].find("RPT-1"), std::string::npos);
    // The table is followed by the settings, one of which starts a line with "Squelch".
    EXPECT_NE(out.str().find("\nSquelch"), std::string::npos);
}

bool isAscii(const std::string& text) {
    // Each char is cast to unsigned char first, because a signed char holding a UTF-8 byte is
    // negative and would pass the < 0x80 test.
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// A file saved under the Chinese interface is shown in English, with the shipped English pack
// and with the words the tool knows when no pack can be found.
TEST(CodeplugTable, ShowsAChineseCodeplugInEnglish) {
    // An empty directory, so englishPack finds no pack file and falls back to the words built into
    // the tool.
    const auto noPacks = std::filesystem::temp_directory_path() / "ktr640-cli-no-packs";
    std::filesystem::create_directories(noPacks);
    struct Case {
        const char* name;
        ktr::LanguagePack pack;
        // Only the shipped pack translates the settings' option lists, so only that case checks
        // the whole text for ASCII.
        bool settingsToo; // option lists need the pack
    };
    const Case cases[] = {
        {"shipped pack", *ktr::LanguagePack::load(KTR640_LANG_DIR, "english"), true},
        {"no pack", ktr::cli::englishPack(noPacks), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ktr::Codeplug codeplug; // built-in Chinese texts, as Open leaves them
        auto& channels = codeplug.channels;
        channels.setField(5, ktr::ChannelField::rxFrequency, "435.12500");
        channels.applyNewChannelValues(5);
        // Chinese value texts as a file saved under the Chinese interface holds them; each must
        // come out as the English word looked for below.
        channels.setField(5, ktr::ChannelField::txPower, "低功率");
        channels.setField(5, ktr::ChannelField::busyLock, "启用");
        channels.setField(5, ktr::ChannelField::voiceMode, "扰频");
        // Gives the settings part a value whose text comes from an option list.
        codeplug.settings.setValue(ktr::Setting::sideKeyP1, 3);

        ktr::applyPackToCodeplug(c.pack, codeplug);
        std::ostringstream out;
        ktr::cli::printCodeplug(out, codeplug);
        const std::string text = out.str();
        const auto lines = linesOf(text);
        ASSERT_GE(lines.size(), 3u);
        EXPECT_EQ(lines[0].rfind("CH  ", 0), 0u) << lines[0];
        // The header and the channel row must be ASCII in both cases, including "Wide", which
        // applyNewChannelValues set.
        for (const std::string& line : {lines[0], lines[1]})
            EXPECT_TRUE(isAscii(line)) << line;
        for (const char* value : {"Low", "ON", "scrambler", "Wide"})
            EXPECT_NE(lines[1].find(value), std::string::npos) << value << " in " << lines[1];
        EXPECT_EQ(lines[2], "1 of 128 channels in use");
        if (c.settingsToo) {
            EXPECT_TRUE(isAscii(text)) << text;
        }
    }
    std::filesystem::remove_all(noPacks);
}

TEST(ProgressReport, WithoutATerminalShowsAFewLines) {
    std::ostringstream out;
    ktr::cli::ProgressReport progress(out, "read", 138, ktr::cli::ProgressReport::Style::Quarters);
    // Counts 0 to 138 one by one. In Quarters style a line is printed only at the first count
    // reaching each quarter: 138 × 0.25 = 34.5 gives 35, 69 is exactly half, and 103.5 gives 104.
    for (int count = 0; count <= 138; ++count)
        progress.update(count);
    // The expected lines hold one 100% line, so finish does not repeat a line that update(138)
    // already printed.
    progress.finish();
    EXPECT_EQ(
        linesOf(out.str()),
        (std::vector<std::string>{"read: 0% (0/138)", "read: 25% (35/138)", "read: 50% (69/138)",
                                  "read: 75% (104/138)", "read: 100% (138/138)"}));
}

TEST(ProgressReport, ForAProgramEveryStepIsALine) {
    std::ostringstream out;
    ktr::cli::ProgressReport progress(out, "write", 148, ktr::cli::ProgressReport::Style::Lines);
    progress.update(0);
    progress.update(57);
    // A count above the total is printed as the total, 148.
    progress.update(200);
    EXPECT_EQ(linesOf(out.str()),
              (std::vector<std::string>{"progress 0 148", "progress 57 148", "progress 148 148"}));
}

TEST(ProgressLines, ATerminalRedrawsEveryPortInPlace) {
    std::ostringstream out;
    // Passing true selects terminal output. The shorter name "COM1" is padded to the 12 characters
    // of "/dev/ttyUSB1" so both bars start at the same column.
    ktr::cli::ProgressLines lines(out, {"COM1", "/dev/ttyUSB1"}, 148, true);
    lines.update(0, 74);
    lines.update(1, 148);
    const std::string bar1 = ktr::cli::progressBar("COM1        ", 74, 148);
    const std::string bar2 = ktr::cli::progressBar("/dev/ttyUSB1", 148, 148);
    // The first update draws every port line, each starting with "\r" and ending with "\x1b[K" to
    // erase what was left of the line. The second update moves the cursor up two lines with
    // "\x1b[2A" and redraws both.
    EXPECT_EQ(out.str(), "\r" + bar1 + "\x1b[K\n\r" +
                             ktr::cli::progressBar("/dev/ttyUSB1", 0, 148) + "\x1b[K\n\x1b[2A\r" +
                             bar1 + "\x1b[K\n\r" + bar2 + "\x1b[K\n");
    // 74 of 148 is half, so 20 of the bar's 40 cells are '#'.
    EXPECT_NE(bar1.find("[####################....................] 74/148"), std::string::npos);
}

} // namespace
