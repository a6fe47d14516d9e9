#pragma once

#include <string>
#include <variant>

namespace ktr {
class UiTexts;
}

namespace ktr::exchange {

// Why a row of an imported file gives no channel.
enum class SkipReason {
    unclosedQuote,            // a quoted field runs to the end of the file
    noFrequency,              // empty or not a number
    frequencyOutside,         // outside the selected band's receive range
    frequencyOutsideCoverage, // no band known: outside what the radio covers at all
    frequencyOffStep,         // not a whole number of the radio's 250 Hz steps
    transmitOutside,          // outside the receive range, the transmit range being unknown
    transmitOutsideTxRange,
    transmitOutsideCoverage,
    transmitOffStep,
    duplexOff, // no transmit frequency, which this radio always has
    unknownDuplex,
    badOffset, // not a number
    unknownToneMode,
    reverseToneSquelch, // TSQL-R, DTCS-R
    unknownCrossMode,
    toneNotInTable, // a CTCSS tone the radio does not have
    codeNotInTable, // a DCS code the radio does not have
    badPolarity,
    unsupportedMode, // not FM or NFM
    unknownPower,
    badLocation,     // not a channel number of the radio
    replacedByLater, // a later row has the same Location
    noFreeChannel,
};

// A reason with the value at fault.
struct RowProblem {
    SkipReason reason;
    std::string value;    // the field's text as the file has it
    std::string detail{}; // the range a frequency must be in; replacedByLater: the later line
    friend bool operator==(const RowProblem&, const RowProblem&) = default;
};

// A value read from a row, or why the row is skipped.
template <typename T> using RowResult = std::variant<T, RowProblem>;

struct SkippedRow {
    int line = 0;
    RowProblem problem;
};

// "Line 7: tone 69.4 Hz is not in the radio's tone table", in the language of texts, or in
// English for the command-line tool.
std::string describe(const SkippedRow& row, const UiTexts& texts);
std::string describeInEnglish(const SkippedRow& row);
// "Line 7: text" in the language of texts; "line 7: text" in English.
std::string lineText(int line, const std::string& text, const UiTexts& texts);
std::string lineInEnglish(int line, const std::string& text);

} // namespace ktr::exchange
