/*
 * Checks the cp936 conversions: fromUtf8 turns UTF-8 into code page 936 bytes, toUtf8 turns them
 * back, and each throws cp936::EncodingError on text it cannot map. truncate cuts code page 936
 * bytes to a byte limit.
 */
#include "core/files/Cp936.h"

#include "TestFiles.h"

#include <gtest/gtest.h>

namespace ktr {
namespace {

TEST(Cp936, ConvertsBuiltInTextsBothWays) {
    const std::string gbk = "3\xB7\xD6\xD6\xD3"; // "3分钟"
    EXPECT_EQ(cp936::fromUtf8("3分钟"), gbk);
    EXPECT_EQ(cp936::toUtf8(gbk), "3分钟");
    EXPECT_EQ(cp936::toUtf8(cp936::fromUtf8("啟用 寬帶 OFF")), "啟用 寬帶 OFF");
    EXPECT_EQ(cp936::fromUtf8(""), "");
}

// Errors are checked on both sides: a character outside code page 936, a cut UTF-8 sequence, a
// lead byte at the end and a pair toUtf8 cannot map. The message quotes the original UTF-8 text.
TEST(Cp936, RefusesWhatItCannotConvert) {
    EXPECT_THROW(cp936::fromUtf8("A\xF0\x9F\x98\x80"), cp936::EncodingError); // an emoji
    EXPECT_THROW(cp936::fromUtf8("\xC3"), cp936::EncodingError);              // cut UTF-8
    EXPECT_THROW(cp936::toUtf8("\xB7"), cp936::EncodingError); // lead byte without trail
    EXPECT_THROW(cp936::toUtf8("\xFF\xFF"), cp936::EncodingError);
    EXPECT_EQ(test::messageOf<cp936::EncodingError>([] { cp936::fromUtf8("x\xF0\x9F\x98\x80"); }),
              "The text 'x\xF0\x9F\x98\x80' cannot be written in code page 936");
}

// 10000 ASCII bytes and 6000 Chinese characters round-trip, so the output grows with its input.
TEST(Cp936, LongTextsGrowTheOutput) {
    const std::string utf8(10000, 'A');
    std::string chinese;
    for (int i = 0; i < 3000; ++i)
        chinese += "禁用";
    EXPECT_EQ(cp936::toUtf8(cp936::fromUtf8(utf8)), utf8);
    EXPECT_EQ(cp936::toUtf8(cp936::fromUtf8(chinese)), chinese);
}

TEST(Cp936, TruncateNeverSplitsADoubleByteCharacter) {
    const std::string gbk = "ab\xB7\xD6"; // "ab分"
    EXPECT_EQ(cp936::truncate(gbk, 10), gbk);
    EXPECT_EQ(cp936::truncate(gbk, 4), gbk);
    // A limit of 3 would end inside the two-byte character, so truncate stops before it at 2
    // bytes.
    EXPECT_EQ(cp936::truncate(gbk, 3), "ab");
    EXPECT_EQ(cp936::truncate(gbk, 2), "ab");
}

} // namespace
} // namespace ktr
