/*
 * Checks how readTones turns the seven tone columns of a CSV row into a transmit and receive
 * ToneCode pair, and how writeTones fills those columns back. tonesOf puts the given columns under
 * a fixed header, parses the text and hands the second record to readTones through a CsvHeader and
 * a CsvRow. ctcss and dcs find a tone's ToneCode by searching the radio's tables, so expected
 * values come from the same tables the reader uses. The tests cover every mode, each reason a row
 * is refused, a write-then-read round trip over all pairs, and the defaults written into columns a
 * mode leaves unused.
 */
#include "core/exchange/CsvTones.h"

#include <gtest/gtest.h>

namespace ktr::exchange {
namespace {

constexpr std::string_view kHeader =
    "Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,RxDtcsCode,CrossMode\n";

RowResult<TonePair> tonesOf(std::string_view columns) {
    // The final newline ends the row record. records.at(0) is the header and at(1) the row; at
    // throws if parse returned fewer records.
    const auto records = csv::parse(std::string(kHeader) + std::string(columns) + "\n");
    const CsvHeader header(records.at(0).fields);
    return readTones(CsvRow(header, records.at(1)));
}

// Compares against each table entry's text from 1 to kCtcssCount. An unknown text throws while the
// case list is built, so a mistyped expectation fails loudly instead of comparing against a wrong
// code.
ToneCode ctcss(std::string_view hz) {
    for (int n = 1; n <= tones::kCtcssCount; ++n)
        if (tones::ctcssText(n) == hz)
            return {ToneKind::Ctcss, n};
    throw std::invalid_argument(std::string(hz));
}

// Matches the code by its digits as an int, so 23 and 023 are the same code; inverted only changes
// the kind, not the table number.
ToneCode dcs(int digits, bool inverted = false) {
    for (int n = 1; n <= tones::kDcsCount; ++n)
        if (tones::dcsDigits(n) == digits)
            return {inverted ? ToneKind::DcsInverted : ToneKind::DcsNormal, n};
    throw std::invalid_argument(std::to_string(digits));
}

// A value-initialised ToneCode, used as the off tone in expected pairs.
const ToneCode kOff{};

TEST(CsvTones, EachModeTakesItsColumnsAndPolarityAppliesToEveryCode) {
    struct Case {
        std::string_view columns;
        TonePair expected; // transmit, receive
    };
    // Tone sends rToneFreq and receives nothing. TSQL uses cToneFreq on both sides. DTCS uses
    // DtcsCode on both sides: the first polarity letter sets transmit, the second receive, either
    // case is accepted, and an empty polarity means normal. An empty mode is off on both sides.
    const Case cases[] = {
        {",88.5,88.5,023,NN,023,Tone->Tone", {kOff, kOff}},
        {"Tone,100.0,67.0,023,NN,023,Tone->Tone", {ctcss("100.0"), kOff}},
        {"TSQL,100.0,67.0,023,NN,023,Tone->Tone", {ctcss("67.0"), ctcss("67.0")}},
        {"tsql,,254.1,,,,", {ctcss("254.1"), ctcss("254.1")}},
        {"DTCS,88.5,88.5,754,NN,023,Tone->Tone", {dcs(754), dcs(754)}},
        {"DTCS,88.5,88.5,23,NR,754,Tone->Tone", {dcs(23), dcs(23, true)}},
        {"DTCS,88.5,88.5,023,RN,023,Tone->Tone", {dcs(23, true), dcs(23)}},
        {"DTCS,88.5,88.5,017,rr,023,", {dcs(17, true), dcs(17, true)}},
        {"DTCS,88.5,88.5,017,,023,", {dcs(17), dcs(17)}},
        {"Cross,100.0,67.0,023,NN,023,Tone->Tone", {ctcss("100.0"), ctcss("67.0")}},
        {"Cross,100.0,67.0,023,NR,754,Tone->DTCS", {ctcss("100.0"), dcs(754, true)}},
        {"Cross,100.0,67.0,023,RN,754,DTCS->Tone", {dcs(23, true), ctcss("67.0")}},
        {"Cross,100.0,67.0,023,RR,754,DTCS->", {dcs(23, true), kOff}},
        {"Cross,100.0,67.0,023,NN,754,->Tone", {kOff, ctcss("67.0")}},
        {"Cross,100.0,67.0,023,NR,754,->DTCS", {kOff, dcs(754, true)}},
        {"Cross,100.0,67.0,023,RN,754,DTCS->DTCS", {dcs(23, true), dcs(754)}},
        // columns the mode does not use may hold anything
        {"Tone,88.50,x,y,zz,w,v", {ctcss("88.5"), kOff}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.columns);
        const auto result = tonesOf(c.columns);
        // On a refused row the reason's number is printed, so a failure shows which rule fired.
        ASSERT_TRUE(std::holds_alternative<TonePair>(result))
            << static_cast<int>(std::get<RowProblem>(result).reason);
        EXPECT_EQ(std::get<TonePair>(result), c.expected);
    }
}

TEST(CsvTones, AToneOrCodeOrModeTheRadioLacksIsNamed) {
    struct Case {
        std::string_view columns;
        RowProblem problem;
    };
    // Each refusal carries a reason and the text that caused it: a frequency not in the table
    // (88.55 is not rounded to 88.5, and an empty one is refused too), a code not in the table or
    // with a letter prefix, a polarity that is not two of N and R, an unlisted cross mode, the
    // reverse squelch modes, and any other mode.
    const Case cases[] = {
        {"Tone,69.4,88.5,023,NN,023,", {SkipReason::toneNotInTable, "69.4"}},
        {"TSQL,88.5,,023,NN,023,", {SkipReason::toneNotInTable, ""}},
        {"Tone,88.55,88.5,023,NN,023,", {SkipReason::toneNotInTable, "88.55"}},
        {"DTCS,88.5,88.5,018,NN,023,", {SkipReason::codeNotInTable, "018"}},
        {"DTCS,88.5,88.5,D023,NN,023,", {SkipReason::codeNotInTable, "D023"}},
        {"DTCS,88.5,88.5,023,NX,023,", {SkipReason::badPolarity, "NX"}},
        {"DTCS,88.5,88.5,023,N,023,", {SkipReason::badPolarity, "N"}},
        {"Cross,88.5,88.5,023,NN,999,->DTCS", {SkipReason::codeNotInTable, "999"}},
        {"Cross,88.5,88.5,023,NN,023,Tone->", {SkipReason::unknownCrossMode, "Tone->"}},
        {"DTCS-R,88.5,88.5,023,NN,023,", {SkipReason::reverseToneSquelch, "DTCS-R"}},
        {"TSQL-R,88.5,88.5,023,NN,023,", {SkipReason::reverseToneSquelch, "TSQL-R"}},
        {"DV,88.5,88.5,023,NN,023,", {SkipReason::unknownToneMode, "DV"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.columns);
        const auto result = tonesOf(c.columns);
        // Checked first, so std::get below cannot throw.
        ASSERT_TRUE(std::holds_alternative<RowProblem>(result));
        EXPECT_EQ(std::get<RowProblem>(result), c.problem);
    }
}

TEST(CsvTones, WritingGivesTheModeThatReadsBackTheSameTones) {
    const ToneCode all[] = {kOff,          ctcss("67.0"), ctcss("254.1"), dcs(23),
                            dcs(23, true), dcs(754),      dcs(754, true)};
    // All 49 transmit and receive combinations of seven codes are written, read out in header
    // order, joined into a CSV line and parsed back. The pair must return unchanged, so writeTones
    // has to pick a mode and polarity that readTones decodes to the same codes.
    for (const ToneCode& tx : all) {
        for (const ToneCode& rx : all) {
            CsvFields fields;
            writeTones({tx, rx}, fields);
            std::vector<std::string> columns;
            for (const CsvColumn c :
                 {CsvColumn::Tone, CsvColumn::rToneFreq, CsvColumn::cToneFreq, CsvColumn::DtcsCode,
                  CsvColumn::DtcsPolarity, CsvColumn::RxDtcsCode, CsvColumn::CrossMode})
                columns.push_back(at(fields, c));
            // formatRecord ends the line with CRLF and tonesOf adds one more line end; the blank
            // line that makes yields no record.
            const std::string line = csv::formatRecord(columns);
            SCOPED_TRACE(line);
            const auto back = tonesOf(line);
            ASSERT_TRUE(std::holds_alternative<TonePair>(back));
            EXPECT_EQ(std::get<TonePair>(back), (TonePair{tx, rx}));
        }
    }
}

TEST(CsvTones, UnusedColumnsHoldTheConventionalDefaults) {
    const auto line = [](TonePair tones) {
        CsvFields fields;
        writeTones(tones, fields);
        std::string text;
        // Walks the CsvColumn values from Tone to CrossMode by number, which relies on those seven
        // columns being consecutive and on fields being indexable by that number.
        for (std::size_t i = static_cast<std::size_t>(CsvColumn::Tone);
             i <= static_cast<std::size_t>(CsvColumn::CrossMode); ++i)
            text += fields[i] + (i < static_cast<std::size_t>(CsvColumn::CrossMode) ? "," : "");
        return text;
    };
    // Columns a mode does not use hold 88.5, 023, NN and Tone->Tone, and an off pair writes an
    // empty mode.
    EXPECT_EQ(line({kOff, kOff}), ",88.5,88.5,023,NN,023,Tone->Tone");
    EXPECT_EQ(line({ctcss("67.0"), kOff}), "Tone,67.0,88.5,023,NN,023,Tone->Tone");
    EXPECT_EQ(line({ctcss("67.0"), ctcss("67.0")}), "TSQL,88.5,67.0,023,NN,023,Tone->Tone");
    // The same code on both sides uses DTCS even when the polarities differ; NR marks the inverted
    // receive.
    EXPECT_EQ(line({dcs(754), dcs(754, true)}), "DTCS,88.5,88.5,754,NR,023,Tone->Tone");
    // Two different CTCSS tones need Cross, with transmit in rToneFreq and receive in cToneFreq.
    EXPECT_EQ(line({ctcss("67.0"), ctcss("100.0")}), "Cross,67.0,100.0,023,NN,023,Tone->Tone");
    // An off transmit with inverted DCS receive writes ->DTCS, with the code in RxDtcsCode and R
    // as the second polarity letter.
    EXPECT_EQ(line({kOff, dcs(25, true)}), "Cross,88.5,88.5,023,NR,025,->DTCS");
    EXPECT_EQ(line({dcs(25), dcs(754)}), "Cross,88.5,88.5,025,NN,754,DTCS->DTCS");
}

} // namespace
} // namespace ktr::exchange
