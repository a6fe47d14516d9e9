#pragma once

#include "core/model/ChannelRecord.h"
#include "core/model/ToneTable.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace ktr {
class UiTexts;
}

namespace ktr::link {

using FrequencyBytes = std::array<std::uint8_t, 4>;
using ToneBytes = std::array<std::uint8_t, 2>;
using FlagBytes = std::array<std::uint8_t, 2>;
using AliasBytes = std::array<std::uint8_t, 8>;
using ChannelBytes = std::array<std::uint8_t, 16>;

// Frequency: "438.12525" <-> 43 81 25 04. Bytes 0-2 hold the first six digits as BCD, byte 3
// the last two digits in steps of 62.5 Hz ("00", "25", "50", "75" -> 00, 04, 08, 0C).
// nullopt for a text that is not of the nine-character form or has another ending.
std::optional<FrequencyBytes> encodeFrequency(std::string_view text);
// The digits of bytes 0-2 as they stand, a point after the third, then byte 3 x 25 / 4 as at
// least two decimal digits.
std::string decodeFrequency(std::span<const std::uint8_t, 4> bytes);

enum class ToneDirection { Receive, Transmit };

// Byte 0 the tone or code number (FF for off), byte 1 the type: CTCSS 82/81, DCS normal
// C4/C3, DCS inverted E4/E3 (receive/transmit), off 00.
ToneBytes encodeTone(ToneCode code, ToneDirection direction);
struct DecodedTone {
    std::string text; // the tone-list entry text; offText for off
    int position = 0; // the entry's position in the combined tone list
    friend bool operator==(const DecodedTone&, const DecodedTone&) = default;
};
// Only the high nibble of the type counts: 8 CTCSS, C DCS normal, E DCS inverted. Every other
// type, and a number outside its table, reads as off: an empty tone text would make the
// channel look unfinished to row completion, which would then reset its fields.
DecodedTone decodeTone(std::span<const std::uint8_t, 2> bytes, std::string_view offText);

// Shift direction of byte 15: 0 equal, 1 transmit higher, 2 transmit lower.
int shiftDirection(const FrequencyBytes& rx, const FrequencyBytes& tx);
// Bytes 14-15: the bit fields of the channel-field table (a value text in any of the three
// languages counts as that value), the fixed bit and the shift direction.
FlagBytes encodeFlags(const ChannelRecord& channel, int shift, const UiTexts& texts);
// Sets the bit fields of the channel from bytes 14-15, in the current language's texts; the
// shift is not read.
void decodeFlags(std::span<const std::uint8_t, 2> bytes, ChannelRecord& channel,
                 const UiTexts& texts);

// Alias: six character codes, padded with spaces (0F), then FF FF. Characters outside the
// alias set contribute nothing; only the first six encodable characters are kept.
AliasBytes encodeAlias(std::string_view alias);
// Six FF bytes read as ""; unknown codes contribute nothing; surrounding spaces are removed.
std::string decodeAlias(std::span<const std::uint8_t, 6> codes);

// The 16-byte record; 16 x FF for an empty channel. nullopt when the channel cannot be
// encoded: a frequency that is not a normalised frequency text, a receive frequency without
// a transmit frequency, or a tone text that names no tone.
std::optional<ChannelBytes> encodeChannel(const ChannelRecord& channel, const UiTexts& texts);
// The record as a channel: empty when byte 0 is FF. The alias lives in its own block and is
// left empty here.
ChannelRecord decodeChannel(std::span<const std::uint8_t, 16> bytes, const UiTexts& texts);

} // namespace ktr::link
