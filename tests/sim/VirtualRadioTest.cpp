// The virtual radio on its own: what it answers, and when it stays silent.
#include "sim/VirtualRadio.h"

#include "core/link/Frame.h"
#include "sim/FactoryImage.h"

#include <gtest/gtest.h>

namespace ktr::sim {
namespace {

// The reply comes back as hex text, so an empty string means the radio stayed silent.
std::string ask(VirtualRadio& radio, const std::string& pairs) {
    return bytesToHex(radio.receive(buildFrame(pairs).value()));
}

// Handshake, then mode confirm: reads, writes and the mode confirm itself are answered only after
// the handshake.
void openSession(VirtualRadio& radio) {
    ASSERT_EQ(ask(radio, "02054B4F766173"), "060676656C64616E14");
    ASSERT_EQ(ask(radio, "0600"), "060006");
}

TEST(VirtualRadio, AnswersOnlyInsideAProgrammingSession) {
    VirtualRadio radio;
    EXPECT_EQ(ask(radio, "5203001010"), "") << "no reads before the handshake";
    EXPECT_EQ(ask(radio, "0600"), "") << "no mode confirm before the handshake";
    openSession(radio);
    EXPECT_TRUE(radio.inSession());
    // The reply is 0x57, length 0x12 (two address bytes 0020 plus 16 data bytes), the data, then a
    // checksum.
    EXPECT_EQ(ask(radio, "5203002010"), "57120020435125004351250002820281FFFFFF70E9");
    // The end command 64 01 6F is acknowledged and closes the session, after which reads go
    // unanswered again.
    EXPECT_EQ(ask(radio, "64016F"), "060006");
    EXPECT_FALSE(radio.inSession());
    EXPECT_EQ(ask(radio, "5203002010"), "");
}

TEST(VirtualRadio, StoresWritesAndIgnoresBrokenFrames) {
    VirtualRadio radio;
    openSession(radio);
    // A write frame carries 0x0A bytes: the address 0818 and 8 data bytes, and it is stored and
    // recorded as an accepted write.
    EXPECT_EQ(ask(radio, "570A08180102030405060708"), "060006");
    EXPECT_EQ(bytesToHex(radio.bytesAt(0x0818, 8)), "0102030405060708");
    EXPECT_EQ(radio.acceptedWrites(), std::vector<int>{0x0818});

    std::vector<std::uint8_t> bad = buildFrame("5203001010").value();
    // Flipping the lowest bit of the checksum is enough to make the whole frame ignored.
    bad.back() ^= 1;
    EXPECT_TRUE(radio.receive(bad).empty()) << "wrong checksum";
    EXPECT_TRUE(radio.receive(std::vector<std::uint8_t>{0x52, 0x05, 0x00}).empty()) << "short";
    // 0x0FF8 plus 16 bytes runs to 0x1008, and 0x0FFC plus 8 to 0x1004; both get no answer.
    EXPECT_EQ(ask(radio, "52030FF810"), "") << "past the end of the memory";
    EXPECT_EQ(ask(radio, "570A0FFC0102030405060708"), "");
}

TEST(VirtualRadio, StagedFaultsAreUsedUpInOrder) {
    VirtualRadio radio;
    openSession(radio);
    radio.stageBusy(1, 0x0010);
    radio.refuseBlock(0x0010, VirtualRadio::Access::Read, 1);
    radio.ignoreBlock(0x0010, VirtualRadio::Access::Read, 1);
    // The faults were staged busy, refuse, ignore but strike refused, ignored, busy, each spent
    // after one use.
    EXPECT_EQ(ask(radio, "5203001010"), "150015") << "refused";
    EXPECT_EQ(ask(radio, "5203001010"), "") << "ignored";
    EXPECT_EQ(ask(radio, "5203001010"), "090009") << "busy";
    radio.stageBadChecksum(1);
    const std::string garbled = ask(radio, "5203001010");
    // Only the next reply is garbled; the one after it carries a good checksum again.
    EXPECT_FALSE(checksumOk(garbled));
    EXPECT_TRUE(checksumOk(ask(radio, "5203001010")));

    radio.setEcho(true);
    // With echo on, the request's own bytes come back before the radio's reply.
    EXPECT_EQ(ask(radio, "0600"), "060006060006") << "the echo comes first";
    radio.setSilent(true);
    EXPECT_EQ(ask(radio, "0600"), "060006") << "the cable echoes even a silent radio";
}

TEST(VirtualRadio, LoadsOnlyAWholeImage) {
    VirtualRadio radio;
    const VirtualRadio::Image factory = factoryImage();
    EXPECT_EQ(radio.image(), factory);
    // An image of the wrong size is refused and leaves the factory image untouched, while a
    // full-size one replaces it.
    EXPECT_FALSE(radio.loadImage(std::vector<std::uint8_t>(100, 0)));
    EXPECT_EQ(radio.image(), factory);
    EXPECT_TRUE(radio.loadImage(std::vector<std::uint8_t>(VirtualRadio::kImageSize, 0)));
    EXPECT_EQ(radio.bytesAt(0x0CC0, 4), std::vector<std::uint8_t>(4, 0));
}

} // namespace
} // namespace ktr::sim
