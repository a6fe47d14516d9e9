/*
 * Lists the differences between two codeplugs, with channels first and then radio-wide settings
 * and band ranges. compareChannels checks every field of every row that is programmed in either
 * codeplug. Two value texts count as equal when both are recognised as the same value.
 * compareSettings compares text settings by their text and other settings by their stored value,
 * and compares band ranges as strings. Each Difference carries a code name, both sides as text and
 * its kind. formatDifference turns one Difference into a single line.
 */
#include "core/exchange/CodeplugDiff.h"

#include "core/exchange/SettingValues.h"
#include "core/model/Codeplug.h"

#include <cstdio>

namespace ktr::exchange {
namespace {

// A field's text as a value of the field when it is one of its value texts in any language.
bool sameValue(const UiTexts& texts, const ChannelFieldInfo& info, const std::string& a,
               const std::string& b) {
    // Fields without a value list are equal only when their texts are identical.
    if (a == b)
        return true;
    if (info.values.empty())
        return false;
    // Both texts are recognised with the first codeplug's texts. A text that is not recognised
    // never matches, because va must hold a value.
    const auto va = texts.recognise(a, info.values);
    return va && va == texts.recognise(b, info.values);
}

std::string channelName(int row, const ChannelFieldInfo& info) {
    char number[8];
    // %03d pads the row to three digits: row 5 gives "005".
    std::snprintf(number, sizeof number, "%03d", row);
    return "channel " + std::string(number) + " " + std::string(info.name);
}

void compareChannels(const Codeplug& first, const Codeplug& second, std::vector<Difference>& out) {
    for (int row = 1; row <= ChannelTable::kChannels; ++row) {
        // A row is compared when either side is programmed, so a channel present in only one
        // codeplug reports each field that differs.
        if (first.channels.isEmpty(row) && second.channels.isEmpty(row))
            continue;
        const ChannelRecord a = first.channels.record(row);
        const ChannelRecord b = second.channels.record(row);
        for (const ChannelFieldInfo& info : allChannelFields())
            if (!sameValue(first.texts, info, a[info.id], b[info.id]))
                out.push_back({.what = channelName(row, info),
                               .first = a[info.id],
                               .second = b[info.id],
                               .kind = Difference::Kind::ChannelField,
                               .channel = row,
                               .field = info.id});
    }
}

void compareSettings(const Codeplug& first, const Codeplug& second, std::vector<Difference>& out) {
    for (const SettingInfo& info : allSettings()) {
        // Only the comparison depends on the kind. The reported values always come from
        // settingValueText.
        const bool same = info.kind == SettingKind::Text
                              ? first.settings.text(info.id) == second.settings.text(info.id)
                              : first.settings.value(info.id) == second.settings.value(info.id);
        if (!same)
            out.push_back({.what = std::string(info.name),
                           .first = settingValueText(first, info.id),
                           .second = settingValueText(second, info.id),
                           .kind = Difference::Kind::Setting,
                           .setting = info.id});
    }
    // Band ranges are compared as the strings bandRange returns.
    for (const auto& [field, name] : kBandFieldNames) {
        const std::string a = first.settings.bandRange(field);
        const std::string b = second.settings.bandRange(field);
        if (a != b)
            out.push_back({.what = std::string(name),
                           .first = a,
                           .second = b,
                           .kind = Difference::Kind::Band,
                           .band = field});
    }
}

} // namespace

std::vector<Difference> compareCodeplugs(const Codeplug& first, const Codeplug& second) {
    std::vector<Difference> differences;
    compareChannels(first, second, differences);
    compareSettings(first, second, differences);
    return differences;
}

std::string formatDifference(const Difference& difference) {
    return difference.what + ": \"" + difference.first + "\" -> \"" + difference.second + "\"";
}

} // namespace ktr::exchange
