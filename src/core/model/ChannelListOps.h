#pragma once

namespace ktr {

class ChannelTable;
class RadioSettings;

// Operations on whole channels at the editing cursor: move up and down, delete and auto add.
// They move all seventeen fields between rows; currentRow follows the channel they act on.
// Completing the current row first may throw ConversionError, as completeCurrentRow does.
namespace channel_ops {

// Auto-add step in MHz for a frequencyStep list index: 5, 6.25, 10, 12.5 or 25 kHz; 0 otherwise.
double autoAddStepMhz(int frequencyStepIndex);

// Completes the current row, then exchanges the channel with the one above (below) when the
// selected cell (currentColumn, currentRow) holds text and there is a row above (below).
// Returns whether the channel moved.
bool moveUp(ChannelTable& table);
bool moveDown(ChannelTable& table);

// Empties every field of the channel at currentRow; the rows below stay where they are.
void deleteChannel(ChannelTable& table);

enum class AutoAddResult {
    Nothing,   // channel 128 is complete, or band 1 has no receive range
    Filled,    // the empty current channel got the bottom of band 1's receive range
    Completed, // the new current channel was completed
    Added,     // a channel one step above the current one was written into the next row
};

// What one press of the auto-add button does at the cursor.
AutoAddResult autoAddPress(ChannelTable& table, const RadioSettings& settings);

// Writes the channel one frequencyStep above the current one into the next row (overwriting
// it; from the top of band 1's receive range it starts again at the bottom) and moves
// currentRow there. Returns false and changes nothing at channel 128, on an empty current
// channel, or when band 1 has no receive range. Throws ConversionError when the current
// receive frequency is not a number.
bool addNextChannel(ChannelTable& table, const RadioSettings& settings);

} // namespace channel_ops
} // namespace ktr
