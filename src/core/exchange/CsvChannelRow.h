#pragma once

#include "core/exchange/CsvColumns.h"
#include "core/exchange/SkippedRow.h"
#include "core/model/BandRange.h"
#include "core/model/ChannelRecord.h"

#include <array>
#include <optional>
#include <string>

namespace ktr {
class UiTexts;
}

namespace ktr::exchange {

// What a row is read against.
struct RowContext {
    // The selected band's receive range; without one, what the radio can hold at all.
    std::optional<BandRange> receive;
    // Its transmit range; without one, the receive range bounds the transmit frequency too.
    std::optional<BandRange> transmit;
    const UiTexts& texts; // the value texts the channel is written in
};

// The fields a row gives a channel. A row always gives both frequencies; the tones when the
// file has a Tone column, the alias with a Name column, scan add with a Skip column, the
// bandwidth and the power when its Mode and Power are not empty.
struct RowChannel {
    ChannelRecord fields;
    std::array<bool, kChannelFieldCount> given{};
    std::string name; // the Name as the file has it
};

// What a row gives, or why it gives no channel. Frequencies are taken exactly as the file
// has them, never moved onto a raster: a row the radio cannot hold exactly is refused.
RowResult<RowChannel> readChannel(const CsvRow& row, const RowContext& context);

// The channel a row makes of the channel it is placed on: a programmed channel keeps every
// field the row does not give; an empty one takes the new-channel values, with show alias on
// when the row gives an alias.
ChannelRecord placeRow(const RowChannel& row, const ChannelRecord& current, const UiTexts& texts);

// A frequency in hertz as MHz with six decimals ("438.012500").
std::string sixDecimals(long long hz);
// The hertz of a channel's frequency text ("438.01250"); nullopt when it holds no number.
std::optional<long long> hertzOf(std::string_view frequencyText);

} // namespace ktr::exchange
