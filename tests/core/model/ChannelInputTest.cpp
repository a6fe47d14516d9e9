/*
 * Tests the character rules behind channel entry. A frequency takes digits, backspace and a single
 * point after at least three digits. The set of alias characters is checked against
 * link::encodeAlias and link::decodeAlias: a character passes exactly when encoding and decoding
 * give it back. isAliasChar applies to typed text, which is upper-cased first, while
 * alias_alphabet::isStorable and storedForm describe what the radio itself keeps; storedForm must
 * equal what a read returns.
 */
#include "core/model/ChannelInput.h"

#include "core/link/ChannelCodec.h"
#include "core/model/AliasAlphabet.h"

#include <gtest/gtest.h>

namespace ktr::channel_input {
namespace {

TEST(ChannelInput, FrequencyAcceptsDigitsBackspaceAndOneLatePoint) {
    struct Case {
        std::u32string text;
        char32_t ch;
        bool accepted;
    };
    // A point is accepted only after three or more digits and only once; letters, signs,
    // separators, control characters other than backspace, and non-ASCII digits are all refused.
    const Case cases[] = {
        {U"", U'4', true},     {U"400", U'9', true},   {U"40", U'\b', true},
        {U"", U'.', false},    {U"40", U'.', false},   {U"400", U'.', true},
        {U"4000", U'.', true}, {U"400.", U'.', false}, {U"400.5", U'.', false},
        {U"400", U'a', false}, {U"400", U'-', false},  {U"400", U',', false},
        {U"400", U' ', false}, {U"400", U'\r', false}, {U"400", U'\x663', false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(acceptsFrequencyChar(c.text, c.ch), c.accepted)
            << "text of " << c.text.size() << " chars, char " << static_cast<int>(c.ch);
}

// The editors admit what the radio's alias block can hold, lower-case letters upper-cased:
// every ASCII code, and a few beyond it, against what a write and a read give back.
TEST(ChannelInput, AliasSetIsWhatTheRadioStores) {
    for (char32_t ch = 0; ch < 0x80; ++ch) {
        // The character sits between two letters so that a lone space is not trimmed on reading;
        // the upper-casing lets lower-case letters pass.
        const std::string typed{'A', static_cast<char>(ch), 'B'};
        const std::string upper = upperCaseAlias(typed);
        const auto bytes = link::encodeAlias(upper);
        const bool givenBack =
            link::decodeAlias(std::span<const std::uint8_t, 6>(bytes.data(), 6)) == upper;
        EXPECT_EQ(isAliasChar(ch), givenBack) << static_cast<int>(ch);
    }
    for (char32_t ch : std::u32string_view(U"\x7f\x80\xe9\xff\x4e2d\x7ee7\x53f0\x1f600"))
        EXPECT_FALSE(isAliasChar(ch)) << static_cast<int>(ch);
    // '#' fails even though it is ASCII, while 'z' passes because it is upper-cased before being
    // stored.
    EXPECT_FALSE(isAliasChar(U'#'));
    EXPECT_TRUE(isAliasChar(U'z'));
}

TEST(ChannelInput, ValidAliasIsAtMostSixCharactersOfTheSet) {
    // An empty alias is valid; lower case passes because validity is judged after upper-casing.
    EXPECT_TRUE(isValidAlias(""));
    EXPECT_TRUE(isValidAlias("ch-1 *"));
    EXPECT_FALSE(isValidAlias("CH-1 #"));
    EXPECT_FALSE(isValidAlias("中文"));
    EXPECT_FALSE(isValidAlias("ABCDEFG"));
    EXPECT_FALSE(isValidAlias("A!"));
    EXPECT_FALSE(isValidAlias("A\tB"));
}

// Every ASCII code: storable exactly when a write and a read give it back (a lone space is
// trimmed on reading, so it is tried between two letters).
TEST(AliasAlphabet, StorableIsWhatTheRadioGivesBack) {
    for (char32_t ch = 0; ch < 0x80; ++ch) {
        // Unlike the editor test, nothing is upper-cased here, so storability is judged on the raw
        // character.
        const std::string text{'A', static_cast<char>(ch), 'B'};
        const auto bytes = link::encodeAlias(text);
        const bool givenBack =
            link::decodeAlias(std::span<const std::uint8_t, 6>(bytes.data(), 6)) == text;
        EXPECT_EQ(alias_alphabet::isStorable(ch), givenBack) << static_cast<int>(ch);
    }
    for (char32_t ch : std::u32string_view(U"\x80\xe9\x4e2d"))
        EXPECT_FALSE(alias_alphabet::isStorable(ch)) << static_cast<int>(ch);
}

TEST(AliasAlphabet, StoredFormIsWhatAReadGivesBack) {
    struct Case {
        std::string_view alias, stored;
    };
    // The stored form drops characters the radio cannot hold, trims surrounding spaces and keeps
    // at most 6 characters, truncating after the drop: "A#BCDEFGH" becomes "ABCDEF". "a#b" comes
    // out empty because neither lower-case letter is storable.
    const Case cases[] = {{"AB-1", "AB-1"},
                          {"a#b", ""},
                          {"A#B", "AB"},
                          {"中继台", ""},
                          {"K\xC3\xB6LN", "KLN"},
                          {" A B ", "A B"},
                          {"ABCDEFGH", "ABCDEF"},
                          {"A#BCDEFGH", "ABCDEF"},
                          {"", ""}};
    for (const Case& c : cases) {
        EXPECT_EQ(alias_alphabet::storedForm(c.alias), c.stored) << c.alias;
        // The same expectation is checked through an actual encode and decode, so storedForm and
        // the codec agree.
        const auto bytes = link::encodeAlias(c.alias);
        EXPECT_EQ(link::decodeAlias(std::span<const std::uint8_t, 6>(bytes.data(), 6)), c.stored)
            << c.alias;
    }
}

} // namespace
} // namespace ktr::channel_input
