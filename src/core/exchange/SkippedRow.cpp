#include "exchange/SkippedRow.h"

#include "model/UiTexts.h"
#include "util/TextFormat.h"

#include <array>

namespace ktr::exchange {
namespace {

struct ReasonText {
    TextId id;
    std::string_view english; // what the command-line tool prints
};

// In SkipReason order.
constexpr std::array<ReasonText, 16> kReasons = {{
    {TextId::skipUnclosedQuote, "a quoted field is not closed"},
    {TextId::skipNoFrequency, "frequency '%1' is empty or not a number"},
    {TextId::skipFrequencyOutside, "frequency %1 MHz is outside the band's receive range %2"},
    {TextId::frequencyOffStep,
     "'%1' is not a frequency the radio can hold: above 550 MHz it keeps steps of 250 Hz"},
    {TextId::skipTransmitOutside,
     "transmit frequency %1 MHz is outside the band's receive range %2"},
    {TextId::skipDuplexOff, "Duplex is off: every channel of this radio transmits"},
    {TextId::skipUnknownDuplex, "unknown Duplex '%1'"},
    {TextId::skipBadOffset, "Offset '%1' is not a number"},
    {TextId::skipUnknownToneMode, "unknown Tone '%1'"},
    {TextId::skipUnknownCrossMode, "unknown CrossMode '%1'"},
    {TextId::skipToneNotInTable, "tone %1 Hz is not in the radio's tone table"},
    {TextId::skipCodeNotInTable, "DCS code %1 is not in the radio's code table"},
    {TextId::skipBadPolarity, "DtcsPolarity '%1' is not two of N and R"},
    {TextId::skipUnsupportedMode, "Mode '%1' is not FM or NFM"},
    {TextId::skipUnknownPower, "unknown Power '%1'"},
    {TextId::skipNoFreeChannel, "no free channel is left"},
}};
static_assert(kReasons.size() == static_cast<std::size_t>(SkipReason::noFreeChannel) + 1);

constexpr std::string_view kEnglishLine = "line %1: %2";

const ReasonText& textOf(SkipReason reason) {
    return kReasons[static_cast<std::size_t>(reason)];
}

std::string fill(std::string_view pattern, const RowProblem& problem) {
    return formatText(pattern, {problem.value, problem.range});
}

} // namespace

std::string describe(const SkippedRow& row, const UiTexts& texts) {
    const std::string why = fill(texts.text(textOf(row.problem.reason).id), row.problem);
    return formatText(texts.text(TextId::importSkippedLine), {std::to_string(row.line), why});
}

std::string describeInEnglish(const SkippedRow& row) {
    const std::string why = fill(textOf(row.problem.reason).english, row.problem);
    return formatText(kEnglishLine, {std::to_string(row.line), why});
}

} // namespace ktr::exchange
