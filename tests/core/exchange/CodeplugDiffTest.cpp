/*
 * Tests compareCodeplugs, which lists every channel field and setting that differs between two
 * codeplugs, and formatDifference, which turns each difference into a line. Channel lines come
 * first, in row and then field order, followed by setting lines. Both kinds show the old and new
 * text in quotes.
 */
#include "core/exchange/CodeplugDiff.h"

#include "core/model/Codeplug.h"

#include <gtest/gtest.h>

namespace ktr::exchange {
namespace {

using F = ChannelField;

// Formats every difference from a to b, in the order compareCodeplugs returns them.
std::vector<std::string> lines(const Codeplug& a, const Codeplug& b) {
    std::vector<std::string> out;
    for (const Difference& d : compareCodeplugs(a, b))
        out.push_back(formatDifference(d));
    return out;
}

void program(Codeplug& plug, int row, std::string_view frequency) {
    plug.channels.setField(row, F::rxFrequency, std::string(frequency));
    plug.channels.applyNewChannelValues(row);
}

TEST(CodeplugDiff, NamesEveryDifferingChannelFieldAndSetting) {
    Codeplug a, b;
    // Two default codeplugs give no differences at all.
    EXPECT_TRUE(compareCodeplugs(a, b).empty());
    for (Codeplug* plug : {&a, &b})
        program(*plug, 5, "438.50000");
    b.channels.setField(5, F::txTone, "67.0");
    b.channels.setField(5, F::txToneIndex, "2");
    program(b, 7, "439.00000");
    b.settings.setValue(Setting::squelchLevel, 5);
    b.settings.setText(Setting::callList3, "123");
    b.settings.selectOrAddBand(BandField::band2Tx, "430-440MHz");

    const std::vector<std::string> expected = {
        "channel 005 txTone: \"禁用\" -> \"67.0\"",
        "channel 005 txToneIndex: \"0\" -> \"2\"",
        "channel 007 rxFrequency: \"\" -> \"439.00000\"",
        "channel 007 rxTone: \"\" -> \"禁用\"",
    };
    const std::vector<std::string> found = lines(a, b);
    ASSERT_GE(found.size(), expected.size());
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), found.begin()));
    // Two fields of channel 5, sixteen of channel 7 (every field but its alias, which stays
    // empty), and the three settings, which come last.
    EXPECT_EQ(found.size(), 2u + 16u + 3u) << "channel 7: every field but the empty alias";
    // A squelch level of 2 is the default, as the old text shows.
    EXPECT_EQ(found[found.size() - 3], "squelchLevel: \"2\" -> \"5\"");
    EXPECT_EQ(found[found.size() - 2], "callList3: \"\" -> \"123\"");
    EXPECT_EQ(found.back(), "band2TxRange: \"\" -> \"430-440MHz\"");
}

TEST(CodeplugDiff, AValueTextIsTheSameInEveryLanguage) {
    Codeplug a, b;
    for (Codeplug* plug : {&a, &b})
        program(*plug, 1, "438.50000");
    // "OFF", "High" and the traditional-script "寬帶" mean the same values as the built-in "禁用",
    // "高功率" and "宽带", so none of them counts as a difference.
    b.channels.setField(1, F::rxTone, "OFF");
    b.channels.setField(1, F::txPower, "High");
    b.channels.setField(1, F::bandwidth, "寬帶");
    EXPECT_TRUE(compareCodeplugs(a, b).empty());
    b.channels.setField(1, F::txPower, "Low");
    // Once the meaning differs, the line still shows each side's own text.
    EXPECT_EQ(lines(a, b), std::vector<std::string>{"channel 001 txPower: \"高功率\" -> \"Low\""});
}

} // namespace
} // namespace ktr::exchange
