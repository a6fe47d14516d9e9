// Reading a radio: the order of the requests, what lands in the codeplug, and every way a
// read can stop.
#include "TransferBench.h"

namespace ktr::sim {
namespace {

using F = ChannelField;

// Each test runs a transfer against the virtual radio through the bench. It then checks the
// recorded requests, the frames sent and the codeplug the transfer left.
class ReadTransfer : public TransferBench {
protected:
    // A codeplug that differs from the factory radio wherever the read must change it.
    ReadTransfer() {
        // These starting values differ from the radio's, so every field a read writes shows up as
        // changed. The band entry is also what must survive when the radio's band block is blank.
        plug.settings.selectOrAddBand(BandField::band1Rx, "136-174MHz");
        plug.settings.setText(Setting::password, "111111");
        for (int n = 1; n <= ChannelTable::kChannels; ++n) {
            plug.channels.setField(n, F::rxFrequency, "430.00000");
            plug.channels.setField(n, F::alias, "OLD");
        }
    }
    // True only while both marker values from the constructor remain, which shows the read never
    // wrote that channel.
    bool untouched(int n) const {
        return field(n, F::rxFrequency) == "430.00000" && field(n, F::alias) == "OLD";
    }
};

// A full read asks for the band limits first, then each channel's record followed at once by its
// alias. Next come the settings and keys, then the call-list blocks, and last the PTT id, password
// and id blocks.
std::vector<int> fullReadOrder() {
    std::vector<int> order{link::kBandLimitsAddress};
    for (int n = 1; n <= ChannelTable::kChannels; ++n) {
        order.push_back(link::channelRecordAddress(n));
        order.push_back(link::aliasAddress(n));
    }
    order.insert(order.end(), {link::kSettingsAddress, link::kKeyBlockAddress});
    for (int i = 0; i < link::kCallListBlocks; ++i)
        order.push_back(link::callListAddress(i));
    order.insert(order.end(), {link::kPttIdAddress, link::kPasswordAddress, link::kIdBlockAddress});
    return order;
}

TEST_F(ReadTransfer, AFullReadRequestsEveryBlockInOrderAndCountsItsSteps) {
    ASSERT_TRUE(run(TransferDirection::Read));

    EXPECT_EQ(reads(), fullReadOrder());
    EXPECT_TRUE(writes().empty());
    ASSERT_FALSE(sent().empty());
    // A fixed frame goes out first, ahead of every block request.
    EXPECT_EQ(sent().front(), "02054B4F76617367");
    EXPECT_TRUE(lastFrameIsEnd());
    std::vector<int> steps;
    // Progress runs from 0 to 138 one step at a time, and the final step is then reported a second
    // time.
    for (int i = 0; i <= 137; ++i)
        steps.push_back(i);
    steps.push_back(138);
    EXPECT_EQ(progress, steps);
    // The channels-read signal fires exactly once per read.
    EXPECT_EQ(channelsReadSignals, 1);
    // This total is fixed for a clean line, so any added retry or settle wait would change it.
    EXPECT_EQ(port.nowMs(), 300 + 70 + 70 + 267 * 80 + 70);
    EXPECT_FALSE(radio.inSession()) << "the end command closed programming";
}

TEST_F(ReadTransfer, TheRadiosChannelsLandInTheTable) {
    ASSERT_TRUE(run(TransferDirection::Read));
    const UiTexts& t = plug.texts;

    // The whole record is compared, so a field the radio did not hold fails the test just as a
    // wrong value does. The texts come from the codeplug so they follow its language.
    ChannelRecord third;
    third[F::rxFrequency] = third[F::txFrequency] = "446.00625";
    third[F::rxTone] = "D023N";
    third[F::rxToneIndex] = "53";
    third[F::txTone] = "D023I";
    third[F::txToneIndex] = "160";
    third[F::txPower] = t.lowPowerText();
    third[F::bandwidth] = t.narrowText();
    third[F::voiceMode] = t.compandText();
    third[F::scanAdd] = third[F::dtmf] = third[F::pttId] = third[F::tailElimination] = t.onText();
    third[F::vox] = third[F::busyLock] = third[F::showAlias] = t.offText();
    EXPECT_EQ(plug.channels.record(3), third);

    EXPECT_EQ(field(2, F::rxTone), "67.0");
    EXPECT_EQ(field(2, F::alias), "RPT-1");
    EXPECT_EQ(field(4, F::txFrequency), "467.56250");
    EXPECT_EQ(field(4, F::busyLock), t.onText());
    EXPECT_EQ(field(4, F::voiceMode), t.scrambleText());
    EXPECT_EQ(field(5, F::rxTone), "D754I");
    EXPECT_EQ(field(5, F::rxToneIndex), "265");
    EXPECT_EQ(field(64, F::showAlias), t.onText());
    EXPECT_EQ(field(64, F::alias), "A.B/C*");
    // Empty channels still have their alias read: channel 6's comes back empty, while channel 7's
    // holds a name.
    EXPECT_TRUE(plug.channels.isEmpty(6));
    EXPECT_EQ(field(6, F::alias), "") << "every alias is read, empty channel or not";
    EXPECT_TRUE(plug.channels.isEmpty(7));
    EXPECT_EQ(field(7, F::alias), "SPARE");
    EXPECT_EQ(field(128, F::rxFrequency), "400.00000");
}

TEST_F(ReadTransfer, TheRadiosSettingsLandInTheCodeplug) {
    ASSERT_TRUE(run(TransferDirection::Read));
    const RadioSettings& s = plug.settings;
    EXPECT_EQ(s.value(Setting::squelchLevel), 3);
    EXPECT_EQ(s.value(Setting::vfoMrMode), 0);
    EXPECT_EQ(s.value(Setting::mrDisplayMode), 0);
    EXPECT_EQ(s.value(Setting::frequencyStep), 1);
    EXPECT_EQ(s.value(Setting::pttIdMode), 1);
    EXPECT_EQ(s.value(Setting::sideKeyP2), 1);
    EXPECT_EQ(s.text(callListEntry(2)), "12345");
    EXPECT_EQ(s.text(callListEntry(3)), "*#");
    EXPECT_EQ(s.text(Setting::pttIdEndCode), "84212");
    EXPECT_EQ(s.text(Setting::password), "730518");
    EXPECT_EQ(s.text(Setting::dtmfLocalId), "1000");
    // Every band field takes the radio's range, and the band list keeps the fixture's entry
    // alongside it.
    for (int f = 0; f < kBandFieldCount; ++f)
        EXPECT_EQ(s.bandRange(static_cast<BandField>(f)), "400-470MHz");
    EXPECT_EQ(s.bandList(BandField::band1Rx).items,
              (std::vector<std::string>{"136-174MHz", "400-470MHz"}));
}

TEST_F(ReadTransfer, AnUnprogrammedBandBlockKeepsTheBandRanges) {
    // With the band block blank, the read keeps the codeplug's ranges: band 1 keeps the fixture's
    // entry and band 2 stays empty.
    radio.eraseBandLimits();
    EXPECT_TRUE(run(TransferDirection::Read));
    EXPECT_EQ(plug.settings.bandRange(BandField::band1Rx), "136-174MHz");
    EXPECT_EQ(plug.settings.bandRange(BandField::band2Rx), "");
}

TEST_F(ReadTransfer, AChannelRecordUnansweredTwiceStopsTheRead) {
    radio.ignoreBlock(link::channelRecordAddress(50), VirtualRadio::Access::Read);
    EXPECT_FALSE(run(TransferDirection::Read));

    EXPECT_EQ(count(reads(), link::channelRecordAddress(50)), 2);
    EXPECT_EQ(last(reads()), link::channelRecordAddress(50));
    EXPECT_TRUE(lastFrameIsEnd());
    // The failure gives the reason, the block stage, the block address and a count that matches
    // the two requests counted above.
    EXPECT_EQ(failure, (LinkFailure{.reason = LinkFailure::Reason::NoAnswer,
                                    .stage = LinkFailure::Stage::Block,
                                    .address = 0x0320,
                                    .count = 2}));
    EXPECT_EQ(retriesLeft, 0);
    // Progress stops at the last channel read in full. Channel 49 holds the radio's values, 50 is
    // cleared, and 51 onward keep the fixture's markers.
    EXPECT_EQ(last(progress), 49);
    EXPECT_EQ(channelsReadSignals, 1) << "the single-channel page is refreshed";
    EXPECT_EQ(field(49, F::alias), "");
    EXPECT_TRUE(plug.channels.isEmpty(50));
    EXPECT_EQ(field(50, F::alias), "");
    EXPECT_TRUE(untouched(51));
    EXPECT_TRUE(untouched(128));
    // A full read sets squelch to 3, so the codeplug's own 2 shows the settings block was never
    // reached.
    EXPECT_EQ(plug.settings.value(Setting::squelchLevel), 2) << "settings are not read";
}

TEST_F(ReadTransfer, EveryRecordHasTwoAttempts) {
    // Each block fails once, one by refusal and one by silence, and the second request succeeds.
    radio.refuseBlock(link::channelRecordAddress(2), VirtualRadio::Access::Read, 1);
    radio.ignoreBlock(link::channelRecordAddress(40), VirtualRadio::Access::Read, 1);
    EXPECT_TRUE(run(TransferDirection::Read));
    EXPECT_EQ(count(reads(), link::channelRecordAddress(2)), 2);
    EXPECT_EQ(count(reads(), link::channelRecordAddress(40)), 2);
    EXPECT_EQ(field(2, F::rxFrequency), "435.12500");
    // Both recoveries leave retriesLeft at 2, so one record's retry does not use up another
    // record's attempts.
    EXPECT_EQ(retriesLeft, 2);
}

// Unlike a channel record, a refused alias gets no second request.
TEST_F(ReadTransfer, ARefusedAliasEndsTheReadAtOnce) {
    radio.refuseBlock(link::aliasAddress(3), VirtualRadio::Access::Read);
    EXPECT_FALSE(run(TransferDirection::Read));

    EXPECT_EQ(last(reads()), link::aliasAddress(3));
    EXPECT_EQ(count(reads(), link::aliasAddress(3)), 1);
    EXPECT_TRUE(lastFrameIsEnd());
    EXPECT_EQ(field(3, F::rxTone), "D023N");
    EXPECT_EQ(field(3, F::alias), "");
    EXPECT_TRUE(untouched(4));
    // Progress reached 3 with channel 3's record, before its alias failed. Channel 3 therefore
    // keeps the radio's tone while its alias is cleared.
    EXPECT_EQ(last(progress), 3);
    EXPECT_EQ(plug.settings.value(Setting::squelchLevel), 2);
}

TEST_F(ReadTransfer, ARefusedSettingsBlockStopsBeforeTheKeys) {
    radio.refuseBlock(link::kSettingsAddress, VirtualRadio::Access::Read);
    EXPECT_FALSE(run(TransferDirection::Read));
    EXPECT_EQ(last(reads()), link::kSettingsAddress);
    EXPECT_EQ(field(128, F::rxFrequency), "400.00000");
    // Every channel is read before the settings block is requested, so progress stands at 128 when
    // the read stops.
    EXPECT_EQ(last(progress), 128);
    EXPECT_EQ(plug.settings.value(Setting::squelchLevel), 2);
}

TEST_F(ReadTransfer, ACallListBlockHasTwoAttempts) {
    radio.refuseBlock(link::callListAddress(1), VirtualRadio::Access::Read, 1);
    radio.refuseBlock(link::callListAddress(2), VirtualRadio::Access::Read, 1);
    EXPECT_TRUE(run(TransferDirection::Read));

    // This time the block is refused on every request. Entry 4 is seeded so that its surviving
    // value shows the call-list blocks after the failure were skipped.
    radio.refuseBlock(link::callListAddress(2), VirtualRadio::Access::Read);
    plug.settings.setText(callListEntry(4), "99");
    EXPECT_FALSE(run(TransferDirection::Read));
    EXPECT_EQ(count(reads(), link::callListAddress(2)), 2);
    EXPECT_EQ(last(reads()), link::callListAddress(2)) << "the rest of the call list is skipped";
    EXPECT_EQ(plug.settings.text(callListEntry(3)), "*#");
    EXPECT_EQ(plug.settings.text(callListEntry(4)), "99");
}

TEST_F(ReadTransfer, CodesTheCodeplugCannotHoldLeaveItsValue) {
    std::fill_n(radio.image().begin() + link::kIdBlockAddress + 8, 8, 0xFF); // 15 "C" as stun code
    std::fill_n(radio.image().begin() + link::kPasswordAddress, 6, 0xFF);
    // The stun code and password are seeded because the radio's all-0xFF blocks hold codes the
    // codeplug cannot store, and the read must leave these values as they are.
    plug.settings.setText(Setting::stunCode, "123");
    EXPECT_TRUE(run(TransferDirection::Read));
    EXPECT_EQ(plug.settings.text(Setting::stunCode), "123");
    EXPECT_EQ(plug.settings.text(Setting::password), "111111");
}

} // namespace
} // namespace ktr::sim
