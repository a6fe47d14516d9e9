#include "exchange/CsvImport.h"

#include "exchange/ImportReport.h"
#include "files/Cp936.h"
#include "i18n/LanguagePack.h"
#include "i18n/PackTexts.h"
#include "model/Codeplug.h"

#include <gtest/gtest.h>

namespace ktr::exchange {
namespace {

using F = ChannelField;

constexpr std::string_view kHeader = "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,"
                                     "cToneFreq,DtcsCode,DtcsPolarity,RxDtcsCode,CrossMode,"
                                     "Mode,TStep,Skip,Power,Comment\n";

class CsvImport : public ::testing::Test {
protected:
    CsvImport() { plug.settings.selectOrAddBand(BandField::band1Rx, "400-470MHz"); }

    ImportPlan plan(std::string_view text, bool append = false) const {
        return planImport(text, plug, {.append = append});
    }
    ImportPlan planRows(std::string_view rows, bool append = false) const {
        return plan(std::string(kHeader) + std::string(rows), append);
    }
    void program(int row, std::string_view frequency) {
        plug.channels.setField(row, F::rxFrequency, std::string(frequency));
        plug.channels.applyNewChannelValues(row);
    }

    Codeplug plug;
};

// The fields of the one channel a row gives; fields not named keep their new-channel values.
struct Expected {
    std::string rx, tx;
    std::string rxTone = "禁用", txTone = "禁用", rxIndex = "0", txIndex = "0";
    std::string power = "高功率", bandwidth = "宽带", scanAdd = "启用", alias = "";
};

TEST_F(CsvImport, EachRowFormGivesTheChannelAsTypedWithNewChannelValuesElsewhere) {
    struct Case {
        std::string_view row;
        Expected expected;
    };
    const Case cases[] = {
        // frequencies normalised as typed ones; Duplex and Offset
        {"1,,438.500000,,0.000000,,,,,,,,FM,5.00,,High,", {"438.50000", "438.50000"}},
        {"1,,438.0125,,,,,,,,,,,,,,", {"438.01250", "438.01250"}},
        {"1,,438.0051,,,,,,,,,,,,,,", {"438.00625", "438.00625"}},
        {"1,,438.0126,,,,,,,,,,,,,,", {"438.01500", "438.01500"}},
        {"1,,438.5,+,5.000000,,,,,,,,,,,,", {"438.50000", "443.50000"}},
        {"1,,438.5,-,7.6,,,,,,,,,,,,", {"438.50000", "430.90000"}},
        {"1,,438.5,-,0.0051,,,,,,,,,,,,", {"438.50000", "438.49500"}},
        {"1,,438.5,split,446.00625,,,,,,,,,,,,", {"438.50000", "446.00625"}},
        {"1,,400,,,,,,,,,,,,,,", {"400.00000", "400.00000"}},
        {"1,,470,,,,,,,,,,,,,,", {"470.00000", "470.00000"}},
        // tones: text and list position together
        {"1,,438.5,,,TSQL,88.5,67.0,023,NN,023,Tone->Tone,,,,,",
         {"438.50000", "438.50000", "67.0", "67.0", "2", "2"}},
        {"1,,438.5,,,Cross,88.5,88.5,023,NR,754,DTCS->DTCS,,,,,",
         {"438.50000", "438.50000", "D754I", "D023N", "265", "53"}},
        // mode, skip, power
        {"1,,438.5,,,,,,,,,,NFM,,S,Low,",
         {.rx = "438.50000",
          .tx = "438.50000",
          .power = "低功率",
          .bandwidth = "窄带",
          .scanAdd = "禁用"}},
        {"1,,438.5,,,,,,,,,,fm,,P,Mid,", {.rx = "438.50000", .tx = "438.50000", .power = "低功率"}},
        {"1,,438.5,,,,,,,,,,,,,5.0W,", {"438.50000", "438.50000"}},
        {"1,,438.5,,,,,,,,,,,,,2,", {"438.50000", "438.50000"}},
        {"1,,438.5,,,,,,,,,,,,,1.9 W,", {.rx = "438.50000", .tx = "438.50000", .power = "低功率"}},
        {"1,,438.5,,,,,,,,,,,,,0.5w,", {.rx = "438.50000", .tx = "438.50000", .power = "低功率"}},
        // names: upper case, outside the alias set dropped, six characters
        {"1,rpt-1 north,438.5,,,,,,,,,,,,,,",
         {.rx = "438.50000", .tx = "438.50000", .alias = "RPT-1"}},
        {"1,a(b)c!d?e,438.5,,,,,,,,,,,,,,",
         {.rx = "438.50000", .tx = "438.50000", .alias = "ABCDE"}},
        {"1,中继台😀北京站,438.5,,,,,,,,,,,,,,",
         {.rx = "438.50000", .tx = "438.50000", .alias = "中继台北京站"}},
        {"1,\"Club, 2m\",438.5,,,,,,,,,,,,,,",
         {.rx = "438.50000", .tx = "438.50000", .alias = "CLUB 2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        const ImportPlan p = planRows(std::string(c.row) + "\n");
        ASSERT_FALSE(p.refusal);
        ASSERT_EQ(p.channels.size(), 1u);
        ASSERT_TRUE(p.skipped.empty()) << describeInEnglish(p.skipped.front());
        const ChannelRecord& r = p.channels.front().record;
        const Expected& e = c.expected;
        EXPECT_EQ(r[F::rxFrequency], e.rx);
        EXPECT_EQ(r[F::txFrequency], e.tx);
        EXPECT_EQ(r[F::rxTone], e.rxTone);
        EXPECT_EQ(r[F::txTone], e.txTone);
        EXPECT_EQ(r[F::rxToneIndex], e.rxIndex);
        EXPECT_EQ(r[F::txToneIndex], e.txIndex);
        EXPECT_EQ(r[F::txPower], e.power);
        EXPECT_EQ(r[F::bandwidth], e.bandwidth);
        EXPECT_EQ(r[F::scanAdd], e.scanAdd);
        EXPECT_EQ(r[F::alias], e.alias);
        for (const F f : {F::dtmf, F::pttId, F::vox, F::busyLock, F::voiceMode, F::showAlias})
            EXPECT_EQ(r[f], "禁用") << fieldName(f);
        EXPECT_EQ(r[F::tailElimination], "启用");
    }
}

TEST_F(CsvImport, EveryReasonToSkipARowIsReportedWithItsLine) {
    struct Case {
        std::string_view row;
        RowProblem problem;
    };
    const Case cases[] = {
        {"1,,,,,,,,,,,,,,,,", {SkipReason::noFrequency, ""}},
        {"1,,438.5 MHz,,,,,,,,,,,,,,", {SkipReason::noFrequency, "438.5 MHz"}},
        {"1,,-438.5,,,,,,,,,,,,,,", {SkipReason::noFrequency, "-438.5"}},
        {"1,,146.52,,,,,,,,,,,,,,",
         {SkipReason::frequencyOutside, "146.52", "400-470MHz"}}, // never clamped to the edge
        {"1,,470.0001,,,,,,,,,,,,,,", {SkipReason::frequencyOutside, "470.0001", "400-470MHz"}},
        {"1,,468.5,+,5,,,,,,,,,,,,", {SkipReason::transmitOutside, "473.500000", "400-470MHz"}},
        {"1,,438.5,split,146.52,,,,,,,,,,,,",
         {SkipReason::transmitOutside, "146.52", "400-470MHz"}},
        {"1,,438.5,-,500,,,,,,,,,,,,", {SkipReason::transmitOutside, "-61.500000", "400-470MHz"}},
        {"1,,438.5,off,0,,,,,,,,,,,,", {SkipReason::duplexOff, "off"}},
        {"1,,438.5,x,0,,,,,,,,,,,,", {SkipReason::unknownDuplex, "x"}},
        {"1,,438.5,+,,,,,,,,,,,,,", {SkipReason::badOffset, ""}},
        {"1,,438.5,+,five,,,,,,,,,,,,", {SkipReason::badOffset, "five"}},
        {"1,,438.5,,,Tone,69.4,,,,,,,,,,", {SkipReason::toneNotInTable, "69.4"}},
        {"1,,438.5,,,DTCS,,,018,NN,,,,,,,", {SkipReason::codeNotInTable, "018"}},
        {"1,,438.5,,,DTCS,,,023,XN,,,,,,,", {SkipReason::badPolarity, "XN"}},
        {"1,,438.5,,,Cross,,,,,,Tone->,,,,,", {SkipReason::unknownCrossMode, "Tone->"}},
        {"1,,438.5,,,DV,,,,,,,,,,,", {SkipReason::unknownToneMode, "DV"}},
        {"1,,438.5,,,,,,,,,,AM,,,,", {SkipReason::unsupportedMode, "AM"}},
        {"1,,438.5,,,,,,,,,,DV,,,,", {SkipReason::unsupportedMode, "DV"}},
        {"1,,438.5,,,,,,,,,,,,,Turbo,", {SkipReason::unknownPower, "Turbo"}},
        {"1,,438.5,,,,,,,,,,,,,-1W,", {SkipReason::unknownPower, "-1W"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        const ImportPlan p = planRows("1,,438.5,,,,,,,,,,,,,,\n" + std::string(c.row) + "\n");
        ASSERT_EQ(p.channels.size(), 1u);
        ASSERT_EQ(p.skipped.size(), 1u);
        EXPECT_EQ(p.skipped[0].line, 3);
        EXPECT_EQ(p.skipped[0].problem, c.problem) << describeInEnglish(p.skipped[0]);
    }
}

TEST_F(CsvImport, WithoutABandRangeOnlyWhatTheRadioCanHoldIsTaken) {
    Codeplug fresh; // no myini.ini: no band selected
    const auto p = planImport(std::string(kHeader) + "1,,146.52,,,,,,,,,,,,,,\n"
                                                     "2,,99.9,,,,,,,,,,,,,,\n"
                                                     "3,,1000,,,,,,,,,,,,,,\n"
                                                     "4,,900.0002,,,,,,,,,,,,,,\n"
                                                     "5,,900.5,,,,,,,,,,,,,,\n"
                                                     "6,,146.52,split,900.0002,,,,,,,,,,,,\n",
                              fresh, {});
    ASSERT_EQ(p.channels.size(), 2u);
    EXPECT_EQ(p.channels[0].record[F::rxFrequency], "146.52000");
    EXPECT_EQ(p.channels[1].record[F::rxFrequency], "900.50000");
    const std::vector<RowProblem> expected = {
        {SkipReason::frequencyOutside, "99.9", "100-999.99999MHz"},
        {SkipReason::frequencyOutside, "1000", "100-999.99999MHz"},
        {SkipReason::frequencyOffStep, "900.0002"}, // above 550 MHz: kept, but not storable
        {SkipReason::frequencyOffStep, "900.0002"},
    };
    ASSERT_EQ(p.skipped.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(p.skipped[i].problem, expected[i]) << describeInEnglish(p.skipped[i]);
}

TEST_F(CsvImport, PlacesRowsByLocationOrInFileOrderOrAfterTheLastProgrammedChannel) {
    const auto channels = [](const ImportPlan& p) {
        std::vector<int> numbers;
        for (const ImportedChannel& c : p.channels)
            numbers.push_back(c.channel);
        return numbers;
    };
    struct Case {
        std::string_view locations; // one row per entry, each at 438.5
        Placement placement;
        std::vector<int> channels;
    };
    const Case cases[] = {
        {"5 1 128", Placement::byLocation, {5, 1, 128}},
        {"0 4 127", Placement::byLocation, {1, 5, 128}}, // counted from zero
        {"1 127", Placement::byLocation, {1, 127}},
        {"5 5 7", Placement::inFileOrder, {1, 2, 3}}, // not distinct
        {"5 x 7", Placement::inFileOrder, {1, 2, 3}}, // not a number
        {"5 - 7", Placement::inFileOrder, {1, 2, 3}}, // empty
        {"0 128", Placement::inFileOrder, {1, 2}},    // neither 1..128 nor 0..127
        {"3 2.0", Placement::inFileOrder, {1, 2}},    // not a whole number
        {"300 301", Placement::inFileOrder, {1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locations);
        std::string rows;
        for (std::string_view rest = c.locations; !rest.empty();) {
            const auto space = rest.find(' ');
            const std::string_view location = rest.substr(0, space);
            rows += std::string(location == "-" ? "" : location) + ",,438.5\n";
            rest = space == std::string_view::npos ? "" : rest.substr(space + 1);
        }
        const auto p = plan("Location,Name,Frequency\n" + rows);
        EXPECT_EQ(p.placement, c.placement);
        EXPECT_EQ(channels(p), c.channels);
    }

    // A skipped row keeps its Location from the decision and leaves its channel alone.
    const auto skipped = plan("Location,Frequency\n0,438.5\n1,146.52\n2,438.6\n");
    EXPECT_EQ(skipped.placement, Placement::byLocation);
    EXPECT_EQ(channels(skipped), (std::vector<int>{1, 3}));

    // Without a Location column: file order.
    EXPECT_EQ(channels(plan("Frequency\n438.5\n438.6\n")), (std::vector<int>{1, 2}));

    // Append: the free channels after the last programmed one, whatever the Locations say.
    program(3, "430.00000");
    program(10, "431.00000");
    const auto appended = plan("Location,Frequency\n1,438.5\n2,438.6\n", true);
    EXPECT_EQ(appended.placement, Placement::afterLast);
    EXPECT_EQ(channels(appended), (std::vector<int>{11, 12}));
    EXPECT_EQ(appended.replaced, 0);

    // The same file by Location replaces channel... none; channel 3 is replaced by row 3.
    const auto replacing = plan("Location,Frequency\n1,438.5\n3,438.6\n");
    EXPECT_EQ(replacing.replaced, 1);
}

TEST_F(CsvImport, RowsBeyondTheFreeChannelsAreSkipped) {
    program(126, "430.00000");
    const auto appended = plan("Frequency\n438.5\n438.6\n438.7\n438.8\n", true);
    ASSERT_EQ(appended.channels.size(), 2u);
    EXPECT_EQ(appended.channels[1].channel, 128);
    ASSERT_EQ(appended.skipped.size(), 2u);
    EXPECT_EQ(appended.skipped[0].line, 4);
    EXPECT_EQ(appended.skipped[0].problem.reason, SkipReason::noFreeChannel);

    std::string many = "Frequency\n";
    for (int i = 0; i < 130; ++i)
        many += "438.5\n";
    const auto inOrder = plan(many);
    EXPECT_EQ(inOrder.channels.size(), 128u);
    ASSERT_EQ(inOrder.skipped.size(), 2u);
    EXPECT_EQ(inOrder.skipped[1].line, 131);

    program(128, "431.00000");
    const auto full = plan("Frequency\n438.5\n", true);
    EXPECT_EQ(full.refusal, Refusal::noUsableRow);
    EXPECT_EQ(full.skipped.size(), 1u);
}

TEST_F(CsvImport, ReadsCodePage936AndAByteOrderMarkAndColumnsInAnyOrder) {
    const std::string gbk = cp936::fromUtf8("Frequency,Name,Location\n438.5,中继,7\n");
    ASSERT_THROW(cp936::toUtf8("\xEF\xBB\xBF"), cp936::EncodingError)
        << "the fixture must not be UTF-8 by chance";
    const auto fromGbk = plan(gbk);
    ASSERT_EQ(fromGbk.channels.size(), 1u);
    EXPECT_EQ(fromGbk.channels[0].channel, 7);
    EXPECT_EQ(fromGbk.channels[0].record[F::alias], "中继");

    const auto withMark = plan("\xEF\xBB\xBF"
                               "frequency , NAME,Unknown\n438.5,abc,x\n");
    ASSERT_EQ(withMark.channels.size(), 1u);
    EXPECT_EQ(withMark.channels[0].record[F::alias], "ABC");
}

TEST_F(CsvImport, QuotedFieldsMayHoldCommasQuotesAndLineEnds) {
    const auto p = plan("Name,Frequency,Comment\n"
                        "\"Hill, \"\"North\"\"\",438.5,\"two\nlines\"\n"
                        "bad,146.52,\n"
                        "\"open,438.6\n");
    ASSERT_EQ(p.channels.size(), 1u);
    EXPECT_EQ(p.channels[0].record[F::alias], "HILL N");
    ASSERT_EQ(p.skipped.size(), 2u);
    EXPECT_EQ(p.skipped[0].line, 4) << "the quoted line end counts";
    EXPECT_EQ(p.skipped[1].line, 5);
    EXPECT_EQ(p.skipped[1].problem.reason, SkipReason::unclosedQuote);
}

TEST_F(CsvImport, AFileWithoutAFrequencyColumnOrAUsableRowIsRefusedAndChangesNothing) {
    program(1, "430.00000");
    const ChannelRecord before = plug.channels.record(1);
    struct Case {
        std::string text;
        Refusal refusal;
        std::size_t skipped;
    };
    const Case cases[] = {
        {"", Refusal::noFrequencyColumn, 0},
        {"Location,Name,Freq\n1,a,438.5\n", Refusal::noFrequencyColumn, 0},
        {"Location,Frequency\n", Refusal::noUsableRow, 0},
        {"Location,Frequency\n1,146.52\n2,abc\n", Refusal::noUsableRow, 2},
        {"Frequency\n\x81\x20", Refusal::notText, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const ImportPlan p = plan(c.text);
        EXPECT_EQ(p.refusal, c.refusal);
        EXPECT_EQ(p.skipped.size(), c.skipped);
        applyImport(p, plug);
        EXPECT_EQ(plug.channels.record(1), before);
    }
    EXPECT_EQ(refusalInEnglish(Refusal::noFrequencyColumn, "a.csv"),
              "a.csv has no Frequency column; no channel was imported.");
}

TEST_F(CsvImport, ApplyingWritesThePlannedChannelsAndLeavesTheOthers) {
    program(2, "430.00000");
    program(9, "431.00000");
    const auto p = plan("Location,Frequency\n1,438.5\n2,438.6\n");
    applyImport(p, plug);
    EXPECT_EQ(plug.channels.field(1, F::rxFrequency), "438.50000");
    EXPECT_EQ(plug.channels.field(2, F::rxFrequency), "438.60000");
    EXPECT_EQ(plug.channels.field(9, F::rxFrequency), "431.00000");
    EXPECT_TRUE(plug.channels.isEmpty(3));
}

TEST_F(CsvImport, TheReportSaysWhereRowsGoWhatTheyReplaceAndWhyRowsWereSkipped) {
    program(2, "430.00000");
    const auto p = plan("Location,Frequency,Mode\n1,438.5,\n2,438.6,\n3,438.7,AM\n5,438.8,\n");
    EXPECT_EQ(channelRanges(p), "1-2, 5");
    const UiTexts english = [] {
        UiTexts t;
        t.setText(TextId::importTaken, "%1 rows go into channels %2.");
        t.setText(TextId::importByLocation, "By Location.");
        t.setText(TextId::importReplaces, "%1 replaced.");
        t.setText(TextId::importSkipped, "%1 skipped:");
        t.setText(TextId::importSkippedLine, "Line %1: %2");
        t.setText(TextId::skipUnsupportedMode, "mode %1");
        return t;
    }();
    EXPECT_EQ(reportText(p, "a.csv", english),
              "3 rows go into channels 1-2, 5.\nBy Location.\n1 replaced.\n\n1 skipped:\n"
              "Line 4: mode AM");
    EXPECT_EQ(reportText(plan("Name\nx\n"), "a.csv", UiTexts()),
              "a.csv 没有 Frequency 列,没有导入任何信道。");
}

TEST(CsvImportTexts, TheCommandLineWordsEveryReasonAsTheEnglishPackDoes) {
    const auto pack = LanguagePack::load(KTR640_LANG_DIR, "english");
    ASSERT_TRUE(pack);
    Codeplug english;
    applyPackToCodeplug(*pack, english);
    for (int r = 0; r <= static_cast<int>(SkipReason::noFreeChannel); ++r) {
        const SkippedRow row{7, {static_cast<SkipReason>(r), "x", "400-470MHz"}};
        EXPECT_EQ(describe(row, english.texts), "L" + describeInEnglish(row).substr(1)) << r;
    }
    for (const Refusal refusal :
         {Refusal::notText, Refusal::noFrequencyColumn, Refusal::noUsableRow})
        EXPECT_EQ(refusalText(refusal, "a.csv", english.texts), refusalInEnglish(refusal, "a.csv"));
}

} // namespace
} // namespace ktr::exchange
