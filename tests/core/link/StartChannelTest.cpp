/*
 * Tests how the start channel is chosen from the channels' receive frequencies against the
 * selected band's range, and what prepareStartChannel changes in the settings when no channel
 * fits.
 */
#include "core/link/StartChannel.h"

#include "core/model/Codeplug.h"

#include <gtest/gtest.h>

namespace ktr::link {
namespace {

class StartChannelChoice : public testing::Test {
protected:
    // Band 1 spans 400-470 MHz and band 2 136-174 MHz, with the radio in MR mode, so each test
    // sees which mode settings prepareStartChannel changes.
    StartChannelChoice() {
        plug.settings.selectOrAddBand(BandField::band1Rx, "400-470MHz");
        plug.settings.selectOrAddBand(BandField::band2Rx, "136-174MHz");
        plug.settings.setValue(Setting::vfoMrMode, 0);
        plug.settings.setValue(Setting::mrDisplayMode, 0);
    }
    void rx(int n, const char* text) { plug.channels.setField(n, ChannelField::rxFrequency, text); }

    Codeplug plug;
};

TEST_F(StartChannelChoice, TheLowerLimitQualifiesTheUpperDoesNot) {
    rx(2, "470.00000");
    rx(3, "not a number");
    rx(4, "400.00000");
    rx(5, "401.00000");
    // 470.00000 at channel 2 sits on the upper limit and is passed over, channel 3 does not parse,
    // so channel 4 at exactly 400.00000 wins over channel 5.
    EXPECT_EQ(prepareStartChannel(plug), 4);
    EXPECT_EQ(plug.settings.value(Setting::vfoMrMode), 0) << "MR stays";
    EXPECT_EQ(plug.settings.value(Setting::mrDisplayMode), 0);
}

TEST_F(StartChannelChoice, TheSelectedBandDecides) {
    rx(1, "435.00000");
    rx(9, "150.00000");
    plug.settings.setValue(Setting::expandedFrequency, 1);
    plug.settings.setValue(Setting::selectedBand, 0); // band 2
    EXPECT_EQ(findStartChannel(plug.channels, plug.settings), 9);
}

TEST_F(StartChannelChoice, NoChannelInTheBandSwitchesToVfo) {
    rx(1, "480.00000");
    rx(128, "399.99375");
    // 480.00000 lies above band 1 and 399.99375 just below it, so no channel qualifies and both
    // mode settings go to 1.
    EXPECT_EQ(prepareStartChannel(plug), std::nullopt);
    EXPECT_EQ(plug.settings.value(Setting::vfoMrMode), 1);
    EXPECT_EQ(plug.settings.value(Setting::mrDisplayMode), 1);
}

TEST(StartChannel, NoBandRangeMeansNoStartChannel) {
    Codeplug plug;
    plug.channels.setField(1, ChannelField::rxFrequency, "435.00000");
    EXPECT_EQ(findStartChannel(plug.channels, plug.settings), std::nullopt);
}

} // namespace
} // namespace ktr::link
