// Writing a radio: the order and content of the blocks, a read-write-read round trip, and
// every way a write can stop.
#include "TransferBench.h"
#include "core/link/Frame.h"
#include "core/link/StartChannel.h"

namespace ktr::sim {
namespace {

using F = ChannelField;
using Bytes = std::vector<std::uint8_t>;

// Sixteen 0xFF bytes: what an unfilled channel record and each cleared-area block must hold after
// a write.
const Bytes kFF16(16, 0xFF);
// The eight bytes an alias slot must hold when the codeplug's alias is empty; the round-trip test
// also expects them wherever the source radio's alias slot was all 0xFF.
const Bytes kEmptyAlias{0x0F, 0x0F, 0x0F, 0x0F, 0x0F, 0x0F, 0xFF, 0xFF};

// Each test starts from a blank radio whose only programmed block is the factory band limits, so
// the band check that opens every write passes unless a test spoils it.
class WriteTransfer : public TransferBench {
protected:
    // The radio is blank but for its band limits; the codeplug is a new one.
    WriteTransfer() {
        blankRadio(0xFF);
        plug.settings.resetToNew();
    }
    // Fills the whole image with the given byte, then copies back one block at the band-limits
    // address from the factory image. The order matters: filling after the copy would erase the
    // band limits, and the write would then stop with BandNotProgrammed, as the band test shows.
    void blankRadio(std::uint8_t fill) {
        const VirtualRadio::Image factory = factoryImage();
        radio.image().fill(fill);
        std::copy_n(factory.begin() + link::kBandLimitsAddress, link::kBlockSize,
                    radio.image().begin() + link::kBandLimitsAddress);
    }
    // Reads radio bytes straight from the image; the default count of 16 is one channel record or
    // block.
    Bytes at(int address, int count = 16) const { return radio.bytesAt(address, count); }
    // Setting only the receive frequency and then applying the new-channel values yields a
    // complete channel, whose encoded record channel one's hex string pins down.
    void fillChannel(int n) {
        plug.channels.setField(n, F::rxFrequency, "435.12500");
        plug.channels.applyNewChannelValues(n);
    }
};

// The expected block sequence of a successful write: each channel's record followed by its alias,
// then settings and key block, the call-list blocks, the cleared-area blocks, the password block
// only when asked, and the ID and PTT-ID blocks last. Tests slice this list; for example, its
// first 256 entries are every channel's record and alias.
std::vector<int> fullWriteOrder(bool password) {
    std::vector<int> order;
    for (int n = 1; n <= ChannelTable::kChannels; ++n) {
        order.push_back(link::channelRecordAddress(n));
        order.push_back(link::aliasAddress(n));
    }
    order.insert(order.end(), {link::kSettingsAddress, link::kKeyBlockAddress});
    for (int i = 0; i < link::kCallListBlocks; ++i)
        order.push_back(link::callListAddress(i));
    for (int i = 0; i < link::kClearedAreaBlocks; ++i)
        order.push_back(link::clearedAreaAddress(i));
    if (password)
        order.push_back(link::kPasswordAddress);
    order.insert(order.end(), {link::kIdBlockAddress, link::kPttIdAddress});
    return order;
}

// The expected progress values: 0 through counted, then a jump to maximum. For example, steps(2,
// 5) gives {0, 1, 2, 5}.
std::vector<int> steps(int counted, int maximum) {
    std::vector<int> list;
    for (int i = 0; i <= counted; ++i)
        list.push_back(i);
    list.push_back(maximum);
    return list;
}

TEST_F(WriteTransfer, AFullWriteSendsEveryBlockInOrderAfterCheckingTheBand) {
    // A write reads exactly one block, the band limits, before sending anything.
    ASSERT_TRUE(run(TransferDirection::Write));
    EXPECT_EQ(reads(), std::vector<int>{link::kBandLimitsAddress});
    EXPECT_EQ(writes(), fullWriteOrder(false)) << "no password while changePassword is off";
    EXPECT_EQ(radio.acceptedWrites(), fullWriteOrder(false));
    // The count stops at 144 and then jumps to 148 at the end; the password block adds one counted
    // step in the second run.
    EXPECT_EQ(progress, steps(144, 148));
    EXPECT_TRUE(lastFrameIsEnd());

    // Both the switch and the text are needed for the password block to appear in the order.
    plug.settings.setValue(Setting::changePassword, 1);
    plug.settings.setText(Setting::password, "123456");
    ASSERT_TRUE(run(TransferDirection::Write));
    EXPECT_EQ(writes(), fullWriteOrder(true));
    EXPECT_EQ(progress, steps(145, 148));
    // Each typed digit becomes one byte holding its value, and the rest of the 16-byte block is
    // padded with 0xFF.
    EXPECT_EQ(at(link::kPasswordAddress), (Bytes{1, 2, 3, 4, 5, 6, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                                 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
}

TEST_F(WriteTransfer, OnlyChannelOneFilledSendsEmptyRecordsAndEveryAlias) {
    blankRadio(0x00); // so every FF below was written
    fillChannel(1);
    ASSERT_TRUE(run(TransferDirection::Write));

    // The hex string is the whole encoded record of the filled channel, checked byte for byte.
    EXPECT_EQ(bytesToHex(at(link::channelRecordAddress(1))), "4351250043512500FF00FF00FFFFFF70");
    for (int n = 2; n <= ChannelTable::kChannels; ++n)
        EXPECT_EQ(at(link::channelRecordAddress(n)), kFF16) << n;
    // Every alias is written, empty ones included, as the empty-alias bytes.
    for (int n = 1; n <= ChannelTable::kChannels; ++n)
        EXPECT_EQ(at(link::aliasAddress(n), 8), kEmptyAlias) << n;
    EXPECT_EQ(at(link::kSettingsAddress)[0], 0xFF) << "no start channel was given";
    for (int i = 0; i < link::kClearedAreaBlocks; ++i)
        EXPECT_EQ(at(link::clearedAreaAddress(i)), kFF16);
    // Call list and key block are compared against literal hex because a new codeplug still writes
    // content there.
    EXPECT_EQ(bytesToHex(at(link::callListAddress(0))), "1AAAFFFFFFFFFFF4FFFFFFFFFFFFFFF0");
    EXPECT_EQ(bytesToHex(at(link::kKeyBlockAddress, 12)), "FFF142010A0A002800F11400");
}

TEST_F(WriteTransfer, WhatIsReadWritesBackTheSameRadio) {
    VirtualRadio source;
    VirtualClockPort sourcePort(source);
    // The codeplug is filled by reading a fresh virtual radio in dual-head mode; only then is the
    // start channel prepared, and it comes out as 1.
    ASSERT_TRUE(LinkTransfer(sourcePort, plug, CommMode::DualHead).run(TransferDirection::Read));
    startChannel = link::prepareStartChannel(plug);
    EXPECT_EQ(startChannel, 1);
    ASSERT_TRUE(run(TransferDirection::Write));

    for (int n = 1; n <= ChannelTable::kChannels; ++n) {
        EXPECT_EQ(at(link::channelRecordAddress(n)),
                  source.bytesAt(link::channelRecordAddress(n), 16))
            << n;
        const Bytes alias = source.bytesAt(link::aliasAddress(n), 8);
        // An all-0xFF alias on the source comes back as the empty-alias bytes, because the read
        // turns it into an empty alias and the write encodes that.
        EXPECT_EQ(at(link::aliasAddress(n), 8), alias == Bytes(8, 0xFF) ? kEmptyAlias : alias) << n;
    }
    for (const int address :
         {link::kSettingsAddress, link::callListAddress(0), link::callListAddress(1),
          link::callListAddress(4), link::kIdBlockAddress, link::kPttIdAddress})
        EXPECT_EQ(at(address), source.bytesAt(address, 16)) << std::hex << address;
    // Only the first 11 bytes of the key block are compared.
    EXPECT_EQ(at(link::kKeyBlockAddress, 11), source.bytesAt(link::kKeyBlockAddress, 11));

    // And read back, the radio gives the same codeplug.
    Codeplug again;
    VirtualClockPort againPort(radio);
    // A second read, into a new codeplug, closes the round trip.
    ASSERT_TRUE(LinkTransfer(againPort, again, CommMode::DualHead).run(TransferDirection::Read));
    for (int n = 1; n <= ChannelTable::kChannels; ++n)
        EXPECT_EQ(again.channels.record(n), plug.channels.record(n)) << n;
    for (const SettingInfo& info : allSettings()) {
        if (info.kind == SettingKind::Text) {
            EXPECT_EQ(again.settings.text(info.id), plug.settings.text(info.id)) << info.name;
        } else if (info.id != Setting::changePassword) {
            EXPECT_EQ(again.settings.value(info.id), plug.settings.value(info.id)) << info.name;
        }
    }
}

TEST_F(WriteTransfer, AnUnprogrammedOrUnreadableBandBlockWritesNothing) {
    // With the band limits erased the write stops before sending a single block, yet it still ends
    // with an end frame.
    radio.eraseBandLimits();
    EXPECT_FALSE(run(TransferDirection::Write));
    EXPECT_TRUE(writes().empty());
    EXPECT_EQ(failure.reason, LinkFailure::Reason::BandNotProgrammed);
    EXPECT_TRUE(lastFrameIsEnd());

    // A refused band read is reported as a block refusal with a count of 1: the band read gets a
    // single attempt.
    radio.refuseBlock(link::kBandLimitsAddress, VirtualRadio::Access::Read);
    EXPECT_FALSE(run(TransferDirection::Write));
    EXPECT_TRUE(writes().empty());
    EXPECT_EQ(failure, (LinkFailure{.reason = LinkFailure::Reason::Refused,
                                    .stage = LinkFailure::Stage::Block,
                                    .address = link::kBandLimitsAddress,
                                    .count = 1,
                                    .reply = "150015"}));
}

TEST_F(WriteTransfer, AChannelWithoutRadioEncodingWritesNothing) {
    fillChannel(12);
    // Emptying the transmit frequency leaves channel 12 unencodable. The failure is found at the
    // Codeplug stage, before any radio traffic, so neither reads nor writes happen.
    plug.channels.setField(12, F::txFrequency, "");
    EXPECT_FALSE(run(TransferDirection::Write));
    EXPECT_TRUE(reads().empty());
    EXPECT_TRUE(writes().empty());
    EXPECT_EQ(failure, (LinkFailure{.reason = LinkFailure::Reason::ChannelNotEncodable,
                                    .stage = LinkFailure::Stage::Codeplug,
                                    .channel = 12}));
    EXPECT_TRUE(lastFrameIsEnd());
}

TEST_F(WriteTransfer, AChannelRecordRefusedTwiceEndsTheWrite) {
    // With no count given, the block is refused on every attempt.
    radio.refuseBlock(link::channelRecordAddress(10), VirtualRadio::Access::Write);
    EXPECT_FALSE(run(TransferDirection::Write));

    const std::vector<int> order = fullWriteOrder(false);
    // Only the records and aliases of channels 1 to 9 (18 blocks) were accepted; record 10 was
    // sent twice and the write ended there, with progress at 9.
    EXPECT_EQ(radio.acceptedWrites(), std::vector<int>(order.begin(), order.begin() + 18));
    EXPECT_EQ(count(writes(), link::channelRecordAddress(10)), 2);
    EXPECT_EQ(last(writes()), link::channelRecordAddress(10));
    EXPECT_EQ(last(progress), 9);
    EXPECT_EQ(failure, (LinkFailure{.reason = LinkFailure::Reason::Refused,
                                    .stage = LinkFailure::Stage::Block,
                                    .address = 0x00A0,
                                    .count = 2,
                                    .reply = "150015"}));
}

TEST_F(WriteTransfer, EveryRecordHasTwoAttempts) {
    // A count of 1 refuses only the first attempt, so the retry succeeds and the write completes
    // with the full progress sequence.
    radio.refuseBlock(link::channelRecordAddress(3), VirtualRadio::Access::Write, 1);
    radio.refuseBlock(link::channelRecordAddress(4), VirtualRadio::Access::Write, 1);
    EXPECT_TRUE(run(TransferDirection::Write));
    EXPECT_EQ(count(writes(), link::channelRecordAddress(3)), 2);
    EXPECT_EQ(count(writes(), link::channelRecordAddress(4)), 2);
    EXPECT_EQ(progress, steps(144, 148));
}

TEST_F(WriteTransfer, ARefusedAliasStillSendsEveryChannelButNoRadioWideBlock) {
    radio.refuseBlock(link::aliasAddress(5), VirtualRadio::Access::Write);
    EXPECT_FALSE(run(TransferDirection::Write));
    const std::vector<int> order = fullWriteOrder(false);
    // The writes equal the first 256 entries of the order exactly. So the refused alias gets one
    // attempt, the remaining channels are still sent, and no radio-wide block follows; progress
    // stays at 128.
    EXPECT_EQ(writes(), std::vector<int>(order.begin(), order.begin() + 256));
    EXPECT_EQ(failure.address, link::aliasAddress(5));
    EXPECT_EQ(last(progress), 128);
}

TEST_F(WriteTransfer, ARefusedRadioWideBlockStopsTheGroupsAfterIt) {
    // refused is the block made to fail, lastSent the last block the write still sends, and
    // progressed the last progress value.
    struct Case {
        int refused;
        int lastSent;
        int progressed;
    };
    const Case cases[] = {
        {link::kSettingsAddress, link::kSettingsAddress, 129},
        {link::kKeyBlockAddress, link::kKeyBlockAddress, 130},
        {link::callListAddress(1), link::callListAddress(4), 135},
        {link::clearedAreaAddress(0), link::clearedAreaAddress(7), 143},
        {link::kIdBlockAddress, link::kIdBlockAddress, 144},
        {link::kPttIdAddress, link::kPttIdAddress, 144},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.refused));
        // Faults persist on the fixture's radio across cases, so each case clears them before
        // setting its own.
        radio.clearFaults();
        radio.refuseBlock(c.refused, VirtualRadio::Access::Write);
        EXPECT_FALSE(run(TransferDirection::Write));
        EXPECT_EQ(last(writes()), c.lastSent);
        // A radio-wide block is tried once, unlike a channel record.
        EXPECT_EQ(count(writes(), c.refused), 1);
        EXPECT_EQ(last(progress), c.progressed) << "the gauge is not filled";
        EXPECT_TRUE(lastFrameIsEnd());
    }
}

} // namespace
} // namespace ktr::sim
