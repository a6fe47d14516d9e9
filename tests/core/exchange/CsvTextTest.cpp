/*
 * Checks the CSV reader and writer (csv::parse and csv::formatRecord) and the byte decoding
 * (decode and encodingNamed). The parse cases feed whole texts and compare, for each record, the
 * line it starts on, its fields and its closed flag. Blank lines and # lines outside quotes give
 * no record, and a quote left open swallows the rest of the text. The writer is checked by round
 * trip: the line formatRecord gives must parse back to the same fields. The encoding tests cover
 * automatic detection, a chosen encoding and lookup by name.
 */
#include "core/exchange/CsvText.h"

#include "core/exchange/CsvEncoding.h"
#include "core/files/Cp936.h"

#include <gtest/gtest.h>

namespace ktr::csv {
namespace {

using Fields = std::vector<std::string>;

TEST(CsvText, ReadsRecordsWithTheLineEachStartsOn) {
    struct Case {
        std::string_view text;
        std::vector<std::pair<int, Fields>> records;
    };
    // Each case shows one rule. A missing final line end still ends the record, trailing commas
    // give empty fields, a CRLF inside quotes reads back as a single LF, and text after a closing
    // quote joins the field.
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
        // comment lines, but not a # inside a record or a quoted field
        {"# list\na,#b\n#c\r\n\"x\n#y\"\n", {{2, {"a", "#b"}}, {4, {"x\n#y"}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto records = parse(c.text);
        // ASSERT stops this case when the counts differ, so the loop below never indexes past the
        // end of either vector.
        ASSERT_EQ(records.size(), c.records.size());
        for (std::size_t i = 0; i < records.size(); ++i) {
            EXPECT_EQ(records[i].line, c.records[i].first);
            EXPECT_EQ(records[i].fields, c.records[i].second);
            // Every case here closes its quotes, so each record must be marked closed; only the
            // next test leaves one open.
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
    // Fields holding a comma, a quote, a line end or a leading space are quoted, with inner quotes
    // doubled. Empty, plain and non-ASCII fields are written bare, and the record ends with CRLF.
    EXPECT_EQ(line, "plain,\"a,b\",\"say \"\"hi\"\"\",\"two\nlines\",\" padded\",,中文\r\n");
    // Parsing the written line must give back the same seven fields, so writing and reading agree.
    const auto records = parse(line);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].fields, fields);
}

TEST(CsvEncoding, AutomaticIsUtf8WithOrWithoutAMarkElseCodePage936) {
    // decode gives an empty optional when the bytes fit no allowed encoding; a success is reduced
    // to its text and the encoding decode reports it used.
    const auto read = [](std::string_view bytes, Encoding encoding) {
        const auto decoded = decode(bytes, encoding);
        return decoded ? std::optional(std::pair(decoded->text, decoded->used)) : std::nullopt;
    };
    using P = std::pair<std::string, Encoding>;
    EXPECT_EQ(read("Name\n中继", Encoding::automatic), P("Name\n中继", Encoding::utf8));
    // The mark is dropped from the text and settles the choice as UTF-8.
    EXPECT_EQ(read("\xEF\xBB\xBFName", Encoding::automatic), P("Name", Encoding::utf8));
    // Bytes that are not valid UTF-8 but are valid code page 936 are decoded as that, and the
    // result reports it.
    EXPECT_EQ(read(cp936::fromUtf8("Name,中继台\n"), Encoding::automatic),
              P("Name,中继台\n", Encoding::cp936));
    // Once the mark is present there is no fallback, so bytes after it that are not UTF-8 fail the
    // whole decode.
    EXPECT_EQ(read("\xEF\xBB\xBF\xD6\xD0", Encoding::automatic), std::nullopt)
        << "a file marked as UTF-8 must be UTF-8";
    EXPECT_EQ(read("\x81\x20", Encoding::automatic), std::nullopt) << "neither UTF-8 nor GBK";
}

TEST(CsvEncoding, AChosenEncodingIsReadAsItIs) {
    // With a chosen encoding, decode tries only that one: the same bytes give different text under
    // 1252 and 936 and fail under UTF-8.
    const auto text = [](std::string_view bytes, Encoding encoding) {
        const auto decoded = decode(bytes, encoding);
        return decoded ? std::optional(decoded->text) : std::nullopt;
    };
    EXPECT_EQ(text("K\xF6ln \x80\x93\x94\x9F\xFF", Encoding::cp1252), "Köln €“”Ÿÿ");
    EXPECT_EQ(text("\x81\x8D\x8F\x90\x9D", Encoding::cp1252), "\u0081\u008D\u008F\u0090\u009D")
        << "unassigned bytes read as Windows reads them";
    // The mark is stripped even when another encoding is chosen.
    EXPECT_EQ(text("\xEF\xBB\xBFK\xF6ln", Encoding::cp1252), "Köln");
    EXPECT_EQ(text("K\xF6ln", Encoding::cp936), "K鰈n");
    EXPECT_EQ(text("K\xF6ln", Encoding::utf8), std::nullopt);
    EXPECT_EQ(text("中", Encoding::utf8), "中");
    EXPECT_EQ(text("\x81", Encoding::cp936), std::nullopt);

    // Several spellings map to one encoding; names encodingNamed does not know give an empty
    // optional rather than a default.
    const std::pair<std::string_view, std::optional<Encoding>> names[] = {
        {"auto", Encoding::automatic},
        {"UTF-8", Encoding::utf8},
        {"utf8", Encoding::utf8},
        {"gbk", Encoding::cp936},
        {"CP936", Encoding::cp936},
        {"windows-1252", Encoding::cp1252},
        {"cp1252", Encoding::cp1252},
        {"latin1", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [name, encoding] : names)
        EXPECT_EQ(encodingNamed(name), encoding) << name;
}

} // namespace
} // namespace ktr::csv
