// How the encodings treat values that the worked bytes do not cover: values outside a
// setting's options, texts with no radio encoding, and full round trips of every field.
#include "core/link/ChannelCodec.h"
#include "core/link/DtmfCodec.h"
#include "core/link/Frame.h"
#include "core/link/PasswordCodec.h"
#include "core/link/SettingsCodec.h"
#include "core/model/Codeplug.h"
#include "core/model/ToneTable.h"

#include <gtest/gtest.h>
#include <optional>

namespace ktr::link {
namespace {

using Block = std::array<std::uint8_t, 16>;

// Base blocks in which each test case changes one byte. The keys block uses only the bytes
// encodeKeyBlock writes.
constexpr Block kNewSettingsBlock{0xFF, 0x80, 0x02, 0x02, 0xFF, 0x04, 0x03, 0x00,
                                  0xF9, 0xFF, 0xFF, 0x03, 0x02, 0xEE, 0xF0, 0xF0};
constexpr Block kNewKeyBlock{0xFF, 0xF1, 0x42, 0x01, 0x0A, 0x0A, 0x00, 0x28,
                             0x00, 0xF1, 0x14, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};

// This is the int assigned to s, or nullopt when the decoder left s out. A left-out setting keeps
// its value when the assignments are applied.
std::optional<int> decodedValue(const SettingAssignments& all, Setting s) {
    for (const SettingAssignment& a : all)
        if (a.setting == s)
            return std::get<int>(a.value);
    return std::nullopt;
}

// One changed byte: which block, which byte index (0-15), the new byte, and what the decoder
// should give for the setting.
struct OddByte {
    const char* what;
    bool keyBlock;
    int byte;
    std::uint8_t value;
    Setting setting;
    std::optional<int> expected; // nullopt: left out, the setting keeps its value
};

// Worked cases: 0xA5 for auto power-off gives 5, its low nibble. 0xF6 for PTT ID mode gives 6 & 3
// = 2. Key byte 0xF9 gives P2 the value 9 mod 8 = 1 from its low nibble, and 0x71 gives P1 the
// value 7 from the high nibble. A VOX level nibble of 8 decodes as 7, one below the level.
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
        // Each case starts from a fresh copy, so only one byte differs from the base block.
        Block block = c.keyBlock ? kNewKeyBlock : kNewSettingsBlock;
        block[static_cast<std::size_t>(c.byte)] = c.value;
        const auto decoded = c.keyBlock ? decodeKeyBlock(block) : decodeSettingsBlock(block);
        EXPECT_EQ(decodedValue(decoded, c.setting), c.expected);
    }
}

// Sets every choice, flag and number of the two blocks to one end of its range.
void setAll(RadioSettings& s, bool maxima) {
    // Text settings and changePassword take no part in the blocks' numbers.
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
        // Bytes that encodeKeyBlock does not write stay 0xFF, as in an erased block.
        Block keys{};
        keys.fill(0xFF);
        const auto written = encodeKeyBlock(source);
        std::copy(written.begin(), written.end(), keys.begin());

        RadioSettings target;
        // changePassword is set before decoding and has to stay set, which shows that neither
        // decoder assigns it.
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
    // A character outside the DTMF table is dropped, not encoded. Lower-case letters encode as the
    // upper-case ones.
    EXPECT_EQ(bytesToHex(encodeDtmfCode("12x3")), bytesToHex(encodeDtmfCode("123")));
    EXPECT_EQ(bytesToHex(encodeDtmfCode("abcd")), bytesToHex(encodeDtmfCode("ABCD")));
    const std::string sixteen = "1234567890ABCD*#";
    // Sixteen symbols go in and only the first fifteen come back.
    EXPECT_EQ(decodeDtmfCode(encodeDtmfCode(sixteen)), sixteen.substr(0, 15));
}

TEST(DecodeRules, APasswordIsSixDecimalDigits) {
    // Fewer than six characters, or any character that is not a digit, gives the same bytes: the
    // default password.
    EXPECT_EQ(bytesToHex(encodePassword("12345")), "070300050108") << "short: the default";
    EXPECT_EQ(bytesToHex(encodePassword("12345a")), "070300050108");
    Block block{};
    block.fill(0xFF);
    // An all-0xFF block gives nullopt, so the codeplug keeps its own password.
    EXPECT_EQ(decodePassword(block), std::nullopt) << "an erased radio keeps the codeplug's";
    // One decimal digit per byte: bytes 1 to 6 read as "123456".
    block = {0x01, 0x02, 0x03, 0x04, 0x05, 0x06};
    EXPECT_EQ(decodePassword(block), "123456");
}

class ChannelEncoding : public testing::Test {
protected:
    // A valid record in the built-in texts. Each test changes one field of it.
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

// The texts a field of the channel-field table can hold. A frequency stands for the four
// endings the record can hold at both ends of the radio's range.
std::vector<std::string> allowedTexts(const ChannelFieldInfo& info, const UiTexts& texts) {
    std::vector<std::string> result;
    switch (info.kind) {
    case ChannelFieldKind::Frequency:
        // Five frequencies spread over the radio's whole range, ending in each of the four endings
        // a record can hold.
        result = {"100.00000", "400.00625", "438.01250", "469.99375", "999.99500"};
        break;
    case ChannelFieldKind::Tone:
        // Every entry of the tone list, with entry 0 shown as the current off text.
        for (int i = 0; i < tones::kListSize; ++i)
            result.push_back(tones::entryText(i, texts.offText()));
        break;
    case ChannelFieldKind::Choice:
        for (const ValueText v : info.values)
            result.push_back(texts.value(v));
        break;
    case ChannelFieldKind::ToneIndex: // set with its tone
    case ChannelFieldKind::Text:      // the alias has its own block
        break;
    }
    return result;
}

TEST_F(ChannelEncoding, EveryFieldOfTheTableSurvivesTheRecordWithEveryValue) {
    for (const ChannelFieldInfo& info : allChannelFields()) {
        for (const std::string& text : allowedTexts(info, texts)) {
            SCOPED_TRACE(std::string(info.name) + " = '" + text + "'");
            ChannelRecord c = channel();
            c[info.id] = text;
            // A tone needs its partner index field set to the tone's place in the list. Otherwise
            // the decoded record, which holds both, would not match.
            if (info.kind == ChannelFieldKind::Tone)
                c[*info.partner] =
                    std::to_string(*tones::positionOf(*tones::fromText(text, texts.offText())));
            const auto bytes = encodeChannel(c, texts);
            ASSERT_TRUE(bytes.has_value());
            // Decoding the encoded bytes must give back the same record, field for field.
            EXPECT_EQ(decodeChannel(*bytes, texts), c);
        }
    }
}

TEST_F(ChannelEncoding, AValueTextOfAnyLanguageEncodesAsItsValue) {
    for (const ChannelFieldInfo& info : allChannelFields()) {
        for (const ValueText v : info.values) {
            ChannelRecord current = channel();
            current[info.id] = texts.value(v);
            // Every form UiTexts recognises for the value v must encode to the same bytes as the
            // current language's text for v.
            for (const std::string_view form : UiTexts::recognisedForms(v)) {
                SCOPED_TRACE(std::string(info.name) + " = '" + std::string(form) + "'");
                ChannelRecord c = channel();
                c[info.id] = form;
                EXPECT_EQ(encodeChannel(c, texts), encodeChannel(current, texts));
            }
        }
    }
    // A new channel saved under English, written under Chinese.
    ChannelRecord english;
    // The seventeen fields in English texts are recognised and encoded while the UiTexts is in
    // Chinese.
    english.fields = {"435.12500", "OFF", "435.12500", "OFF", "High", "Wide", "ON",  "OFF", "OFF",
                      "",          "ON",  "OFF",       "OFF", "0",    "0",    "OFF", "OFF"};
    EXPECT_EQ(bytesToHex(*encodeChannel(english, texts)), "4351250043512500FF00FF00FFFFFF70");
}

TEST_F(ChannelEncoding, EveryBitFieldCodeReadsAsAValue) {
    for (const ChannelFieldInfo& info : allChannelFields()) {
        const RecordSlot& slot = info.record;
        if (slot.width == 0)
            continue;
        for (int code = 0; code < (1 << slot.width); ++code) {
            SCOPED_TRACE(std::string(info.name) + " code " + std::to_string(code));
            // Flag bits live in record bytes 14 and 15, so slot.byte - 14 picks the byte. A slot
            // of width 2 at bit b tries codes 0 to 3 shifted left by b.
            std::array<std::uint8_t, 2> flags{};
            flags[static_cast<std::size_t>(slot.byte - 14)] =
                static_cast<std::uint8_t>(code << slot.bit);
            ChannelRecord c;
            decodeFlags(flags, c, texts);
            // Every code, including codes no value encodes to, must decode to a text recognised as
            // one of the field's values.
            EXPECT_TRUE(texts.recognise(c[info.id], info.values).has_value());
        }
    }
}

TEST_F(ChannelEncoding, TextsWithoutRadioEncodingStopTheChannel) {
    using F = ChannelField;
    // Each text has no radio encoding: too few decimals, an ending the record cannot hold, a
    // letter, a five-digit part before the point, an empty text, a comma, and two tones missing
    // from the list. One of them makes the whole channel fail to encode.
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

TEST_F(ChannelEncoding, TonesNamingNoEntryReadAsOff) {
    for (const std::array<std::uint8_t, 2> bytes :
         {std::array<std::uint8_t, 2>{0x34, 0x82}, {0x00, 0x82}, {0x6C, 0xC4}, {0x02, 0x54}}) {
        SCOPED_TRACE(bytesToHex(bytes));
        // Bytes that name no tone entry decode as the off text with index 0, so no error is
        // raised.
        EXPECT_EQ(decodeTone(bytes, texts.offText()), (DecodedTone{texts.offText(), 0}));
    }
}

std::string aliasRoundTrip(std::string_view alias) {
    const AliasBytes bytes = encodeAlias(alias);
    // Only the first six bytes of the encoded alias take part in decoding.
    return decodeAlias(std::span(bytes).first<6>());
}

TEST(AliasEncoding, KeepsTheFirstSixEncodableCharacters) {
    EXPECT_EQ(aliasRoundTrip("ABCDEFGH"), "ABCDEF");
    // Lower-case letters are dropped while '-', '+' and '_' are kept.
    EXPECT_EQ(aliasRoundTrip("a-b+c_D"), "-+_D");
    // Spaces at the ends are trimmed, and the space inside is kept.
    EXPECT_EQ(aliasRoundTrip(" X Y "), "X Y");
}

TEST(FrameChecksum, OnlyACompleteReplyWithItsXorPasses) {
    // The last byte must be the XOR of the ones before it: 0x06 ^ 0x00 = 0x06.
    EXPECT_TRUE(checksumOk("060006"));
    EXPECT_TRUE(checksumOk("060676656C64616E14"));
    // A wrong XOR, a text too short to hold a byte and its checksum, an odd number of digits, and
    // a character that is not hex must all fail.
    for (const char* bad : {"060007", "", "06", "0600", "06000", "06G006"})
        EXPECT_FALSE(checksumOk(bad)) << bad;
    // Non-hex characters and odd lengths give nullopt. Lower-case hex is read, and bytesToHex
    // writes upper case.
    EXPECT_EQ(hexToBytes("0g"), std::nullopt);
    EXPECT_EQ(hexToBytes("abc"), std::nullopt);
    EXPECT_EQ(bytesToHex(hexToBytes("0aFf").value()), "0AFF");
}

} // namespace
} // namespace ktr::link
