/*
 * Tests composeChannelSheet, which builds a printable channel list from a codeplug: a title, a
 * file-and-date line, a header, one row per programmed channel, and label/value lines for the
 * settings, all in the codeplug's current texts. The first test reads the sheet under the built-in
 * Chinese texts, then again after a small language pack is applied. The second test checks how
 * each frequency step is written.
 */
#include "core/exchange/ChannelSheet.h"

#include "core/i18n/LanguagePack.h"
#include "core/i18n/PackTexts.h"
#include "core/model/Codeplug.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace ktr::exchange {
namespace {

using F = ChannelField;

// True only when one settings line has exactly this label and exactly this value.
bool hasLabel(const ChannelSheet& sheet, std::string_view label, std::string_view value) {
    return std::any_of(sheet.settings.begin(), sheet.settings.end(), [&](const auto& line) {
        return line.label == label && line.value == value;
    });
}

TEST(ChannelSheet, HoldsEveryProgrammedChannelAndTheSettingsInTheInterfaceLanguage) {
    Codeplug plug;
    plug.settings.selectOrAddBand(BandField::band1Rx, "400-470MHz");
    // The first, a middle and the last row; rows come out in ascending order, so channels[1] is
    // row 17.
    for (const int row : {1, 17, 128}) {
        plug.channels.setField(row, F::rxFrequency, "438.50000");
        plug.channels.applyNewChannelValues(row);
    }
    plug.channels.setField(17, F::alias, "HILL");
    plug.settings.setText(Setting::callList3, "123");

    const ChannelSheet chinese = composeChannelSheet(plug, "radio.vkx", "2026-12-13");
    EXPECT_EQ(chinese.title, "KTR640 信道表");
    EXPECT_EQ(chinese.fileAndDate, "文件:radio.vkx    日期:2026-12-13");
    ASSERT_EQ(chinese.channels.size(), 3u);
    EXPECT_EQ(chinese.channelHeader.front(), "信道");
    // Eleven columns: the channel number and the ten fields of the grid.
    EXPECT_EQ(chinese.channelHeader.size(), 11u) << "the number and the grid's ten fields";
    EXPECT_EQ(chinese.channels[1],
              (std::vector<std::string>{"017", "438.50000", "禁用", "438.50000", "禁用", "高功率",
                                        "宽带", "启用", "禁用", "禁用", "HILL"}));
    // The squelch level was never set, so this 2 is the codeplug's default value.
    EXPECT_TRUE(hasLabel(chinese, "静噪等级(SQL)", "2"));
    EXPECT_TRUE(hasLabel(chinese, "呼叫列表 3", "123"));
    EXPECT_TRUE(hasLabel(chinese, "频段1 接收频率", "400-470MHz"));
    EXPECT_TRUE(hasLabel(chinese, "频率步进", "25 kHz"));
    EXPECT_FALSE(std::any_of(chinese.settings.begin(), chinese.settings.end(),
                             [](const auto& line) { return line.value == "730518"; }))
        << "the password stays off paper";

    // A pack with only a few numbered texts. "RX Freq " keeps a trailing space that the header
    // drops, 335 has %1 and %2 placeholders for the file and date, and 337 replaces an empty file
    // name.
    applyPackToCodeplug(LanguagePack::parse("25=CH\n26=RX Freq \n34=OFF\n35=ON\n38=Squelch Level\n"
                                            "88=Band 1\n121=Call List\n334=Channel List\n"
                                            "335=File: %1, %2\n337=(not saved)\n"),
                        plug);
    const ChannelSheet english = composeChannelSheet(plug, "", "2026-12-13");
    EXPECT_EQ(english.title, "Channel List");
    EXPECT_EQ(english.fileAndDate, "File: (not saved), 2026-12-13");
    EXPECT_EQ(english.channelHeader[0], "CH");
    EXPECT_EQ(english.channelHeader[1], "RX Freq");
    EXPECT_EQ(english.channels[0][2], "OFF");
    EXPECT_TRUE(hasLabel(english, "Squelch Level", "2"));
    EXPECT_TRUE(hasLabel(english, "Call List 3", "123"));
    // Labels are composed from pack texts: 88 plus 26 gives "Band 1 RX Freq", and 121 plus the
    // list number gives "Call List 3".
    EXPECT_TRUE(hasLabel(english, "Band 1 RX Freq", "400-470MHz"));
    // The expected value is taken from the codeplug's own option list at index 5 rather than
    // written out.
    EXPECT_TRUE(hasLabel(english, "P2", plug.texts.options(Setting::sideKeyP2).at(5)));
}

// The step list keeps its texts ("6.25kHZ"); paper writes the unit as units are written.
TEST(ChannelSheet, WritesTheFrequencyStepWithItsUnit) {
    // Indexed by the step setting's value from 0 to 4, so printed[1] is what value 1 must print.
    const std::string_view printed[] = {"5 kHz", "6.25 kHz", "10 kHz", "12.5 kHz", "25 kHz"};
    Codeplug plug;
    for (int index = 0; index < 5; ++index) {
        plug.settings.setValue(Setting::frequencyStep, index);
        EXPECT_TRUE(hasLabel(composeChannelSheet(plug, "", ""), "频率步进", printed[index]))
            << index;
    }
}

} // namespace
} // namespace ktr::exchange
