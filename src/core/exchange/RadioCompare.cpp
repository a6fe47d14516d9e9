/*
 * Turns the differences between two codeplugs into one display line each. readChanges runs
 * exchange::compareCodeplugs and words each Difference through lineOf. writeChanges first builds
 * the codeplug a write would leave. It copies the radio's read, applies the write to the copy with
 * link::applyWrite, and then compares the untouched read with that copy.
 */
#include "core/exchange/RadioCompare.h"

#include "core/exchange/CodeplugDiff.h"
#include "core/link/WriteOutcome.h"
#include "core/model/Codeplug.h"
#include "core/model/CodeplugState.h"
#include "core/util/TextFormat.h"

namespace ktr {
namespace {

using exchange::Difference;

std::string lineOf(const Difference& d, const UiTexts& texts) {
    // An empty value is replaced by the empty-value text, so a field that was cleared still shows
    // something.
    const auto shown = [&](const std::string& value) {
        return value.empty() ? texts.text(TextId::verifyEmptyValue) : value;
    };
    switch (d.kind) {
    case Difference::Kind::ChannelField:
        // A grid header may end in a space.
        return formatText(texts.text(TextId::compareChannelLine),
                          {std::to_string(d.channel), trimSpaces(texts.fieldLabel(d.field)),
                           shown(d.first), shown(d.second)});
    case Difference::Kind::Setting:
        return formatText(
            texts.text(TextId::compareSettingLine),
            {trimSpaces(texts.settingLabel(d.setting)), shown(d.first), shown(d.second)});
    case Difference::Kind::Band:
        break;
    }
    // A write never sends the band limits: only two reads tell these apart.
    return formatText(texts.text(TextId::compareSettingLine),
                      {d.what, shown(d.first), shown(d.second)});
}

} // namespace

std::vector<std::string> readChanges(const Codeplug& before, const Codeplug& after,
                                     const UiTexts& texts) {
    std::vector<std::string> lines;
    for (const Difference& difference : exchange::compareCodeplugs(before, after))
        lines.push_back(lineOf(difference, texts));
    return lines;
}

std::vector<std::string> writeChanges(const Codeplug& radio, const Codeplug& written,
                                      std::optional<int> startChannel, const UiTexts& texts) {
    // Works on a copy so the radio's read stays as it was for the comparison.
    Codeplug after;
    copyCodeplug(radio, after);
    link::applyWrite(written, startChannel, after);
    return readChanges(radio, after, texts);
}

} // namespace ktr
