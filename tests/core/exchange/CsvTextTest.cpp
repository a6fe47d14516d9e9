#include "exchange/CsvText.h"

#include "files/Cp936.h"

#include <gtest/gtest.h>

namespace ktr::csv {
namespace {

using Fields = std::vector<std::string>;

TEST(CsvText, ReadsRecordsWithTheLineEachStartsOn) {
    struct Case {
        std::string_view text;
        std::vector<std::pair<int, Fields>> records;
    };
    const Case cases[] = {
        {"a,b\r\n1,2\r\n", {{1, {"a", "b"}}, {2, {"1", "2"}}}},
        {"a,b\n1,2", {{1, {"a", "b"}}, {2, {"1", "2"}}}},
        {"a,b\r1,2\r", {{1, {"a", "b"}}, {2, {"1", "2"}}}},
        {"a\n\n\r\nb\n", {{1, {"a"}}, {4, {"b"}}}},
        {"a,,\n", {{1, {"a", "", ""}}}},
        // quoted fields: commas, doubled quotes, line ends inside, text after the quote
        {"\"x, y\",\"say \"\"hi\"\"\"\n2\n", {{1, {"x, y", "say \"hi\""}}, {2, {"2"}}}},
        {"\"two\r\nlines\",b\nc\n", {{1, {"two\nlines", "b"}}, {3, {"c"}}}},
        {"\"q\"x,mid\"dle\n", {{1, {"qx", "mid\"dle"}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto records = parse(c.text);
        ASSERT_EQ(records.size(), c.records.size());
        for (std::size_t i = 0; i < records.size(); ++i) {
            EXPECT_EQ(records[i].line, c.records[i].first);
            EXPECT_EQ(records[i].fields, c.records[i].second);
            EXPECT_TRUE(records[i].closed);
        }
    }
}

TEST(CsvText, AQuoteLeftOpenTakesTheRestOfTheTextAndIsMarked) {
    const auto records = parse("a\n\"open,\nb\n");
    ASSERT_EQ(records.size(), 2u);
    EXPECT_TRUE(records[0].closed);
    EXPECT_FALSE(records[1].closed);
    EXPECT_EQ(records[1].line, 2);
    EXPECT_EQ(records[1].fields, Fields{"open,\nb\n"});
}

TEST(CsvText, WritesWhatItReadsBack) {
    const Fields fields = {"plain", "a,b", "say \"hi\"", "two\nlines", " padded", "", "中文"};
    const std::string line = formatRecord(fields);
    EXPECT_EQ(line, "plain,\"a,b\",\"say \"\"hi\"\"\",\"two\nlines\",\" padded\",,中文\r\n");
    const auto records = parse(line);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].fields, fields);
}

TEST(CsvText, DecodesUtf8WithOrWithoutAMarkElseCodePage936) {
    EXPECT_EQ(toUtf8("Name\n中继"), "Name\n中继");
    EXPECT_EQ(toUtf8("\xEF\xBB\xBFName"), "Name");
    EXPECT_EQ(toUtf8(cp936::fromUtf8("Name,中继台\n")), "Name,中继台\n");
    EXPECT_EQ(toUtf8("\xEF\xBB\xBF\xD6\xD0"), std::nullopt)
        << "a file marked as UTF-8 must be UTF-8";
    EXPECT_EQ(toUtf8("\x81\x20"), std::nullopt) << "neither UTF-8 nor GBK";
}

} // namespace
} // namespace ktr::csv
