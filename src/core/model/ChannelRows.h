#pragma once

#include "core/i18n/TextError.h"
#include "core/model/ChannelFields.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ktr {

class ChannelTable;
struct Codeplug;

// Whole channel rows, all seventeen fields: copied into a form that does not depend on the
// interface language, put back at a row, inserted and deleted with the rows below shifting.
namespace channel_rows {

// One field as copied: which value it is where it holds one of its field's value texts (so a
// copy taken in English pastes as Chinese texts), its text otherwise.
struct CopiedField {
    std::optional<ValueText> value;
    std::string text;
    friend bool operator==(const CopiedField&, const CopiedField&) = default;
};
using CopiedChannel = std::array<CopiedField, kChannelFieldCount>;
using CopiedChannels = std::vector<CopiedChannel>;

// Channels first..last (1..128, inclusive).
CopiedChannels copy(const Codeplug& codeplug, int first, int last);

// The clipboard's forms: a private one that keeps every field (one line per channel), and the
// visible cells as tab-separated lines for spreadsheets.
std::string toPayload(const CopiedChannels& copied);
// nullopt when the text is not a payload of copied channels.
std::optional<CopiedChannels> fromPayload(std::string_view payload);
std::string visibleText(const Codeplug& codeplug, int first, int last);

struct PasteOutcome {
    int first = 0;            // the first channel pasted over
    int count = 0;            // channels pasted (0: nothing changed)
    int beyondLast = 0;       // channels that would land beyond channel 128; then nothing pasted
    std::vector<int> refused; // channels whose values the entry rules refused; nothing pasted
    std::vector<TextError> reasons; // why, one per refused channel
};

// Puts the copied channels over channels row, row + 1, ...: each channel as a whole, every
// value through the rules a typed or pasted one meets (channel_paste::enterField; a frequency
// is clamped into the band as typed). All or nothing: when a channel would land beyond 128 or
// a value is refused, no channel changes.
PasteOutcome paste(Codeplug& codeplug, int row, const CopiedChannels& copied);

// What the user is told when nothing was pasted; nullopt when the paste was made.
std::optional<TextError> refusalMessage(const PasteOutcome& outcome);

// The programmed channels that inserting `count` rows would push off the end (among channels
// 129 - count .. 128).
std::vector<int> programmedBeyond(const ChannelTable& table, int count);
// Inserts `count` empty rows at `row`: channels row.. move down by count, those beyond 128
// are lost.
void insertRows(ChannelTable& table, int row, int count);
// Deletes `count` rows from `row`: the channels below move up, the last `count` rows empty.
void deleteRows(ChannelTable& table, int row, int count);
// Empties channels first..last without moving any other (cut).
void clearRows(ChannelTable& table, int first, int last);

} // namespace channel_rows
} // namespace ktr
