// The check a write makes before its first frame: channels it cannot send as the codeplug holds
// them (the encoder's refusals, the band ranges) and aliases the radio would store otherwise.
#include "core/link/ChannelCheck.h"

#include "core/link/ChannelCodec.h"
#include "core/model/Codeplug.h"

#include <gtest/gtest.h>

namespace ktr::link {
namespace {

using F = ChannelField;

// Band 1 receive and transmit both cover 400-470MHz. Each test works against that range unless it
// adds or clears ranges.
class ChannelCheck : public testing::Test {
protected:
    ChannelCheck() {
        plug.settings.selectOrAddBand(BandField::band1Rx, "400-470MHz");
        plug.settings.selectOrAddBand(BandField::band1Tx, "400-470MHz");
    }
    // applyNewChannelValues fills the rest of the record with new-channel defaults, and then the
    // transmit frequency is overwritten, possibly with an empty text.
    void makeChannel(int n, const std::string& rx, const std::string& tx) {
        plug.channels.setField(n, F::rxFrequency, rx);
        plug.channels.applyNewChannelValues(n);
        plug.channels.setField(n, F::txFrequency, tx);
    }
    // This gives the English what() of the refusal, or an empty string when the check lets the
    // write go on.
    std::string refusal() const {
        try {
            checkChannelsWritable(plug);
        } catch (const TextError& e) {
            return e.what();
        }
        return {};
    }
    Codeplug plug;
};

TEST_F(ChannelCheck, AChannelOutsideTheBandRangesIsRefused) {
    const struct {
        const char* name;
        std::string rx, tx;
        std::string refused; // "" when the write may go on
    } cases[] = {
        {"inside", "435.00000", "435.00000", ""},
        {"on both edges", "400.00000", "470.00000", ""},
        {"receive below", "145.50000", "145.50000",
         "its receive frequency 145.50000 is outside the receive ranges 400-470MHz"},
        {"receive 6.25 kHz above", "470.00625", "470.00000",
         "its receive frequency 470.00625 is outside the receive ranges 400-470MHz"},
        {"transmit above", "465.00000", "475.00000",
         "its transmit frequency 475.00000 is outside the transmit ranges 400-470MHz"},
        {"a tone the radio lacks comes first", "145.50000", "145.50000",
         "its receive tone '67.1' is not in the tone list"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        makeChannel(7, c.rx, c.tx);
        // Only the case whose expected text mentions a tone gets 67.1, a tone missing from the
        // list. The next case's makeChannel rebuilds the record with defaults.
        if (c.refused.find("tone") != std::string::npos)
            plug.channels.setField(7, F::rxTone, "67.1");
        EXPECT_EQ(refusal(), c.refused.empty() ? ""
                                               : "channel 7 cannot be written to the radio: " +
                                                     c.refused + "; nothing was sent");
    }
}

TEST_F(ChannelCheck, EveryKnownRangeCountsAndNoneKnownChecksNothing) {
    // Adding band 2's receive range 136-174MHz covers the receive frequency, so only the transmit
    // side is refused until 144-146MHz is added as well. A frequency needs to lie in only one
    // known range.
    makeChannel(3, "145.50000", "145.50000");
    plug.settings.selectOrAddBand(BandField::band2Rx, "136-174MHz");
    EXPECT_EQ(refusal(), "channel 3 cannot be written to the radio: its transmit frequency "
                         "145.50000 is outside the transmit ranges 400-470MHz; nothing was sent");
    plug.settings.selectOrAddBand(BandField::band2Tx, "144-146MHz");
    EXPECT_EQ(refusal(), "");
    // With every band list empty, no range is checked at all, so extreme frequencies pass.
    for (const BandField band :
         {BandField::band1Rx, BandField::band1Tx, BandField::band2Rx, BandField::band2Tx})
        plug.settings.setBandList(band, {});
    makeChannel(4, "999.99975", "100.00000");
    EXPECT_EQ(refusal(), "") << "no range known: the radio's own coverage only";
}

TEST_F(ChannelCheck, SeveralRefusedChannelsAreNamedALineEach) {
    makeChannel(2, "145.50000", "145.50000");
    makeChannel(5, "435.00000", "");
    makeChannel(9, "435.00000", "480.00000");
    // Each refused channel gets one line. An empty transmit frequency is refused as missing, not
    // as out of range.
    EXPECT_EQ(refusal(),
              "3 channels cannot be written to the radio; nothing was sent:\n"
              "channel 2: its receive frequency 145.50000 is outside the receive ranges "
              "400-470MHz\n"
              "channel 5: it has no transmit frequency\n"
              "channel 9: its transmit frequency 480.00000 is outside the transmit ranges "
              "400-470MHz");
    try {
        // The second argument caps the listed channels at two. The third channel is only counted
        // in the closing "另有 1 项" line.
        checkChannelsWritable(plug, 2);
        FAIL();
    } catch (const TextError& e) {
        EXPECT_EQ(e.message(plug.texts),
                  "3 个信道无法写入电台，未发送任何数据：\n"
                  "信道 2：接收频率 145.50000 不在频段的接收范围 400-470MHz 内\n"
                  "信道 5：没有发射频率\n"
                  "另有 1 项");
    }
}

// Every ASCII code and a few others between two letters, in channel 1 and in an empty
// channel (whose alias the write sends too): named exactly when a write and a read would not
// give the alias back as it shows.
TEST_F(ChannelCheck, AnAliasIsNamedWhenTheRadioWouldStoreItOtherwise) {
    makeChannel(1, "435.00000", "435.00000");
    std::vector<std::string> aliases;
    for (char c = 0; c >= 0; ++c)
        aliases.push_back(std::string{'A', c, 'B'});
    for (const char* other : {"A中B", "中继台", "AÄB", "ABCDEFG", " AB ", "", "ab"})
        aliases.emplace_back(other);
    for (const std::string& alias : aliases) {
        for (const int n : {1, 100}) {
            plug.channels.setField(n, F::alias, alias);
            // The expected change is found by sending the alias through encode and decode, then
            // comparing the result with the alias as shown, trimmed of spaces at both ends. Only a
            // difference makes a change.
            const auto bytes = encodeAlias(alias);
            const std::string back = decodeAlias(std::span<const std::uint8_t, 6>(bytes.data(), 6));
            std::string shown = alias;
            shown.erase(0, shown.find_first_not_of(' '));
            shown.erase(shown.find_last_not_of(' ') + 1);
            std::vector<AliasChange> expected;
            if (back != shown)
                expected.push_back({n, alias, back});
            EXPECT_EQ(aliasChanges(plug.channels), expected) << alias;
            // The alias is cleared again so that each pass checks one alias in one channel.
            plug.channels.setField(n, F::alias, "");
        }
    }
    // Aliases never make the check refuse the write. They are only reported through aliasChanges.
    EXPECT_EQ(refusal(), "") << "aliases never stop the check; the write asks";
}

TEST_F(ChannelCheck, AliasChangesAreWordedForTheWindowAndTheTool) {
    // Channel 9's alias has nothing the radio can store, so it would be stored as an empty text.
    const std::vector<AliasChange> changes{{5, "A#B", "AB"}, {9, "中继台", ""}};
    EXPECT_EQ(std::string(aliasChangesMessage(changes, TextId::aliasesRefused).what()),
              "the radio cannot store these aliases as they are; nothing was sent:\n"
              "channel 5: 'A#B' would be stored as 'AB'\n"
              "channel 9: '中继台' would be stored as ''");
    // With a limit of 1, only channel 5 is listed and channel 9 is counted in the last line.
    EXPECT_EQ(aliasChangesMessage(changes, TextId::aliasesQuestion, 1).message(plug.texts),
              "电台无法按原样存储以下信道别名：\n信道 5：'A#B' 将存储为 'AB'\n另有 1 项");
}

} // namespace
} // namespace ktr::link
