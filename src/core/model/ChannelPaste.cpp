#include "model/ChannelPaste.h"

#include "model/ChannelInput.h"
#include "model/ChannelTable.h"
#include "model/Frequency.h"
#include "model/ToneTable.h"
#include "model/UiTexts.h"

#include <algorithm>
#include <initializer_list>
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

bool isOneOf(const std::string& text, const UiTexts& texts,
             std::initializer_list<ValueText> values) {
    return std::any_of(values.begin(), values.end(),
                       [&](ValueText v) { return texts.value(v) == text; });
}

bool pasteFrequency(ChannelTable& table, int column, int row, std::string text) {
    if (!text.empty() && !parseFrequency(text))
        return false;
    const bool normalise = !text.empty();
    table.setCell(ChannelStore::Visible, column, row, std::move(text));
    if (normalise)
        table.sendcell(column, row);
    return true;
}

bool pasteTone(ChannelTable& table, const UiTexts& texts, F tone, F index, int row,
               std::string text) {
    const auto position = tonePosition(text, texts);
    if (!position)
        return false;
    table.setField(row, tone, std::move(text));
    table.setField(row, index, std::to_string(*position));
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
    if (row < 1 || row > ChannelTable::kChannels)
        return false;
    switch (column) {
    case 1:
    case 3:
        return pasteFrequency(table, column, row, std::move(text));
    case 2:
        return pasteTone(table, texts, F::rxTone, F::rxToneIndex, row, std::move(text));
    case 4:
        return pasteTone(table, texts, F::txTone, F::txToneIndex, row, std::move(text));
    case 5: {
        const bool ok = isOneOf(text, texts, {ValueText::highPower, ValueText::lowPower});
        return pasteValue(table, F::txPower, row, std::move(text), ok);
    }
    case 6: {
        const bool ok = isOneOf(text, texts, {ValueText::wide, ValueText::narrow});
        return pasteValue(table, F::bandwidth, row, std::move(text), ok);
    }
    case 7:
    case 8:
    case 9: {
        constexpr F kSwitches[] = {F::scanAdd, F::dtmf, F::pttId};
        const bool ok = isOneOf(text, texts, {ValueText::on, ValueText::off});
        return pasteValue(table, kSwitches[column - 7], row, std::move(text), ok);
    }
    case 10: {
        const bool ok = channel_input::isValidAlias(text);
        return pasteValue(table, F::alias, row, channel_input::upperCaseAlias(std::move(text)), ok);
    }
    default:
        return false;
    }
}

void completeCreatedChannel(ChannelTable& table, int row) {
    if (table.isEmpty(row))
        return;
    const ChannelRecord pasted = table.record(row);
    table.applyNewChannelValues(row);
    for (int i = 0; i < kChannelFieldCount; ++i) {
        const auto f = static_cast<F>(i);
        if (!pasted[f].empty())
            table.setField(row, f, pasted[f]);
    }
}

} // namespace ktr::channel_paste
