/*
 * Checks the combined tone list: off at position 0, CTCSS at 1 to 51, normal DCS at 52 to 158 and
 * inverted DCS at 159 to 265, 266 entries in all. fromText parses a text into a ToneCode.
 * positionOf and codeAt convert between codes and positions, and entryText gives a position's
 * text. CAL_ctc, CAL_dcs and dcsDigits give the per-kind numbers. Every call that deals with the
 * off entry takes the current off text as an argument.
 */
#include "core/model/ToneTable.h"

#include <gtest/gtest.h>

namespace ktr {
namespace {

// The off text passed to every call, since the off entry reads in the current language.
constexpr std::string_view kOff = "禁用";

// number counts within its kind; position counts in the combined list.
struct ToneCase {
    std::string_view text;
    ToneKind kind;
    int number;
    int position;
};

class ToneEntries : public testing::TestWithParam<ToneCase> {};

// Each case is checked both ways: text to code to position, and position back to code and text.
TEST_P(ToneEntries, TextNumberAndPositionAgree) {
    const ToneCase c = GetParam();
    const auto code = tones::fromText(c.text, kOff);
    ASSERT_TRUE(code.has_value());
    EXPECT_EQ(*code, (ToneCode{c.kind, c.number}));
    EXPECT_EQ(tones::positionOf(*code), c.position);
    EXPECT_EQ(tones::codeAt(c.position), *code);
    EXPECT_EQ(tones::entryText(c.position, kOff), c.text);
}

// The cases sit on the edges of each block. For example D754N is normal DCS number 107 at position
// 52 + 107 - 1 = 158, and D017I starts the inverted block at 159.
INSTANTIATE_TEST_SUITE_P(, ToneEntries,
                         testing::Values(ToneCase{"禁用", ToneKind::Off, 0, 0},
                                         ToneCase{"63.0", ToneKind::Ctcss, 1, 1},
                                         ToneCase{"67.0", ToneKind::Ctcss, 2, 2},
                                         ToneCase{"100.0", ToneKind::Ctcss, 14, 14},
                                         ToneCase{"159.8", ToneKind::Ctcss, 28, 28},
                                         ToneCase{"162.2", ToneKind::Ctcss, 29, 29},
                                         ToneCase{"165.5", ToneKind::Ctcss, 30, 30},
                                         ToneCase{"167.9", ToneKind::Ctcss, 31, 31},
                                         ToneCase{"254.1", ToneKind::Ctcss, 51, 51},
                                         ToneCase{"D017N", ToneKind::DcsNormal, 1, 52},
                                         ToneCase{"D023N", ToneKind::DcsNormal, 2, 53},
                                         ToneCase{"D754N", ToneKind::DcsNormal, 107, 158},
                                         ToneCase{"D017I", ToneKind::DcsInverted, 1, 159},
                                         ToneCase{"D023I", ToneKind::DcsInverted, 2, 160},
                                         ToneCase{"D754I", ToneKind::DcsInverted, 107, 265}));

// Every position's text must be unique and parse back to the same position. If a text fails to
// parse, value() throws, which fails the test.
TEST(ToneTable, CombinedListHoldsEveryEntryOnceInOrder) {
    EXPECT_EQ(tones::kListSize, 266);
    std::set<std::string> seen;
    for (int position = 0; position < tones::kListSize; ++position) {
        const std::string text = tones::entryText(position, kOff);
        EXPECT_TRUE(seen.insert(text).second) << text;
        EXPECT_EQ(tones::positionOf(tones::fromText(text, kOff).value()), position) << text;
    }
}

// The DCS polarity does not change the number, so D023N and D023I both give 2. dcsDigits turns
// number 2 back into 23.
TEST(ToneTable, RadioNumbersFromText) {
    EXPECT_EQ(tones::CAL_ctc("100.0"), 14);
    EXPECT_EQ(tones::CAL_ctc("67.0"), 2);
    EXPECT_EQ(tones::CAL_dcs("D023N"), 2);
    EXPECT_EQ(tones::CAL_dcs("D023I"), 2);
    EXPECT_EQ(tones::dcsDigits(2), 23);
}

// Near misses have no code: tones between listed ones, too few or too many DCS digits, unlisted
// codes, a bare polarity letter, and out-of-range numbers.
TEST(ToneTable, TextsOutsideTheListsHaveNoNumber) {
    for (const std::string_view text : {"70.0", "67.5", "D018N", "D018I", "D08N", "D0230N", "D999N",
                                        "abc", "N", "I", ".0", "1000.0"})
        EXPECT_EQ(tones::fromText(text, kOff), std::nullopt) << text;
    EXPECT_EQ(tones::CAL_ctc("70.0"), std::nullopt);
    EXPECT_EQ(tones::CAL_dcs("D018N"), std::nullopt);
}

// An empty or blank text, the current off text and "OFF" all parse as off. Spaces around a tone
// are ignored.
TEST(ToneTable, OffEmptyAndSpacesAreRecognised) {
    EXPECT_EQ(tones::fromText("", kOff), ToneCode{});
    EXPECT_EQ(tones::fromText("  ", kOff), ToneCode{});
    EXPECT_EQ(tones::fromText("OFF", "OFF"), ToneCode{});
    // A channel opened from a file saved in another language may still say "OFF".
    EXPECT_EQ(tones::fromText("OFF", kOff), ToneCode{});
    EXPECT_EQ(tones::fromText(" 67.0 ", kOff), (ToneCode{ToneKind::Ctcss, 2}));
    EXPECT_EQ(tones::entryText(0, "OFF"), "OFF");
}

// codeAt gives the off code for any position outside 0 to 265 instead of failing.
TEST(ToneTable, CodesOutsideTheTablesHaveNoPosition) {
    EXPECT_EQ(tones::positionOf({ToneKind::Ctcss, 0}), std::nullopt);
    EXPECT_EQ(tones::positionOf({ToneKind::Ctcss, 52}), std::nullopt);
    EXPECT_EQ(tones::positionOf({ToneKind::DcsNormal, 108}), std::nullopt);
    EXPECT_EQ(tones::positionOf({ToneKind::DcsInverted, 0}), std::nullopt);
    EXPECT_EQ(tones::codeAt(266), ToneCode{});
    EXPECT_EQ(tones::codeAt(-1), ToneCode{});
}

} // namespace
} // namespace ktr
