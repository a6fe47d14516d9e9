/*
 * Words why an imported row was skipped, in the interface language or in English. Each SkipReason
 * indexes kReasons for a TextId and an English pattern. fill puts the problem's value into %1 and
 * its detail into %2, and lineText or lineInEnglish then prefixes the file line.
 */
#include "core/exchange/SkippedRow.h"

#include "core/i18n/UiTexts.h"
#include "core/util/TextFormat.h"

#include <array>

namespace ktr::exchange {
namespace {

struct ReasonText {
    TextId id;
    std::string_view english; // what the command-line tool prints
};

// In SkipReason order.
constexpr std::array<ReasonText, 23> kReasons = {{
    {TextId::skipUnclosedQuote, "a quoted field is not closed"},
    {TextId::skipNoFrequency, "frequency '%1' is empty or not a number"},
    {TextId::skipFrequencyOutside, "frequency %1 MHz is outside the band's receive range %2"},
    {TextId::skipFrequencyOutsideCoverage, "frequency %1 MHz is outside the radio's coverage %2"},
    {TextId::skipFrequencyOffStep, "frequency %1 MHz is not on the radio's 250 Hz step"},
    {TextId::skipTransmitOutside,
     "transmit frequency %1 MHz is outside the band's receive range %2"},
    {TextId::skipTransmitOutsideTxRange,
     "transmit frequency %1 MHz is outside the band's transmit range %2"},
    {TextId::skipTransmitOutsideCoverage,
     "transmit frequency %1 MHz is outside the radio's coverage %2"},
    {TextId::skipTransmitOffStep, "transmit frequency %1 MHz is not on the radio's 250 Hz step"},
    {TextId::skipDuplexOff, "Duplex is off: every channel of this radio transmits"},
    {TextId::skipUnknownDuplex, "unknown Duplex '%1'"},
    {TextId::skipBadOffset, "Offset '%1' is not a number"},
    {TextId::skipUnknownToneMode, "unknown Tone '%1'"},
    {TextId::skipReverseToneSquelch, "Tone '%1': this radio has no reverse tone squelch"},
    {TextId::skipUnknownCrossMode, "unknown CrossMode '%1'"},
    {TextId::skipToneNotInTable, "tone %1 Hz is not in the radio's tone table"},
    {TextId::skipCodeNotInTable, "DCS code %1 is not in the radio's code table"},
    {TextId::skipBadPolarity, "DtcsPolarity '%1' is not two of N and R"},
    {TextId::skipUnsupportedMode, "Mode '%1' is not FM or NFM"},
    {TextId::skipUnknownPower, "unknown Power '%1'"},
    {TextId::skipBadLocation, "Location '%1' is not one of the radio's channels 1 to 128"},
    {TextId::skipReplacedByLater, "Location %1 comes again on line %2, which takes its place"},
    {TextId::skipNoFreeChannel, "no channel is left for this row"},
}};
// Fails the build when the table and the enum differ in count; it cannot catch reordered entries,
// so these must follow SkipReason order.
static_assert(kReasons.size() == static_cast<std::size_t>(SkipReason::noFreeChannel) + 1);

// Lower-case "line" for the command-line tool; the translated form comes from importSkippedLine.
constexpr std::string_view kEnglishLine = "line %1: %2";

// The enum value is used as an index, so reason must be one of the listed enumerators.
const ReasonText& textOf(SkipReason reason) {
    return kReasons[static_cast<std::size_t>(reason)];
}

std::string fill(std::string_view pattern, const RowProblem& problem) {
    return formatText(pattern, {problem.value, problem.detail});
}

} // namespace

// The translated pattern is filled first, then wrapped with the row's line number.
std::string describe(const SkippedRow& row, const UiTexts& texts) {
    return lineText(row.line, fill(texts.text(textOf(row.problem.reason).id), row.problem), texts);
}

std::string describeInEnglish(const SkippedRow& row) {
    return lineInEnglish(row.line, fill(textOf(row.problem.reason).english, row.problem));
}

std::string lineText(int line, const std::string& text, const UiTexts& texts) {
    return formatText(texts.text(TextId::importSkippedLine), {std::to_string(line), text});
}

std::string lineInEnglish(int line, const std::string& text) {
    return formatText(kEnglishLine, {std::to_string(line), text});
}

} // namespace ktr::exchange
