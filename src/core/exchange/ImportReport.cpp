#include "exchange/ImportReport.h"

#include "model/UiTexts.h"
#include "util/TextFormat.h"

#include <algorithm>
#include <array>

namespace ktr::exchange {
namespace {

struct RefusalText {
    TextId id;
    std::string_view english;
};
// In Refusal order.
constexpr std::array<RefusalText, 3> kRefusals = {{
    {TextId::csvNotText, "%1 is neither UTF-8 nor code page 936 text."},
    {TextId::csvNoFrequencyColumn, "%1 has no Frequency column; no channel was imported."},
    {TextId::csvNoUsableRow, "%1 has no row that can be imported; no channel was imported."},
}};

TextId placementText(Placement placement) {
    switch (placement) {
    case Placement::byLocation:
        break;
    case Placement::inFileOrder:
        return TextId::importInFileOrder;
    case Placement::afterLast:
        return TextId::importAfterLast;
    }
    return TextId::importByLocation;
}

} // namespace

std::string channelRanges(const ImportPlan& plan) {
    std::vector<int> channels;
    for (const ImportedChannel& c : plan.channels)
        channels.push_back(c.channel);
    std::sort(channels.begin(), channels.end());
    std::string text;
    for (std::size_t i = 0; i < channels.size();) {
        std::size_t last = i;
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
    std::string report;
    if (plan.refusal) {
        report = refusalText(*plan.refusal, file, texts);
    } else {
        report = formatText(texts.text(TextId::importTaken),
                            {std::to_string(plan.channels.size()), channelRanges(plan)});
        report += "\n" + texts.text(placementText(plan.placement));
        if (plan.replaced > 0)
            report += "\n" + formatText(texts.text(TextId::importReplaces),
                                        {std::to_string(plan.replaced)});
    }
    if (!plan.skipped.empty()) {
        report += "\n\n" + formatText(texts.text(TextId::importSkipped),
                                      {std::to_string(plan.skipped.size())});
        for (const SkippedRow& row : plan.skipped)
            report += "\n" + describe(row, texts);
    }
    return report;
}

std::string refusalText(Refusal refusal, std::string_view file, const UiTexts& texts) {
    return formatText(texts.text(kRefusals[static_cast<std::size_t>(refusal)].id), {file});
}

std::string refusalInEnglish(Refusal refusal, std::string_view file) {
    return formatText(kRefusals[static_cast<std::size_t>(refusal)].english, {file});
}

} // namespace ktr::exchange
