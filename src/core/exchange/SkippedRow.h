#pragma once

#include <string>
#include <variant>

namespace ktr {
class UiTexts;
}

namespace ktr::exchange {

// Why a row of an imported file gives no channel.
enum class SkipReason {
    unclosedQuote,    // a quoted field runs to the end of the file
    noFrequency,      // empty or not a number
    frequencyOutside, // outside the selected band's receive range
    frequencyOffStep, // between the steps the radio can store (above 550 MHz)
    transmitOutside,  // the transmit frequency is
    duplexOff,        // no transmit frequency, which this radio always has
    unknownDuplex,
    badOffset, // not a number
    unknownToneMode,
    unknownCrossMode,
    toneNotInTable, // a CTCSS tone the radio does not have
    codeNotInTable, // a DCS code the radio does not have
    badPolarity,
    unsupportedMode, // not FM or NFM
    unknownPower,
    noFreeChannel,
};

// A reason with the value at fault.
struct RowProblem {
    SkipReason reason;
    std::string value;   // the field's text as the file has it
    std::string range{}; // frequencyOutside, transmitOutside: the range it must be in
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

} // namespace ktr::exchange
