#pragma once

#include "exchange/CsvColumns.h"
#include "exchange/SkippedRow.h"
#include "model/BandRange.h"
#include "model/ChannelRecord.h"

#include <optional>
#include <string>

namespace ktr {
class UiTexts;
}

namespace ktr::exchange {

// What a row is read against.
struct RowContext {
    // The selected band's receive range, which bounds both frequencies; without one, what the
    // radio can hold at all.
    std::optional<BandRange> range;
    const UiTexts& texts; // the value texts the channel is written in
};

// The complete channel a row describes (every field the file does not carry at its
// new-channel value), or why the row gives none.
RowResult<ChannelRecord> readChannel(const CsvRow& row, const RowContext& context);

// A frequency in hertz as MHz with six decimals ("438.012500").
std::string sixDecimals(long long hz);
// The hertz of a channel's frequency text ("438.01250"); nullopt when it holds no number.
std::optional<long long> hertzOf(std::string_view frequencyText);

} // namespace ktr::exchange
