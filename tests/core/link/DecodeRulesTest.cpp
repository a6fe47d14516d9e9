// How the encodings treat values that the worked bytes do not cover: values outside a
// setting's options, texts with no radio encoding, and full round trips of every field.
#include "link/ChannelCodec.h"
#include "link/DtmfCodec.h"
#include "link/Frame.h"
#include "link/PasswordCodec.h"
#include "link/SettingsCodec.h"
#include "model/Codeplug.h"

#include <gtest/gtest.h>
#include <optional>

namespace ktr::link {
namespace {

using Block = std::array<std::uint8_t, 16>;

constexpr Block kNewSettingsBlock{0xFF, 0x80, 0x02, 0x02, 0xFF, 0x04, 0x03, 0x00,
                                  0xF9, 0xFF, 0xFF, 0x03, 0x02, 0xEE, 0xF0, 0xF0};
constexpr Block kNewKeyBlock{0xFF, 0xF1, 0x42, 0x01, 0x0A, 0x0A, 0x00, 0x28,
                             0x00, 0xF1, 0x14, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};

std::optional<int> decodedValue(const SettingAssignments& all, Setting s) {
    for (const SettingAssignment& a : all)
        if (a.setting == s)
            return std::get<int>(a.value);
    return std::nullopt;
}

struct OddByte {
    const char* what;
    bool keyBlock;
    int byte;
    std::uint8_t value;
    Setting setting;
    std::optional<int> expected; // nullopt: left out, the setting keeps its value
};

TEST(DecodeRules, ValuesOutsideTheOptionsAreLeftOutOrFallBack) {
    const OddByte cases[] = {
        {"squelch nibble A is no decimal digit", false, 3, 0x0A, Setting::squelchLevel, {}},
        {"step nibble 5 names no step", false, 5, 0x05, Setting::frequencyStep, {}},
        {"step nibble C is no decimal digit", false, 5, 0x0C, Setting::frequencyStep, {}},
        {"time-out nibble 8 names no time-out", false, 6, 0x08, Setting::txTimeout, {}},
        {"auto power-off reads the low nibble only", false, 7, 0xA5, Setting::autoPowerOff, 5},
        {"VOX level nibble 0 gives level 3", false, 11, 0x00, Setting::voxLevel, 2},
        {"VOX level nibble 8 is level 8", false, 11, 0x08, Setting::voxLevel, 7},
        {"VOX delay nibble 3 is 4 s", false, 12, 0x03, Setting::voxDelay, 3},
        {"VOX delay nibble F gives 3 s", false, 12, 0x0F, Setting::voxDelay, 2},
        {"PTT ID mode 3 names no mode", false, 14, 0xF3, Setting::pttIdMode, {}},
        {"PTT ID mode reads bits 1-0", false, 14, 0xF6, Setting::pttIdMode, 2},
        {"group code 5 is #", false, 15, 0xF5, Setting::dtmfGroupCode, 5},
        {"group code 6 names no code", false, 15, 0xF6, Setting::dtmfGroupCode, {}},
        {"group code 9 names no code", false, 15, 0xF9, Setting::dtmfGroupCode, {}},
        {"side key nibbles are taken modulo 8", true, 3, 0xF9, Setting::sideKeyP2, 1},
        {"side key value 7 is kept as it is", true, 3, 0x71, Setting::sideKeyP1, 7},
        {"an odd half second of auto reset is dropped", true, 10, 0x15, Setting::dtmfAutoResetTime,
         10},
        {"stun disabled", true, 9, 0x71, Setting::stunEnabled, 0},
        {"stun type reads bit 0", true, 9, 0xF2, Setting::stunType, 0},
    };
    for (const OddByte& c : cases) {
        SCOPED_TRACE(c.what);
        Block block = c.keyBlock ? kNewKeyBlock : kNewSettingsBlock;
        block[static_cast<std::size_t>(c.byte)] = c.value;
        const auto decoded = c.keyBlock ? decodeKeyBlock(block) : decodeSettingsBlock(block);
        EXPECT_EQ(decodedValue(decoded, c.setting), c.expected);
    }
}

// Sets every choice, flag and number of the two blocks to one end of its range.
void setAll(RadioSettings& s, bool maxima) {
    for (const SettingInfo& info : allSettings()) {
        if (info.kind == SettingKind::Text || info.id == Setting::changePassword)
            continue;
        s.setValue(info.id, maxima ? info.max : info.min);
    }
    // Keep the fields that the rules tie together free to hold either value.
    s.setValue(Setting::expandedFrequency, 1);
    s.setValue(Setting::selectedBand, maxima ? 1 : 0);
}

TEST(DecodeRules, EverySettingSurvivesEncodingAndDecoding) {
    for (const bool maxima : {true, false}) {
        SCOPED_TRACE(maxima ? "maxima" : "minima");
        RadioSettings source;
        setAll(source, maxima);
        Block keys{};
        keys.fill(0xFF);
        const auto written = encodeKeyBlock(source);
        std::copy(written.begin(), written.end(), keys.begin());

        RadioSettings target;
        target.setValue(Setting::changePassword, 1);
        applyAssignments(decodeSettingsBlock(encodeSettingsBlock(source, 7)), target);
        applyAssignments(decodeKeyBlock(keys), target);
        for (const SettingInfo& info : allSettings()) {
            if (info.kind == SettingKind::Text || info.id == Setting::changePassword)
                continue;
            EXPECT_EQ(target.value(info.id), source.value(info.id)) << info.name;
        }
        EXPECT_TRUE(target.flag(Setting::changePassword)) << "never read from the radio";
    }
}

TEST(DecodeRules, DtmfTextsOutsideTheTableAreSkipped) {
    EXPECT_EQ(HexToStr(DTMFToHex("12x3")), HexToStr(DTMFToHex("123")));
    EXPECT_EQ(HexToStr(DTMFToHex("abcd")), HexToStr(DTMFToHex("ABCD")));
    const std::string sixteen = "1234567890ABCD*#";
    EXPECT_EQ(HexToDTMF(DTMFToHex(sixteen)), sixteen.substr(0, 15));
}

TEST(DecodeRules, APasswordIsSixDecimalDigits) {
    EXPECT_EQ(HexToStr(encodePassword("12345")), "070300050108") << "short: the default";
    EXPECT_EQ(HexToStr(encodePassword("12345a")), "070300050108");
    Block block{};
    block.fill(0xFF);
    EXPECT_EQ(decodePassword(block), std::nullopt) << "an erased radio keeps the codeplug's";
    block = {0x01, 0x02, 0x03, 0x04, 0x05, 0x06};
    EXPECT_EQ(decodePassword(block), "123456");
}

class ChannelEncodingTest : public testing::Test {
protected:
    ChannelRecord channel() const {
        using F = ChannelField;
        ChannelRecord c;
        c[F::rxFrequency] = c[F::txFrequency] = "446.00625";
        c[F::rxTone] = c[F::txTone] = texts.offText();
        c[F::rxToneIndex] = c[F::txToneIndex] = "0";
        c[F::txPower] = texts.lowPowerText();
        c[F::bandwidth] = texts.narrowText();
        c[F::scanAdd] = c[F::dtmf] = c[F::pttId] = c[F::vox] = texts.onText();
        c[F::busyLock] = c[F::showAlias] = texts.onText();
        c[F::tailElimination] = texts.offText();
        c[F::voiceMode] = texts.scrambleText();
        return c;
    }
    UiTexts texts;
};

TEST_F(ChannelEncodingTest, EveryFieldSurvivesEncodingAndDecoding) {
    using F = ChannelField;
    ChannelRecord c = channel();
    c[F::rxTone] = "D754I";
    c[F::rxToneIndex] = "265";
    c[F::txTone] = "254.1";
    c[F::txToneIndex] = "51";
    EXPECT_EQ(decodeChannel(*encodeChannel(c, texts), texts), c);
    c[F::voiceMode] = texts.compandText();
    EXPECT_EQ(decodeChannel(*encodeChannel(c, texts), texts), c);
}

TEST_F(ChannelEncodingTest, TextsWithoutRadioEncodingStopTheChannel) {
    using F = ChannelField;
    const std::pair<F, const char*> cases[] = {
        {F::rxFrequency, "446.0062"},  {F::rxFrequency, "446.00610"}, {F::rxFrequency, "4A6.00625"},
        {F::rxFrequency, "1446.0062"}, {F::txFrequency, ""},          {F::txFrequency, "446,00625"},
        {F::rxTone, "70.0"},           {F::txTone, "D018N"},
    };
    for (const auto& [field, text] : cases) {
        SCOPED_TRACE(std::string(fieldName(field)) + " = '" + text + "'");
        ChannelRecord c = channel();
        c[field] = text;
        EXPECT_EQ(encodeChannel(c, texts), std::nullopt);
    }
}

TEST_F(ChannelEncodingTest, TonesNamingNoEntryReadAsOff) {
    for (const std::array<std::uint8_t, 2> bytes :
         {std::array<std::uint8_t, 2>{0x34, 0x82}, {0x00, 0x82}, {0x6C, 0xC4}, {0x02, 0x54}}) {
        SCOPED_TRACE(HexToStr(bytes));
        EXPECT_EQ(decodeTone(bytes, texts.offText()), (DecodedTone{texts.offText(), 0}));
    }
}

std::string aliasRoundTrip(std::string_view alias) {
    const AliasBytes bytes = encodeAlias(alias);
    return decodeAlias(std::span(bytes).first<6>());
}

TEST(AliasEncoding, KeepsTheFirstSixEncodableCharacters) {
    EXPECT_EQ(aliasRoundTrip("ABCDEFGH"), "ABCDEF");
    EXPECT_EQ(aliasRoundTrip("a-b+c_D"), "-+_D");
    EXPECT_EQ(aliasRoundTrip(" X Y "), "X Y");
}

TEST(FrameChecksum, OnlyACompleteReplyWithItsXorPasses) {
    EXPECT_TRUE(checksumOk("060006"));
    EXPECT_TRUE(checksumOk("060676656C64616E14"));
    for (const char* bad : {"060007", "", "06", "0600", "06000", "06G006"})
        EXPECT_FALSE(checksumOk(bad)) << bad;
    EXPECT_EQ(StrToHEX("0g"), std::nullopt);
    EXPECT_EQ(StrToHEX("abc"), std::nullopt);
    EXPECT_EQ(HexToStr(StrToHEX("0aFf").value()), "0AFF");
}

} // namespace
} // namespace ktr::link
