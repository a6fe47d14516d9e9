/*
 * Checks how typed frequencies become stored ones. parseFrequency reads plain decimal MHz as a
 * double, and readFrequencyDigits reads exact hertz. normaliseFrequencyUnits turns MHz into
 * integer units of 10 Hz, raising values below 550 MHz onto a 5 kHz or 6.25 kHz raster and
 * clamping to a band only when asked. frequencyText prints units back as MHz text, and
 * normaliseTypedFrequency joins these steps for typed text, reporting any clamp or problem.
 * Several tests hold entry against the link's channel encoder, so that entry accepts exactly what
 * encodeFrequency can write.
 */
#include "core/model/Frequency.h"

#include "core/link/ChannelCodec.h"
#include "core/model/ChannelTable.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace ktr {
namespace {

struct NormaliseCase {
    std::string_view typed;
    std::string_view expected;
};

class NormalisationExamples : public testing::TestWithParam<NormaliseCase> {};

// Range "400-470MHz".
TEST_P(NormalisationExamples, GivesTheRasterText) {
    const auto [typed, expected] = GetParam();
    const auto mhz = parseFrequency(typed);
    ASSERT_TRUE(mhz.has_value()) << typed;
    EXPECT_EQ(frequencyText(normaliseFrequencyUnits(*mhz, 400, 470, true)), expected) << typed;
}

// Worked cases: 400.003 gives 40000300, which is raised in 5-unit steps to 40000500, the first
// multiple of 500. 400.006 gives 40000600, which reaches the 625 multiple 40000625 before the next
// 500 multiple. 350 and 480 are clamped to the band edges.
INSTANTIATE_TEST_SUITE_P(
    , NormalisationExamples,
    testing::Values(NormaliseCase{"400", "400.00000"}, NormaliseCase{"400.0125", "400.01250"},
                    NormaliseCase{"400.003", "400.00500"}, NormaliseCase{"400.006", "400.00625"},
                    NormaliseCase{"400.0051", "400.00625"}, NormaliseCase{"400.0126", "400.01500"},
                    NormaliseCase{"400.0001", "400.00000"}, NormaliseCase{"400.0188", "400.01875"},
                    NormaliseCase{"350", "400.00000"}, NormaliseCase{"480", "470.00000"},
                    NormaliseCase{"400.00625", "400.00625"},
                    NormaliseCase{"438.12525", "438.13000"}, NormaliseCase{"469.99", "469.99000"},
                    NormaliseCase{"0400.5", "400.50000"}, NormaliseCase{"435.", "435.00000"}));

TEST(FrequencyDigits, ReadsWholeHertzWithoutBinaryRounding) {
    struct Case {
        std::string_view text;
        long long hertz;
        bool exact;
    };
    // Hertz come from the digits, not from a double. Past six decimals the digits are dropped and
    // exact becomes false, while a trailing zero in the seventh place stays exact.
    const Case cases[] = {{"851.775", 851'775'000, true},
                          {"860.7375", 860'737'500, true},
                          {"154.4525", 154'452'500, true},
                          {"438.12525", 438'125'250, true},
                          {"435.", 435'000'000, true},
                          {"0400.5", 400'500'000, true},
                          {"438.1234567", 438'123'456, false},
                          {"438.1234560", 438'123'456, true},
                          {"1000000000000", 1'000'000'000'000'000'000, true}};
    for (const Case& c : cases) {
        const auto digits = readFrequencyDigits(c.text);
        ASSERT_TRUE(digits.has_value()) << c.text;
        EXPECT_EQ(digits->hertz, c.hertz) << c.text;
        EXPECT_EQ(digits->exact, c.exact) << c.text;
    }
    // Refused: empty text, a lone dot, two dots, a sign, spaces, an exponent, a fraction on the
    // largest accepted whole value, and the twenty-digit value.
    for (std::string_view refused :
         {"", ".", "4.3.5", "-435", "435 ", "1e3", "1000000000000.1", "99999999999999999999"})
        EXPECT_FALSE(readFrequencyDigits(refused).has_value()) << refused;
}

TEST(Normalisation, TruncatesTheExtendedProduct) {
    // The double nearest 400.0125 lies just below it: the 100 Hz step is lost before the
    // raster raises it again.
    EXPECT_EQ(normaliseFrequencyUnits(400.0125, 0, 0, false), 40001250);
    // Same loss for 400.0001: the product truncates to 4000000, so 40000000 is already on the
    // raster and stays.
    EXPECT_EQ(normaliseFrequencyUnits(400.0001, 0, 0, false), 40000000);
    // 400.0188 truncates to 4000187, and 40001870 is raised by 5 to 40001875, a multiple of 625.
    EXPECT_EQ(normaliseFrequencyUnits(400.0188, 0, 0, false), 40001875);
}

// Where long double is the x87 extended type, the integer computation must agree with it on
// every typed frequency with up to four decimals (and on a sample with five).
TEST(Normalisation, MatchesTheExtendedProductWhereAvailable) {
    if (std::numeric_limits<long double>::digits != 64)
        GTEST_SKIP() << "long double is not the 64-bit-significand extended type here";
    const auto extended = [](double mhz) {
        // Reference: truncate the long double product at whole 100 Hz and scale to 10 Hz units.
        // Then, below 55000000 (550 MHz), add 5 units until the value is a multiple of 500 or 625.
        long long units =
            static_cast<long long>(std::trunc(static_cast<long double>(mhz) * 10000)) * 10;
        while (units < 55'000'000 && units % 500 != 0 && units % 625 != 0)
            units += 5;
        return units;
    };
    // Every 37th ten-thousandth from 0 to 1000 MHz, zero-padded: 4000037 gives "400" + "." +
    // "10037" without its first digit, so "400.0037".
    for (int tenThousandths = 0; tenThousandths <= 10'000'000; tenThousandths += 37) {
        const std::string text = std::to_string(tenThousandths / 10000) + "." +
                                 std::to_string(tenThousandths % 10000 + 10000).substr(1);
        const double mhz = parseFrequency(text).value();
        ASSERT_EQ(normaliseFrequencyUnits(mhz, 0, 0, false), extended(mhz)) << text;
    }
    for (int hundredThousandths = 40'000'000; hundredThousandths <= 47'000'000;
         hundredThousandths += 97) {
        // Five-decimal values from 400 to 470 MHz, built by division rather than by parsing.
        const double mhz = hundredThousandths / 100000.0;
        ASSERT_EQ(normaliseFrequencyUnits(mhz, 0, 0, false), extended(mhz)) << mhz;
    }
}

TEST(Normalisation, LeavesFrequenciesFrom550MHzOffTheRaster) {
    // 549.9999 gives 54999990, which rises in steps of 5 to 55000000, where the raster loop stops.
    // 550.0013 keeps its 10 Hz digits.
    EXPECT_EQ(normaliseFrequencyUnits(549.9999, 0, 0, false), 55000000);
    EXPECT_EQ(normaliseFrequencyUnits(550.0013, 0, 0, false), 55000130);
    EXPECT_EQ(frequencyText(55000130), "550.00130");
}

TEST(Normalisation, ClampsOnlyWhenAskedTo) {
    EXPECT_EQ(normaliseFrequencyUnits(350, 400, 470, false), 35000000);
    // Without clamping, 350 stays as it is, and 0 is already a multiple of 500.
    EXPECT_EQ(normaliseFrequencyUnits(0, 400, 470, false), 0);
}

// "851.775" and the like: MHz with up to five decimals, as typed.
std::string typedText(long long units) {
    std::string text = frequencyText(units);
    // Trailing zeros are cut, so "851.77500" becomes "851.775". A whole MHz keeps its dot
    // ("850."), which the parsers accept.
    text.erase(text.find_last_not_of('0') + 1);
    return text;
}

// From 550 MHz on, every 250 Hz step passes exactly as typed and round-trips through the
// channel encoder; every 10 Hz value between two steps is refused, as the encoder refuses it.
TEST(TypedFrequency, Above550MHzEveryExactStepPassesAndNothingBetween) {
    // 850 to 870 MHz in 25-unit steps: each value must pass entry unchanged and survive
    // encodeFrequency followed by decodeFrequency.
    for (long long units = 85'000'000; units <= 87'000'000; units += 25) {
        const std::string text = typedText(units);
        const auto typed = normaliseTypedFrequency(text, std::nullopt);
        ASSERT_TRUE(typed && !typed->problem) << text;
        ASSERT_EQ(typed->units, units) << text;
        const auto bytes = link::encodeFrequency(frequencyText(units));
        ASSERT_TRUE(bytes) << text;
        ASSERT_EQ(link::decodeFrequency(*bytes), frequencyText(units)) << text;
    }
    // Every unit from 851 to 852 MHz: entry and encoder agree, accepting only multiples of 25.
    for (long long units = 85'100'000; units < 85'200'000; ++units) {
        const auto typed = normaliseTypedFrequency(typedText(units), std::nullopt);
        ASSERT_TRUE(typed);
        const bool onStep = units % 25 == 0;
        ASSERT_EQ(!typed->problem, onStep) << typedText(units);
        ASSERT_EQ(link::encodeFrequency(frequencyText(units)).has_value(), onStep);
    }
    struct Case {
        std::string_view text;
        std::optional<FrequencyProblem> problem;
    };
    // 999.99975 is the highest accepted value. From 1000 MHz on the problem is outsideCoverage,
    // even for a value off the step.
    const Case cases[] = {{"851.7750000", std::nullopt},
                          {"851.7750001", FrequencyProblem::offStep},
                          {"851.775001", FrequencyProblem::offStep},
                          {"550", std::nullopt},
                          {"999.99975", std::nullopt},
                          {"999.9999751", FrequencyProblem::offStep},
                          {"1000", FrequencyProblem::outsideCoverage},
                          {"1000.0000001", FrequencyProblem::outsideCoverage}};
    for (const Case& c : cases)
        EXPECT_EQ(normaliseTypedFrequency(c.text, std::nullopt)->problem, c.problem) << c.text;
}

// Below 550 MHz a typed text normalises exactly as before, the binary reading included
// (400.0001 gives 400.00000, not the 400.00500 a decimal reading would give).
TEST(TypedFrequency, Below550MHzNothingChanges) {
    const BandRange band{400, 470};
    // From 100.0000 up to 549.9963 MHz, typed text must match the double path exactly, both
    // unclamped and clamped to 400-470.
    for (long long tenThousandths = 1'000'000; tenThousandths < 5'500'000; tenThousandths += 37) {
        const std::string text = std::to_string(tenThousandths / 10000) + "." +
                                 std::to_string(tenThousandths % 10000 + 10000).substr(1);
        const double mhz = parseFrequency(text).value();
        ASSERT_EQ(normaliseTypedFrequency(text, std::nullopt)->units,
                  normaliseFrequencyUnits(mhz, 0, 0, false))
            << text;
        ASSERT_EQ(normaliseTypedFrequency(text, band)->units,
                  normaliseFrequencyUnits(mhz, 400, 470, true))
            << text;
    }
    EXPECT_EQ(normaliseTypedFrequency("400.0001", band)->units, 40'000'000);
    EXPECT_EQ(normaliseTypedFrequency("400.00625", band)->units, 40'000'625);
}

TEST(TypedFrequency, SaysWhichEdgeItWasClampedTo) {
    // In 800-870 MHz, 870.00001 is lowered and 435 is raised to 800. 851.77525 passes exactly
    // because it lies above 550 MHz.
    const BandRange band{800, 870};
    const struct {
        std::string_view text;
        long long units;
        FrequencyClamp clamp;
    } cases[] = {{"880", 87'000'000, FrequencyClamp::loweredToHigh},
                 {"870.00001", 87'000'000, FrequencyClamp::loweredToHigh},
                 {"870", 87'000'000, FrequencyClamp::none},
                 {"435", 80'000'000, FrequencyClamp::raisedToLow},
                 {"851.77525", 85'177'525, FrequencyClamp::none}};
    for (const auto& c : cases) {
        const auto typed = normaliseTypedFrequency(c.text, band);
        ASSERT_TRUE(typed) << c.text;
        EXPECT_EQ(typed->units, c.units) << c.text;
        EXPECT_EQ(typed->clamp, c.clamp) << c.text;
        EXPECT_FALSE(typed->problem) << c.text;
    }
    // Text that does not parse gives an empty result, not a problem.
    EXPECT_FALSE(normaliseTypedFrequency("8x0", band));
}

TEST(FrequencyText, PadsToNineCharactersWithAtMostSixZeros) {
    // Shorter whole parts get more decimals, up to nine characters but never more than six
    // decimals (5.000000). At 1000 MHz zeros are cut to nine characters, while nonzero digits
    // stay.
    EXPECT_EQ(frequencyText(40000000), "400.00000");
    EXPECT_EQ(frequencyText(40000625), "400.00625");
    EXPECT_EQ(frequencyText(43812500), "438.12500");
    EXPECT_EQ(frequencyText(5000000), "50.000000");
    EXPECT_EQ(frequencyText(500000), "5.000000");
    EXPECT_EQ(frequencyText(100000000), "1000.0000");
    EXPECT_EQ(frequencyText(100012345), "1000.12345");
}

// What entry refuses is exactly what the channel encoder cannot write.
TEST(FrequencyProblem, AgreesWithTheRadioEncoding) {
    for (const long long units :
         {0LL, 5000000LL, 9999975LL, 10000000LL, 10000025LL, 10000010LL, 44012500LL, 55000010LL,
          60000025LL, 60000040LL, 99999975LL, 99999990LL, 99999999LL, 100000000LL, 123456789LL})
        EXPECT_EQ(frequencyProblem(units).has_value(),
                  !link::encodeFrequency(frequencyText(units)).has_value())
            << frequencyText(units);
    EXPECT_EQ(frequencyProblem(9999975), FrequencyProblem::outsideCoverage);
    EXPECT_EQ(frequencyProblem(99999990), FrequencyProblem::offStep);
}

TEST(ParseFrequency, AcceptsOnlyPlainDecimals) {
    EXPECT_EQ(parseFrequency("400.0125"), 400.0125);
    EXPECT_EQ(parseFrequency(".5"), 0.5);
    for (const std::string_view text :
         {"", ".", "-400", "+400", "4e2", " 400", "400 ", "400,5", "400.1.2", "abc", "0x10", "inf",
          "nan", "99999999999999999999"})
        EXPECT_EQ(parseFrequency(text), std::nullopt) << text;
}

} // namespace
} // namespace ktr
