#pragma once

#include "core/model/ChannelFields.h"

#include <string>

namespace ktr {

class ChannelTable;
class UiTexts;

// Texts that reach the channel grid through the clipboard (paste, cut) instead of an editor.
// They pass the same rules the editors enforce, so a paste cannot put a value into the table
// that no editor could have produced.
namespace channel_paste {

// Stores `text` into visible cell (column, row) when the column's rule accepts it and returns
// whether it did:
//  - columns 1 and 3: empty, or a frequency, which is normalised at once;
//  - columns 2 and 4: an entry of the tone list; its index is stored beside it;
//  - columns 5 to 9: one of the field's value texts;
//  - column 10: an alias (stored upper case);
//  - column 0, 11 and rows outside 1..128: never.
bool pasteCell(ChannelTable& table, const UiTexts& texts, int column, int row, std::string text);

// The same rules for any field of channel row 1..128, shown in the grid or not (a choice takes
// one of its value texts); a tone index is only ever stored beside its tone, so never.
bool enterField(ChannelTable& table, const UiTexts& texts, ChannelField field, int row,
                std::string text);

// For a row that was empty before the paste: when it now has a receive frequency, every field
// the paste left empty gets its new-channel value, so the channel is complete.
void completeCreatedChannel(ChannelTable& table, int row);

} // namespace channel_paste
} // namespace ktr
