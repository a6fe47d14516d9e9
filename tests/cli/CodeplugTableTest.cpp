#include "CodeplugTable.h"

#include "ProgressReport.h"
#include "model/Codeplug.h"

#include <gtest/gtest.h>
#include <sstream>

namespace {

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

TEST(CodeplugTable, DisplayWidthCountsChineseAsTwoColumns) {
    EXPECT_EQ(ktr::cli::displayWidth(""), 0u);
    EXPECT_EQ(ktr::cli::displayWidth("435.12500"), 9u);
    EXPECT_EQ(ktr::cli::displayWidth("高功率"), 6u);
    EXPECT_EQ(ktr::cli::displayWidth("QT/DQT解码"), 10u);
}

TEST(CodeplugTable, ListsOnlyChannelsInUseWithTheirColumnsAligned) {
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
    EXPECT_EQ(lines[1].rfind("002  ", 0), 0u);
    EXPECT_EQ(lines[2].rfind("077  ", 0), 0u);
    EXPECT_EQ(lines[3], "2 of 128 channels in use");
    // The power column starts at the same terminal column in both rows.
    const auto powerColumn = [](const std::string& line, const std::string& power) {
        return ktr::cli::displayWidth(line.substr(0, line.find(power)));
    };
    EXPECT_EQ(powerColumn(lines[1], codeplug.texts.highPowerText()),
              powerColumn(lines[2], codeplug.texts.lowPowerText()));
    EXPECT_NE(lines[1].find("RPT-1"), std::string::npos);
    EXPECT_NE(out.str().find("\nSquelch"), std::string::npos);
}

TEST(ProgressReport, WithoutATerminalShowsAFewLines) {
    std::ostringstream out;
    ktr::cli::ProgressReport progress(out, "read", 138, ktr::cli::ProgressReport::Style::Quarters);
    for (int count = 0; count <= 138; ++count)
        progress.update(count);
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
    progress.update(200);
    EXPECT_EQ(linesOf(out.str()),
              (std::vector<std::string>{"progress 0 148", "progress 57 148", "progress 148 148"}));
}

TEST(ProgressLines, ATerminalRedrawsEveryPortInPlace) {
    std::ostringstream out;
    ktr::cli::ProgressLines lines(out, {"COM1", "/dev/ttyUSB1"}, 148, true);
    lines.update(0, 74);
    lines.update(1, 148);
    const std::string bar1 = ktr::cli::progressBar("COM1        ", 74, 148);
    const std::string bar2 = ktr::cli::progressBar("/dev/ttyUSB1", 148, 148);
    EXPECT_EQ(out.str(), "\r" + bar1 + "\x1b[K\n\r" +
                             ktr::cli::progressBar("/dev/ttyUSB1", 0, 148) + "\x1b[K\n\x1b[2A\r" +
                             bar1 + "\x1b[K\n\r" + bar2 + "\x1b[K\n");
    EXPECT_NE(bar1.find("[####################....................] 74/148"), std::string::npos);
}

} // namespace
