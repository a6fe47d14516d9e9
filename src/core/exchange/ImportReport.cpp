/*
 * Builds the text a user reads before confirming an import, or the reason an import was refused,
 * from an ImportPlan. reportText drives it. A Report collects lines worded through UiTexts and
 * formatText. The encoding line comes first when the file could be decoded. Then comes either the
 * refusal or describeTaken's account of channels, placement, replacements and renames, and after
 * that the skipped rows. Refusal and encoding wordings come from two fixed tables indexed by enum
 * value, so both tables must stay in their enums' order.
 */
#include "core/exchange/ImportReport.h"

#include "core/i18n/UiTexts.h"
#include "core/util/TextFormat.h"

#include <algorithm>
#include <array>

namespace ktr::exchange {
namespace {

// Pairs a translated text with the English wording used by the *InEnglish functions; a default
// TextId means the English wording is shown in every language.
struct Wording {
    TextId id;
    std::string_view english;
};
// In Refusal order.
constexpr std::array<Wording, 4> kRefusals = {{
    {TextId::csvNotText, "%1 is neither UTF-8 nor code page 936 text."},
    {TextId::csvNotInEncoding, "%1 cannot be read as %2; no channel was imported."},
    {TextId::csvNoFrequencyColumn, "%1 has no Frequency column; no channel was imported."},
    {TextId::csvNoUsableRow, "%1 has no row that can be imported; no channel was imported."},
}};
// In csv::Encoding order; UTF-8 is called so in every language.
constexpr std::array<Wording, 4> kEncodings = {{
    {TextId::encodingAutomatic, "Automatic (UTF-8, else code page 936)"},
    {TextId{}, "UTF-8"},
    {TextId::encodingCp936, "Chinese (code page 936)"},
    {TextId::encodingCp1252, "Western (Windows-1252)"},
}};

// byLocation breaks out of the switch to the final return, which also answers any value outside
// the listed cases.
TextId placementText(Placement placement) {
    switch (placement) {
    case Placement::byLocation:
        break;
    case Placement::inFileOrder:
        return TextId::importInFileOrder;
    case Placement::emptyChannels:
        return TextId::importIntoEmpty;
    }
    return TextId::importByLocation;
}

// The two refusals that mean the text itself could not be read; for them reportText names no
// encoding the file was read as.
bool wasDecoded(const ImportPlan& plan) {
    return plan.refusal != Refusal::notText && plan.refusal != Refusal::notInEncoding;
}

// The plan's lines for the user, given how each text is worded.
class Report {
public:
    // Holds texts by reference, so the UiTexts must outlive the Report.
    explicit Report(const UiTexts& texts) : texts_(texts) {}

    void line(TextId id, std::initializer_list<std::string_view> values = {}) {
        add(formatText(texts_.text(id), values));
    }
    // A newline goes only between lines, so the text never starts with one.
    void add(const std::string& text) {
        if (!text_.empty())
            text_ += '\n';
        text_ += text;
    }
    // A bare newline; the next add supplies its own, leaving one empty line between sections.
    void gap() { text_ += '\n'; }
    std::string text() const { return text_; }

private:
    const UiTexts& texts_;
    std::string text_;
};

// The ranges come from channelRanges, e.g. channels 1, 2, 3 and 7 give "1-3, 7"; plan.first fills
// the placement wording.
void describeTaken(const ImportPlan& plan, const UiTexts& texts, Report& report) {
    report.line(TextId::importTaken, {std::to_string(plan.channels.size()), channelRanges(plan)});
    report.line(placementText(plan.placement), {std::to_string(plan.first)});
    if (!plan.replaced.empty()) {
        report.gap();
        report.line(TextId::importReplaces, {std::to_string(plan.replaced.size())});
        for (const ReplacedChannel& c : plan.replaced)
            report.line(TextId::importReplacedChannel,
                        {std::to_string(c.channel), c.alias, c.newAlias});
    }
    // Renamed rows pass through lineText so each carries its file line, worded like a skipped row.
    if (!plan.renamed.empty()) {
        report.gap();
        for (const RenamedRow& row : plan.renamed)
            report.add(lineText(
                row.line, formatText(texts.text(TextId::importRenamed), {row.name, row.alias}),
                texts));
    }
}

} // namespace

// Sorts the channel numbers, then folds each run of consecutive numbers into "first-last": 9, 1,
// 2, 3, 12 sort to 1, 2, 3, 9, 12 and give "1-3, 9, 12". A plan with no channels gives "".
std::string channelRanges(const ImportPlan& plan) {
    std::vector<int> channels;
    for (const ImportedChannel& c : plan.channels)
        channels.push_back(c.channel);
    std::sort(channels.begin(), channels.end());
    std::string text;
    for (std::size_t i = 0; i < channels.size();) {
        std::size_t last = i;
        // Extends the run while the next number is exactly one more than the current.
        while (last + 1 < channels.size() && channels[last + 1] == channels[last] + 1)
            ++last;
        if (!text.empty())
            text += ", ";
        text += std::to_string(channels[i]);
        if (last > i)
            text += "-" + std::to_string(channels[last]);
        i = last + 1;
    }
    return text;
}

std::string reportText(const ImportPlan& plan, std::string_view file, const UiTexts& texts) {
    Report report(texts);
    if (wasDecoded(plan)) {
        report.line(TextId::importReadAs, {encodingName(plan.encoding, texts)});
        if (!plan.bandKnown)
            report.line(TextId::importCoverageOnly);
    }
    // A refused plan shows its reason instead of the taken section, but its skipped rows still
    // follow.
    if (plan.refusal)
        report.add(refusalText(plan, file, texts));
    else
        describeTaken(plan, texts, report);
    if (!plan.skipped.empty()) {
        report.gap();
        report.line(TextId::importSkipped, {std::to_string(plan.skipped.size())});
        for (const SkippedRow& row : plan.skipped)
            report.add(describe(row, texts));
    }
    return report.text();
}

std::string refusalText(const ImportPlan& plan, std::string_view file, const UiTexts& texts) {
    // A plan without a refusal is worded as noUsableRow; the enum value indexes kRefusals
    // directly.
    const auto refusal = plan.refusal.value_or(Refusal::noUsableRow);
    return formatText(texts.text(kRefusals[static_cast<std::size_t>(refusal)].id),
                      {file, encodingName(plan.encoding, texts)});
}

std::string refusalInEnglish(const ImportPlan& plan, std::string_view file) {
    const auto refusal = plan.refusal.value_or(Refusal::noUsableRow);
    return formatText(kRefusals[static_cast<std::size_t>(refusal)].english,
                      {file, encodingNameInEnglish(plan.encoding)});
}

// The UTF-8 entry has no TextId, so its English name is returned unchanged whatever the language.
std::string encodingName(csv::Encoding encoding, const UiTexts& texts) {
    const Wording& name = kEncodings[static_cast<std::size_t>(encoding)];
    return name.id == TextId{} ? std::string(name.english) : texts.text(name.id);
}

std::string encodingNameInEnglish(csv::Encoding encoding) {
    return std::string(kEncodings[static_cast<std::size_t>(encoding)].english);
}

} // namespace ktr::exchange
