/*
 * Applies pasted or bulk-entered text to one channel field under the rules of typed entry and
 * returns whether the value was taken. enterField dispatches on the field's kind: frequencies go
 * through the table's typed-entry path, tones are matched against the tone list and stored
 * together with their partner index, choices must equal one of the field's value texts in the
 * current language, and the alias must pass the alias rules. completeCreatedChannel then gives a
 * pasted channel its new-channel defaults without overwriting what was pasted.
 */
#include "core/model/ChannelPaste.h"

#include "core/i18n/UiTexts.h"
#include "core/model/ChannelInput.h"
#include "core/model/ChannelTable.h"
#include "core/model/ConversionError.h"
#include "core/model/Frequency.h"
#include "core/model/ToneTable.h"

#include <algorithm>
#include <optional>

namespace ktr::channel_paste {
namespace {

using F = ChannelField;

std::optional<int> tonePosition(const std::string& text, const UiTexts& texts) {
    for (int i = 0; i < tones::kListSize; ++i)
        if (tones::entryText(i, texts.offText()) == text)
            return i;
    return std::nullopt;
}

bool isValueOf(const std::string& text, const UiTexts& texts, const ChannelFieldInfo& info) {
    return std::any_of(info.values.begin(), info.values.end(),
                       [&](ValueText v) { return texts.value(v) == text; });
}

bool pasteFrequency(ChannelTable& table, F field, int row, std::string text) {
    // An empty text clears the field and counts as taken.
    if (text.empty()) {
        table.setField(row, field, {});
        return true;
    }
    // Text that is not a number is refused before typing, so the cell stays untouched.
    if (!parseFrequency(text))
        return false;
    // Entered like typed text: one the radio cannot hold is refused and the cell keeps its own.
    table.typeFrequency(gridColumnOf(field), row, std::move(text));
    try {
        table.sendcell(gridColumnOf(field), row);
    } catch (const ConversionError&) {
        return false;
    }
    return true;
}

bool pasteTone(ChannelTable& table, const UiTexts& texts, const ChannelFieldInfo& tone, int row,
               std::string text) {
    const auto position = tonePosition(text, texts);
    if (!position)
        return false;
    table.setField(row, tone.id, std::move(text));
    // The partner index gets the list position as decimal text; for example, entry 0 (off) stores
    // "0", which keeps tone and index in step.
    table.setField(row, *tone.partner, std::to_string(*position));
    return true;
}

bool pasteValue(ChannelTable& table, F field, int row, std::string text, bool accepted) {
    if (!accepted)
        return false;
    table.setField(row, field, std::move(text));
    return true;
}

} // namespace

bool pasteCell(ChannelTable& table, const UiTexts& texts, int column, int row, std::string text) {
    const auto field = fieldAtGridColumn(column);
    return field && enterField(table, texts, *field, row, std::move(text));
}

bool enterField(ChannelTable& table, const UiTexts& texts, F field, int row, std::string text) {
    if (row < 1 || row > ChannelTable::kChannels)
        return false;
    const ChannelFieldInfo& info = channelFieldInfo(field);
    switch (info.kind) {
    case ChannelFieldKind::Frequency:
        return pasteFrequency(table, info.id, row, std::move(text));
    case ChannelFieldKind::Tone:
        return pasteTone(table, texts, info, row, std::move(text));
    case ChannelFieldKind::Choice: {
        const bool ok = isValueOf(text, texts, info);
        return pasteValue(table, info.id, row, std::move(text), ok);
    }
    case ChannelFieldKind::Text: {
        // Validity is judged on the text as given; the stored value is the upper-cased form.
        const bool ok = channel_input::isValidAlias(text);
        return pasteValue(table, info.id, row, channel_input::upperCaseAlias(std::move(text)), ok);
    }
    case ChannelFieldKind::ToneIndex:
        break; // kept beside its tone, never shown in the grid
    }
    return false;
}

void completeCreatedChannel(ChannelTable& table, int row) {
    if (table.isEmpty(row))
        return;
    // A snapshot of what was pasted is taken, because applyNewChannelValues may overwrite those
    // fields.
    const ChannelRecord pasted = table.record(row);
    table.applyNewChannelValues(row);
    // Every non-empty pasted field is written back, so pasted values win and defaults only fill
    // the gaps.
    for (int i = 0; i < kChannelFieldCount; ++i) {
        const auto f = static_cast<F>(i);
        if (!pasted[f].empty())
            table.setField(row, f, pasted[f]);
    }
}

} // namespace ktr::channel_paste
