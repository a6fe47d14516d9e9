/*
 * Tests for planning and applying a CSV channel import into a codeplug. planImport reads the text
 * against a codeplug and returns an ImportPlan: the planned channel records, the channels they
 * replace, names that change when made into aliases, skipped rows with their file line, and any
 * refusal. applyImport then writes a plan into the codeplug. Most tests use a fixture whose
 * codeplug has a 400-470MHz receive band, and compare planned records, skip reasons, placement and
 * report texts. Later tests cover encodings and check that the English language pack words every
 * reason and refusal as the built-in English does.
 */
#include "core/exchange/CsvImport.h"

#include "core/exchange/ImportReport.h"
#include "core/files/Cp936.h"
#include "core/i18n/LanguagePack.h"
#include "core/i18n/PackTexts.h"
#include "core/model/Codeplug.h"

#include <gtest/gtest.h>

namespace ktr::exchange {
namespace {

using F = ChannelField;

// The full column set most rows are written under: seventeen columns. Tests that need fewer
// columns give their own shorter header.
constexpr std::string_view kHeader = "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,"
                                     "cToneFreq,DtcsCode,DtcsPolarity,RxDtcsCode,CrossMode,"
                                     "Mode,TStep,Skip,Power,Comment\n";

// Fixture holding one codeplug that each test programs as needed before planning against it.
class CsvImport : public ::testing::Test {
protected:
    // Every fixture test starts with band 1 receiving 400-470MHz, so frequencies outside it are
    // skipped as frequencyOutside.
    CsvImport() { plug.settings.selectOrAddBand(BandField::band1Rx, "400-470MHz"); }

    // Being const, plan hands planImport the fixture's codeplug read-only, so a test can plan
    // several files against the same channels.
    ImportPlan plan(std::string_view text, ImportOptions options = {}) const {
        return planImport(text, plug, options);
    }
    ImportPlan planRows(std::string_view rows) const {
        return plan(std::string(kHeader) + std::string(rows));
    }
    // Sets the receive frequency and then fills that channel with new-channel values, leaving it
    // programmed; later tests rely on this to make a channel count as non-empty.
    void program(int row, std::string_view frequency) {
        plug.channels.setField(row, F::rxFrequency, std::string(frequency));
        plug.channels.applyNewChannelValues(row);
    }

    Codeplug plug;
};

// Channel numbers of the planned rows, in the order the plan lists them.
std::vector<int> channelsOf(const ImportPlan& p) {
    std::vector<int> numbers;
    for (const ImportedChannel& c : p.channels)
        numbers.push_back(c.channel);
    return numbers;
}

// The fields of the one channel a row gives; fields not named keep their new-channel values.
struct Expected {
    std::string rx, tx;
    std::string rxTone = "禁用", txTone = "禁用", rxIndex = "0", txIndex = "0";
    std::string power = "高功率", bandwidth = "宽带", scanAdd = "启用", alias = "";
};

// Each row is planned alone under the full header and must give exactly one channel and no skip.
// The record is then checked field by field, and the fields the file never names must hold their
// new-channel values.
TEST_F(CsvImport, EachRowFormGivesItsChannelWithNewChannelValuesElsewhere) {
    struct Case {
        std::string_view row;
        Expected expected;
    };
    // Worked numbers: "+" adds Offset (438.5 + 5 = 443.5), "-" subtracts it (438.5 − 7.6 = 430.9;
    // 438.5 − 0.00025 = 438.49975), and split takes Offset as the transmit frequency itself.
    // Output always has five decimals. For Cross with DTCS->DTCS, transmit uses DtcsCode with the
    // first polarity letter (D023N) and receive uses RxDtcsCode with the second, R shown as I
    // (D754I). For TSQL, both directions take cToneFreq (67.0, not 88.5).
    const Case cases[] = {
        // frequencies exactly as the file has them; Duplex and Offset
        {"1,,438.500000,,0.000000,,,,,,,,FM,5.00,,High,", {"438.50000", "438.50000"}},
        {"1,,438.0125,,,,,,,,,,,,,,", {"438.01250", "438.01250"}},
        {"1,,438.4525,,,,,,,,,,,,,,", {"438.45250", "438.45250"}}, // off the 5/6.25 kHz raster
        {"1,,438.12525,,,,,,,,,,,,,,", {"438.12525", "438.12525"}},
        {"1,,438.125750000,,,,,,,,,,,,,,", {"438.12575", "438.12575"}},
        {"1,,438.5,+,5.000000,,,,,,,,,,,,", {"438.50000", "443.50000"}},
        {"1,,438.5,-,7.6,,,,,,,,,,,,", {"438.50000", "430.90000"}},
        {"1,,438.5,-,0.00025,,,,,,,,,,,,", {"438.50000", "438.49975"}},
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
        // names: upper case, what the radio cannot store dropped, six characters
        {"1,rpt-1 north,438.5,,,,,,,,,,,,,,",
         {.rx = "438.50000", .tx = "438.50000", .alias = "RPT-1"}},
        {"1,a(b)c!d?e,438.5,,,,,,,,,,,,,,",
         {.rx = "438.50000", .tx = "438.50000", .alias = "ABCDE"}},
        {"1,中继台😀北京站,438.5,,,,,,,,,,,,,,",
         {.rx = "438.50000", .tx = "438.50000", .alias = ""}},
        {"1,中继 #7 Nord,438.5,,,,,,,,,,,,,,",
         {.rx = "438.50000", .tx = "438.50000", .alias = "7 NOR"}}, // " 7 NOR": six, trimmed
        {"1,\"Club, 2m\",438.5,,,,,,,,,,,,,,",
         {.rx = "438.50000", .tx = "438.50000", .alias = "CLUB 2"}},
    };
    // Power cases: 5.0W and a bare 2 keep high power, while 1.9 W, 0.5w and Mid give low. Name
    // cases: the name is upper-cased, characters the alias cannot hold are dropped, and the result
    // is cut to six and trimmed. For example "Club, 2m" becomes "CLUB 2M", then "CLUB 2".
    for (const Case& c : cases) {
        // Names the failing row in any assertion message below.
        SCOPED_TRACE(c.row);
        const ImportPlan p = planRows(std::string(c.row) + "\n");
        ASSERT_FALSE(p.refusal);
        ASSERT_EQ(p.channels.size(), 1u);
        // The streamed message is only built when the assertion fails, which is exactly when
        // skipped has an element for front() to read.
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
        // A new channel has all five of these off.
        for (const F f : {F::dtmf, F::pttId, F::vox, F::busyLock, F::voiceMode})
            EXPECT_EQ(r[f], "禁用") << fieldName(f);
        // Tail elimination is the one switch a new channel has on.
        EXPECT_EQ(r[F::tailElimination], "启用");
        // showAlias follows the alias: on when the row gave a name that survives, off for the
        // empty aliases.
        EXPECT_EQ(r[F::showAlias], e.alias.empty() ? "禁用" : "启用") << "shown when it has one";
    }
}

TEST_F(CsvImport, EveryReasonToSkipARowIsReportedWithItsLine) {
    struct Case {
        std::string_view row;
        RowProblem problem;
    };
    // The radio steps in 250 Hz, so 438.0051 (5100 Hz above 438) is off step and skipped rather
    // than rounded. Computed transmit values appear with six decimals: 438.5 − 0.0051 =
    // "438.494900", 468.5 + 5 = 473.5 above 470, and 438.5 − 500 = −61.5. A tone or code with no
    // table entry (69.4, 018) is skipped rather than approximated.
    const Case cases[] = {
        {"1,,,,,,,,,,,,,,,,", {SkipReason::noFrequency, ""}},
        {"1,,438.5 MHz,,,,,,,,,,,,,,", {SkipReason::noFrequency, "438.5 MHz"}},
        {"1,,-438.5,,,,,,,,,,,,,,", {SkipReason::noFrequency, "-438.5"}},
        {"1,,146.52,,,,,,,,,,,,,,",
         {SkipReason::frequencyOutside, "146.52", "400-470MHz"}}, // never clamped to the edge
        {"1,,470.0001,,,,,,,,,,,,,,", {SkipReason::frequencyOutside, "470.0001", "400-470MHz"}},
        // never moved onto a step: 100 Hz, 10 Hz and below one hertz off the radio's 250 Hz
        {"1,,438.0051,,,,,,,,,,,,,,", {SkipReason::frequencyOffStep, "438.0051"}},
        {"1,,438.50001,,,,,,,,,,,,,,", {SkipReason::frequencyOffStep, "438.50001"}},
        {"1,,438.5000001,,,,,,,,,,,,,,", {SkipReason::frequencyOffStep, "438.5000001"}},
        {"1,,438.5,-,0.0051,,,,,,,,,,,,", {SkipReason::transmitOffStep, "438.494900"}},
        {"1,,438.5,split,438.5001,,,,,,,,,,,,", {SkipReason::transmitOffStep, "438.5001"}},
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
        {"1,,438.5,,,dtcs-r,,,023,NN,,,,,,,", {SkipReason::reverseToneSquelch, "dtcs-r"}},
        {"1,,438.5,,,,,,,,,,AM,,,,", {SkipReason::unsupportedMode, "AM"}},
        {"1,,438.5,,,,,,,,,,DV,,,,", {SkipReason::unsupportedMode, "DV"}},
        {"1,,438.5,,,,,,,,,,,,,Turbo,", {SkipReason::unknownPower, "Turbo"}},
        {"1,,438.5,,,,,,,,,,,,,-1W,", {SkipReason::unknownPower, "-1W"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        // The good row shows that one bad row does not stop the rest of the file.
        const ImportPlan p = planRows("1,,438.5,,,,,,,,,,,,,,\n" + std::string(c.row) + "\n");
        ASSERT_EQ(p.channels.size(), 1u);
        ASSERT_EQ(p.skipped.size(), 1u);
        EXPECT_EQ(p.skipped[0].line, 3);
        EXPECT_EQ(p.skipped[0].problem, c.problem) << describeInEnglish(p.skipped[0]);
    }
}

// Only the radio's coverage of 100-999.99999MHz and the 250 Hz step apply here. Row 9 keeps
// 851.775 − 45 = 806.775. Row 10 gives 146.52 − 47 = 99.52, which is below coverage. 900.0002 is
// 200 Hz off step both as a receive frequency (row 4) and as a split transmit frequency (row 6).
// 154.4525 and 160.2675 are whole multiples of 250 Hz and stay as given.
TEST_F(CsvImport, WithoutABandRangeOnlyTheRadiosCoverageAndStepBoundFrequencies) {
    Codeplug fresh; // no myini.ini: no band selected
    const auto p = planImport(std::string(kHeader) + "1,,146.52,,,,,,,,,,,,,,\n"
                                                     "2,,99.9,,,,,,,,,,,,,,\n"
                                                     "3,,1000,,,,,,,,,,,,,,\n"
                                                     "4,,900.0002,,,,,,,,,,,,,,\n"
                                                     "5,,900.5,,,,,,,,,,,,,,\n"
                                                     "6,,146.52,split,900.0002,,,,,,,,,,,,\n"
                                                     "7,,154.4525,,,,,,,,,,,,,,\n"
                                                     "8,,160.2675,,,,,,,,,,,,,,\n"
                                                     "9,,851.775,-,45,,,,,,,,,,,,\n"
                                                     "10,,146.52,-,47,,,,,,,,,,,,\n",
                              fresh, {});
    EXPECT_FALSE(p.bandKnown);
    std::vector<std::pair<std::string, std::string>> frequencies;
    for (const ImportedChannel& c : p.channels)
        frequencies.emplace_back(c.record[F::rxFrequency], c.record[F::txFrequency]);
    // The kept rows in file order; each skipped row is simply absent.
    EXPECT_EQ(frequencies, (std::vector<std::pair<std::string, std::string>>{
                               {"146.52000", "146.52000"},
                               {"900.50000", "900.50000"},
                               {"154.45250", "154.45250"}, // not moved onto the raster
                               {"160.26750", "160.26750"},
                               {"851.77500", "806.77500"},
                           }));
    const std::vector<RowProblem> expected = {
        {SkipReason::frequencyOutsideCoverage, "99.9", "100-999.99999MHz"},
        {SkipReason::frequencyOutsideCoverage, "1000", "100-999.99999MHz"},
        {SkipReason::frequencyOffStep, "900.0002"},
        {SkipReason::transmitOffStep, "900.0002"},
        {SkipReason::transmitOutsideCoverage, "99.520000", "100-999.99999MHz"},
    };
    ASSERT_EQ(p.skipped.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(p.skipped[i].problem, expected[i]) << describeInEnglish(p.skipped[i]);
    EXPECT_EQ(describeInEnglish(p.skipped[0]),
              "line 3: frequency 99.9 MHz is outside the radio's coverage 100-999.99999MHz");
}

// With transmit limited to 430-440MHz, row 1 (simplex 450) and row 2 (435 + 25 = 460) fail
// although their receive frequency is in band. Row 3 (455 − 20 = 435) and row 4 (split 439.9875)
// fit and go to their Locations 3 and 4.
TEST_F(CsvImport, TheTransmitFrequencyIsCheckedAgainstTheTransmitRangeWhenKnown) {
    plug.settings.selectOrAddBand(BandField::band1Tx, "430-440MHz");
    const auto p = planRows("1,,450,,,,,,,,,,,,,,\n"
                            "2,,435,+,25,,,,,,,,,,,,\n"
                            "3,,455,-,20,,,,,,,,,,,,\n"
                            "4,,445,split,439.9875,,,,,,,,,,,,\n");
    ASSERT_EQ(p.channels.size(), 2u);
    EXPECT_EQ(p.channels[0].channel, 3);
    EXPECT_EQ(p.channels[1].channel, 4);
    ASSERT_EQ(p.skipped.size(), 2u);
    EXPECT_EQ(p.skipped[0].problem,
              (RowProblem{SkipReason::transmitOutsideTxRange, "450.000000", "430-440MHz"}));
    EXPECT_EQ(p.skipped[1].problem,
              (RowProblem{SkipReason::transmitOutsideTxRange, "460.000000", "430-440MHz"}));

    // Band 2 selected: its own ranges.
    plug.settings.setValue(Setting::expandedFrequency, 1);
    plug.settings.selectOrAddBand(BandField::band2Rx, "136-174MHz");
    plug.settings.selectOrAddBand(BandField::band2Tx, "144-148MHz");
    ASSERT_TRUE(plug.settings.setValue(Setting::selectedBand, 0)); // band 2
    ASSERT_EQ(plug.settings.activeRxRange()->text(), "136-174MHz");
    // No Location column, so rows go in file order. Simplex 146.52 fits 144-148. 146.52 + 5 =
    // 151.52 and simplex 162.4 both transmit outside 144-148, and the second skip names that
    // range.
    const auto two = plan("Frequency,Duplex,Offset\n146.52,,\n146.52,+,5\n162.4,,\n");
    ASSERT_EQ(two.channels.size(), 1u);
    ASSERT_EQ(two.skipped.size(), 2u);
    EXPECT_EQ(two.skipped[0].problem.reason, SkipReason::transmitOutsideTxRange);
    EXPECT_EQ(two.skipped[1].problem.detail, "144-148MHz");
}

TEST_F(CsvImport, EachRowGoesToItsLocationAndAFaultyLocationSkipsOnlyItsRow) {
    struct Case {
        std::string_view locations; // one row per entry, each at 438.5
        Placement placement;
        std::vector<int> channels;
        std::vector<RowProblem> skipped{};
    };
    // In these cases a Location of 0 makes the file count from zero ("0 4 127" gives 1, 5, 128,
    // and "0 128" makes 128 point past the last channel). Otherwise counting starts at one. A
    // Location that is not a whole number in range, or that is empty among numbered rows, skips
    // only its own row. When every Location is empty, placement falls back to file order.
    const Case cases[] = {
        {"5 1 128", Placement::byLocation, {5, 1, 128}},
        {"0 4 127", Placement::byLocation, {1, 5, 128}}, // counted from zero
        {"1 127", Placement::byLocation, {1, 127}},
        {"5 5 7", Placement::byLocation, {5, 7}, {{SkipReason::replacedByLater, "5", "3"}}},
        {"5 x 7", Placement::byLocation, {5, 7}, {{SkipReason::badLocation, "x"}}},
        {"5 - 7", Placement::byLocation, {5, 7}, {{SkipReason::badLocation, ""}}},
        {"0 128", Placement::byLocation, {1}, {{SkipReason::badLocation, "128"}}},
        {"3 2.0", Placement::byLocation, {3}, {{SkipReason::badLocation, "2.0"}}},
        {"53 193 54 199",
         Placement::byLocation,
         {53, 54},
         {{SkipReason::badLocation, "193"}, {SkipReason::badLocation, "199"}}},
        {"- -", Placement::inFileOrder, {1, 2}}, // no Location at all
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locations);
        std::string rows;
        // Splits the space-separated list into one row per entry, writing "-" as an empty Location
        // field.
        for (std::string_view rest = c.locations; !rest.empty();) {
            const auto space = rest.find(' ');
            const std::string_view location = rest.substr(0, space);
            rows += std::string(location == "-" ? "" : location) + ",,438.5\n";
            rest = space == std::string_view::npos ? "" : rest.substr(space + 1);
        }
        const auto p = plan("Location,Name,Frequency\n" + rows);
        EXPECT_EQ(p.placement, c.placement);
        EXPECT_EQ(channelsOf(p), c.channels);
        std::vector<RowProblem> skipped;
        for (const SkippedRow& row : p.skipped)
            skipped.push_back(row.problem);
        EXPECT_EQ(skipped, c.skipped);
    }

    // Rows the file cannot hold keep nothing from their Location.
    const auto skipped = plan("Location,Frequency\n0,438.5\n1,146.52\n2,438.6\n");
    EXPECT_EQ(skipped.placement, Placement::byLocation);
    EXPECT_EQ(channelsOf(skipped), (std::vector<int>{1, 3}));
    // The only row has an unusable Location, so nothing is left to import and the whole file is
    // refused.
    EXPECT_EQ(plan("Location,Frequency\n300,438.5\n").refusal, Refusal::noUsableRow);
    // Without a Location column: file order.
    EXPECT_EQ(channelsOf(plan("Frequency\n438.5\n438.6\n")), (std::vector<int>{1, 2}));
}

TEST_F(CsvImport, FileOrderStartsAtTheChannelChosenAndEmptyChannelsOnlyNeverReplace) {
    // Channels 3, 10 and 128 are programmed; the checks below depend on exactly these.
    program(3, "430.00000");
    program(10, "431.00000");
    program(128, "432.00000");
    const std::string file = "Location,Frequency\n1,438.5\n2,438.6\n3,438.7\n";
    // inFileOrder ignores the Location column and counts up from first. So the rows take 9, 10 and
    // 11, and programmed channel 10 is reported as replaced.
    const auto fromFive = plan(file, {.placement = Placement::inFileOrder, .first = 9});
    EXPECT_EQ(fromFive.placement, Placement::inFileOrder);
    EXPECT_EQ(fromFive.first, 9);
    EXPECT_EQ(channelsOf(fromFive), (std::vector<int>{9, 10, 11}));
    ASSERT_EQ(fromFive.replaced.size(), 1u);
    EXPECT_EQ(fromFive.replaced[0].channel, 10);

    // With channel 128 programmed, the empty channels are still there to fill.
    const auto empty = plan(file, {.placement = Placement::emptyChannels});
    EXPECT_EQ(empty.placement, Placement::emptyChannels);
    EXPECT_EQ(channelsOf(empty), (std::vector<int>{1, 2, 4}));
    EXPECT_TRUE(empty.replaced.empty());
    EXPECT_EQ(channelsOf(plan(file, {.placement = Placement::emptyChannels, .first = 9})),
              (std::vector<int>{9, 11, 12}));

    const auto beyond = plan(file, {.placement = Placement::inFileOrder, .first = 127});
    EXPECT_EQ(channelsOf(beyond), (std::vector<int>{127, 128}));
    ASSERT_EQ(beyond.skipped.size(), 1u);
    EXPECT_EQ(beyond.skipped[0].line, 4);
    EXPECT_EQ(beyond.skipped[0].problem.reason, SkipReason::noFreeChannel);
    // After this every channel from 1 to 127 is programmed and 128 already was. emptyChannels then
    // finds no place, skips all three rows and refuses.
    for (int row = 1; row <= 127; ++row)
        if (plug.channels.isEmpty(row))
            program(row, "433.00000");
    const auto full = plan(file, {.placement = Placement::emptyChannels});
    EXPECT_EQ(full.refusal, Refusal::noUsableRow);
    EXPECT_EQ(full.skipped.size(), 3u);
}

TEST_F(CsvImport, ARowOntoAProgrammedChannelKeepsWhatTheFileDoesNotSay) {
    // Channel 2 is given values that differ from new-channel values, so any field wrongly reset by
    // the import would show up.
    program(2, "430.00000");
    const UiTexts& t = plug.texts;
    const std::pair<F, std::string> set[] = {
        {F::dtmf, t.onText()},
        {F::pttId, t.onText()},
        {F::vox, t.onText()},
        {F::busyLock, t.onText()},
        {F::tailElimination, t.offText()},
        {F::voiceMode, t.compandText()},
        {F::showAlias, t.onText()},
        {F::alias, "OLD"},
        {F::txPower, t.lowPowerText()},
        {F::bandwidth, t.narrowText()},
        {F::scanAdd, t.offText()},
        {F::rxTone, "67.0"},
        {F::rxToneIndex, "2"},
    };
    for (const auto& [field, text] : set)
        plug.channels.setField(2, field, text);
    const ChannelRecord before = plug.channels.record(2);
    // Plans the file and requires every field outside changed to equal the snapshot; a failed
    // ASSERT returns from the lambda only.
    const auto only = [&](std::string_view file, std::initializer_list<F> changed) {
        SCOPED_TRACE(file);
        const auto p = plan(file);
        ASSERT_EQ(p.channels.size(), 1u);
        const ChannelRecord& r = p.channels[0].record;
        for (const ChannelFieldInfo& info : allChannelFields()) {
            if (std::find(changed.begin(), changed.end(), info.id) == changed.end()) {
                EXPECT_EQ(r[info.id], before[info.id]) << info.name;
            }
        }
    };
    // The common columns without a value for these fields: only the frequencies change.
    only("Location,Frequency,Mode,Power\n2,438.5,,\n", {F::rxFrequency, F::txFrequency});
    only("Location,Name,Frequency\n2,new,438.5\n", {F::rxFrequency, F::txFrequency, F::alias});
    // The full header's Name and tone columns are present but empty, so alias and receive tone are
    // exempt here. NFM, S and 1.0W ask for narrow, scan off and low power, which channel 2 already
    // holds, so those fields must still match.
    only(std::string(kHeader) + "2,,438.5,,,,,,,,,,NFM,,S,1.0W,\n",
         {F::rxFrequency, F::txFrequency, F::alias, F::rxTone, F::rxToneIndex});

    // Onto an empty channel: the new-channel values, the alias shown when the row has one.
    const auto fresh = plan("Location,Name,Frequency\n3,new,438.5\n4,,438.5\n");
    ASSERT_EQ(fresh.channels.size(), 2u);
    // A row with a name shows it; a row without one does not. Other fields take new-channel
    // values, such as DTMF off.
    EXPECT_EQ(fresh.channels[0].record[F::showAlias], t.onText());
    EXPECT_EQ(fresh.channels[1].record[F::showAlias], t.offText());
    EXPECT_EQ(fresh.channels[0].record[F::dtmf], t.offText());
}

TEST_F(CsvImport, TheReportNamesEveryReplacedChannelAndEveryChangedName) {
    program(2, "430.00000");
    plug.channels.setField(2, F::alias, "HILL");
    program(9, "431.00000");
    // Channels 2 and 9 are programmed (2 with alias HILL, 9 without); channels 3 and 4 are empty.
    const auto p = plan("Location,Name,Frequency\n2,Town,438.5\n3,中继 North,438.6\n"
                        "9,,438.7\n4,RPT-1,438.8\n");
    // Only programmed channels appear as replaced, in file order, with the old alias and the new
    // one. Row 9 gives no name, so its new alias is empty.
    ASSERT_EQ(p.replaced.size(), 2u);
    EXPECT_EQ(p.replaced[0].channel, 2);
    EXPECT_EQ(p.replaced[0].alias, "HILL");
    EXPECT_EQ(p.replaced[0].newAlias, "TOWN");
    EXPECT_EQ(p.replaced[1].channel, 9);
    EXPECT_EQ(p.replaced[1].newAlias, "");
    // Listed rows are those whose Name changes on becoming an alias: "Town" to "TOWN" and "中继
    // North" to "NORTH". "RPT-1" is not listed, being unchanged.
    ASSERT_EQ(p.renamed.size(), 2u);
    EXPECT_EQ(p.renamed[0].line, 2);
    EXPECT_EQ(p.renamed[0].name, "Town");
    EXPECT_EQ(p.renamed[0].alias, "TOWN");
    EXPECT_EQ(p.renamed[1].name, "中继 North");
    EXPECT_EQ(p.renamed[1].alias, "NORTH");
    // firstNames holds the non-empty names in file order, spelled as the file has them.
    EXPECT_EQ(p.firstNames, (std::vector<std::string>{"Town", "中继 North", "RPT-1"}));
}

TEST_F(CsvImport, ReadsTheEncodingChosenAndSaysWhichItUsed) {
    const std::string gbk = cp936::fromUtf8("Frequency,Name,Location\n438.5,中继台 Nord,7\n");
    ASSERT_THROW(cp936::toUtf8("\xEF\xBB\xBF"), cp936::EncodingError)
        << "the fixture must not be UTF-8 by chance";
    // Automatic reading settles on code page 936 here. Location is found although it is the last
    // column. The alias drops the Chinese characters and the space they leave, giving "NORD".
    const auto fromGbk = plan(gbk);
    EXPECT_EQ(fromGbk.encoding, csv::Encoding::cp936);
    ASSERT_EQ(fromGbk.channels.size(), 1u);
    EXPECT_EQ(fromGbk.channels[0].channel, 7);
    EXPECT_EQ(fromGbk.channels[0].record[F::alias], "NORD");
    EXPECT_EQ(fromGbk.firstNames, std::vector<std::string>{"中继台 Nord"});

    // After a UTF-8 byte order mark, header names are matched despite case and surrounding spaces,
    // and the Unknown column is ignored.
    const auto withMark = plan("\xEF\xBB\xBF"
                               "frequency , NAME,Unknown\n438.5,abc,x\n");
    EXPECT_EQ(withMark.encoding, csv::Encoding::utf8);
    ASSERT_EQ(withMark.channels.size(), 1u);
    EXPECT_EQ(withMark.channels[0].record[F::alias], "ABC");

    // Köln from a Western Windows spreadsheet: code page 936 unless the user says otherwise.
    const std::string western = "Name,Frequency\nK\xF6ln,438.5\n\xC4\xF6 Nord,438.6\n";
    // Automatic reading picks code page 936 for these bytes too, so the name comes out as the text
    // shown rather than Köln.
    const auto guessed = plan(western);
    EXPECT_EQ(guessed.encoding, csv::Encoding::cp936);
    EXPECT_EQ(guessed.firstNames.front(), "K鰈n");
    // Read as code page 1252 the names are Köln and Äö Nord. Their aliases drop ö and Ä, giving
    // "KLN" and, after trimming, "NORD".
    const auto chosen = plan(western, {.encoding = csv::Encoding::cp1252});
    EXPECT_EQ(chosen.encoding, csv::Encoding::cp1252);
    EXPECT_EQ(chosen.firstNames, (std::vector<std::string>{"Köln", "Äö Nord"}));
    ASSERT_EQ(chosen.renamed.size(), 2u);
    EXPECT_EQ(chosen.renamed[0].alias, "KLN");
    EXPECT_EQ(chosen.renamed[1].alias, "NORD");
    // Forcing UTF-8 on these bytes refuses the file instead of guessing.
    EXPECT_EQ(plan(western, {.encoding = csv::Encoding::utf8}).refusal, Refusal::notInEncoding);
    EXPECT_EQ(plan(gbk, {.encoding = csv::Encoding::cp936}).channels.size(), 1u);
    EXPECT_EQ(plan("Frequency,Name\n438.5,中\n", {.encoding = csv::Encoding::cp936}).refusal,
              Refusal::notInEncoding)
        << "UTF-8 bytes of 中 are no code page 936 text";
}

// Lines starting with # and rows of only commas or spaces are passed over without a report, but
// they still count toward line numbers.
TEST_F(CsvImport, CommentsBlankRowsAndOneToneColumnAreReadAsTheOtherToolsDo) {
    const auto p = plan("# Club repeaters\n"
                        "# updated 2024\n"
                        "Location,Name,Frequency,Tone,rToneFreq\n"
                        "1,Hill,438.5,TSQL,67.0\n"
                        "# the next one is new\n"
                        ",,,,\n"
                        "2,Town,438.6,Tone,100.0\n"
                        " , ,\n");
    EXPECT_FALSE(p.refusal);
    EXPECT_EQ(p.placement, Placement::byLocation);
    EXPECT_TRUE(p.skipped.empty()) << describeInEnglish(p.skipped.front());
    ASSERT_EQ(p.channels.size(), 2u);
    EXPECT_EQ(p.channels[0].line, 4);
    // TSQL with only rToneFreq sets both directions from it, while Tone with rToneFreq sets
    // transmit only.
    EXPECT_EQ(p.channels[0].record[F::rxTone], "67.0");
    EXPECT_EQ(p.channels[0].record[F::txTone], "67.0");
    EXPECT_EQ(p.channels[1].channel, 2);
    EXPECT_EQ(p.channels[1].record[F::txTone], "100.0");
    EXPECT_EQ(p.channels[1].record[F::rxTone], "禁用");

    // When cToneFreq is the only tone column, Tone takes its transmit tone from it.
    const auto receiveColumn = plan("Frequency,Tone,cToneFreq\n438.5,Tone,88.5\n");
    ASSERT_EQ(receiveColumn.channels.size(), 1u);
    EXPECT_EQ(receiveColumn.channels[0].record[F::txTone], "88.5");
}

TEST_F(CsvImport, QuotedFieldsMayHoldCommasQuotesAndLineEnds) {
    // The first Name decodes to Hill, "North" and its Comment spans two physical lines. The last
    // row opens a quote that never closes.
    const auto p = plan("Name,Frequency,Comment\n"
                        "\"Hill, \"\"North\"\"\",438.5,\"two\nlines\"\n"
                        "bad,146.52,\n"
                        "\"open,438.6\n");
    ASSERT_EQ(p.channels.size(), 1u);
    // The comma and quotes are dropped and "HILL NORTH" is cut to six characters.
    EXPECT_EQ(p.channels[0].record[F::alias], "HILL N");
    ASSERT_EQ(p.skipped.size(), 2u);
    EXPECT_EQ(p.skipped[0].line, 4) << "the quoted line end counts";
    // The unclosed quote runs to the end of the text, so that row is skipped although it holds
    // 438.6.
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
        csv::Encoding encoding = csv::Encoding::automatic;
    };
    // "Freq" is not taken as Frequency. A header with no rows refuses with nothing skipped, while
    // rows that all fail refuse with each one reported. The same bytes refuse as notText when read
    // automatically and as notInEncoding when UTF-8 is forced.
    const Case cases[] = {
        {"", Refusal::noFrequencyColumn, 0},
        {"# only a comment\n,,\n", Refusal::noFrequencyColumn, 0},
        {"Location,Name,Freq\n1,a,438.5\n", Refusal::noFrequencyColumn, 0},
        {"Location,Frequency\n", Refusal::noUsableRow, 0},
        {"Location,Frequency\n1,146.52\n2,abc\n", Refusal::noUsableRow, 2},
        {"Frequency\n\x81\x20", Refusal::notText, 0},
        {"Frequency\n\x81\x20", Refusal::notInEncoding, 0, csv::Encoding::utf8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const ImportPlan p = plan(c.text, {.encoding = c.encoding});
        EXPECT_EQ(p.refusal, c.refusal);
        EXPECT_EQ(p.skipped.size(), c.skipped);
        // Applying a refused plan must leave the programmed channel 1 exactly as it was.
        applyImport(p, plug);
        EXPECT_EQ(plug.channels.record(1), before);
    }
    EXPECT_EQ(refusalInEnglish(plan("Name\n"), "a.csv"),
              "a.csv has no Frequency column; no channel was imported.");
    EXPECT_EQ(refusalInEnglish(plan("\xFF", {.encoding = csv::Encoding::utf8}), "a.csv"),
              "a.csv cannot be read as UTF-8; no channel was imported.");
}

TEST_F(CsvImport, ApplyingWritesThePlannedChannelsAndLeavesTheOthers) {
    program(2, "430.00000");
    program(9, "431.00000");
    // Row 1 fills an empty channel and row 2 replaces programmed channel 2. Channel 9 is not in
    // the file, so it stays, and channel 3 stays empty.
    const auto p = plan("Location,Frequency\n1,438.5\n2,438.6\n");
    applyImport(p, plug);
    EXPECT_EQ(plug.channels.field(1, F::rxFrequency), "438.50000");
    EXPECT_EQ(plug.channels.field(2, F::rxFrequency), "438.60000");
    EXPECT_EQ(plug.channels.field(9, F::rxFrequency), "431.00000");
    EXPECT_TRUE(plug.channels.isEmpty(3));
}

TEST_F(CsvImport, TheReportSaysWhereRowsGoWhatTheyReplaceAndWhyRowsWereSkipped) {
    program(2, "430.00000");
    plug.channels.setField(2, F::alias, "HILL");
    const auto p = plan("Location,Name,Frequency,Mode\n1,,438.5,\n2,Town,438.6,\n3,,438.7,AM\n"
                        "5,,438.8,\n");
    // Rows 1, 2 and 5 are planned (the AM row is skipped). Consecutive channels join into a range
    // and the rest are listed after a comma.
    EXPECT_EQ(channelRanges(p), "1-2, 5");
    // Placeholder texts make the expected report readable; %1, %2 and %3 are filled in order.
    const UiTexts english = [] {
        UiTexts t;
        t.setText(TextId::importReadAs, "Read as %1.");
        t.setText(TextId::importTaken, "Rows: %1, into %2.");
        t.setText(TextId::importByLocation, "By Location.");
        t.setText(TextId::importReplaces, "Replaced: %1");
        t.setText(TextId::importReplacedChannel, "%1: %2 -> %3");
        t.setText(TextId::importRenamed, "%1 as %2");
        t.setText(TextId::importSkipped, "Skipped: %1");
        t.setText(TextId::importSkippedLine, "Line %1: %2");
        t.setText(TextId::skipUnsupportedMode, "mode %1");
        return t;
    }();
    EXPECT_EQ(
        reportText(p, "a.csv", english),
        "Read as UTF-8.\nRows: 3, into 1-2, 5.\nBy Location.\n\nReplaced: 1\n2: HILL -> TOWN\n"
        "\nLine 3: Town as TOWN\n\nSkipped: 1\nLine 4: mode AM");
    // With default texts a refused plan still states the encoding, then the refusal.
    EXPECT_EQ(reportText(plan("Name\nx\n"), "a.csv", UiTexts()),
              "按 UTF-8 读取。\na.csv 没有 Frequency 列,没有导入任何信道。");
    Codeplug fresh;
    // With no band known the report adds a line naming the coverage used. An emptyChannels plan
    // from 7 says where rows go and that programmed channels are kept.
    EXPECT_EQ(reportText(planImport("Frequency\n438.5\n", fresh,
                                    {.placement = Placement::emptyChannels, .first = 7}),
                         "a.csv", UiTexts()),
              "按 UTF-8 读取。\n频段未知:只按电台的频率范围 100-999.99999MHz 检查频率。\n"
              "1 行将导入信道 7。\n只放入信道 7 起的空信道,按信道顺序,不替换已编程的信道。");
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
    // Four inputs that each must be refused; the pack's refusal wording must match the built-in
    // English for each.
    for (const auto& [text, encoding] : {std::pair{"\x81\x20", csv::Encoding::automatic},
                                         {"\x81", csv::Encoding::cp936},
                                         {"Name\n", csv::Encoding::automatic},
                                         {"Frequency\n", csv::Encoding::automatic}}) {
        const ImportPlan refused = planImport(text, english, {.encoding = encoding});
        ASSERT_TRUE(refused.refusal) << text;
        EXPECT_EQ(refusalText(refused, "a.csv", english.texts), refusalInEnglish(refused, "a.csv"));
    }
    // Each encoding choice, including automatic, must be named the same way by the pack as by the
    // built-in English.
    for (const auto encoding : {csv::Encoding::automatic, csv::Encoding::utf8, csv::Encoding::cp936,
                                csv::Encoding::cp1252})
        EXPECT_EQ(encodingName(encoding, english.texts), encodingNameInEnglish(encoding));
}

} // namespace
} // namespace ktr::exchange
