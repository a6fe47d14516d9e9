/*
 * Moves, deletes and auto-adds whole channels at the table's editing cursor. moveUp and moveDown
 * both go through moveTo, which completes the current row, swaps two records and moves currentRow
 * along with the channel. autoAddPress picks one of three actions from the state of the current
 * row. addNextChannel derives the next receive frequency from band 1's receive range and the
 * frequencyStep setting, then enters it in the row below the same way typed text is entered.
 */
#include "core/model/ChannelListOps.h"

#include "core/model/ChannelTable.h"
#include "core/model/ConversionError.h"
#include "core/model/Frequency.h"
#include "core/model/RadioSettings.h"

#include <array>
#include <cstdio>
#include <optional>

namespace ktr::channel_ops {
namespace {

using F = ChannelField;

// Indexed by the frequencyStep option: "5kHz", "6.25kHZ", "10kHz", "12.5kHz", "25kHz".
constexpr std::array<double, 5> kAutoAddSteps = {0.005, 0.00625, 0.01, 0.0125, 0.025};

constexpr int kRxColumn = gridColumnOf(F::rxFrequency);

// Exchanges the channel at currentRow with the one at `other` and follows it there, when the
// selected cell holds text. The condition is on the cell, not on the channel.
bool moveTo(ChannelTable& table, int other) {
    // This runs before the bounds check, so the current row is completed even when no move
    // follows.
    table.completeCurrentRow();
    const int row = table.currentRow();
    if (other < 1 || other > ChannelTable::kChannels)
        return false;
    if (table.cell(ChannelStore::Visible, table.currentColumn(), row).empty())
        return false;
    // The moving record is copied out first, because the next line overwrites its row.
    const ChannelRecord moving = table.record(row);
    table.setRecord(row, table.record(other));
    table.setRecord(other, moving);
    table.setCurrentRow(other);
    return true;
}

std::optional<BandRange> band1RxRange(const RadioSettings& settings) {
    return BandRange::parse(settings.bandRange(BandField::band1Rx));
}

// A frequency in MHz with its significant digits, as the cell takes it before normalisation.
std::string plainNumber(double mhz) {
    char text[32];
    // %.15g keeps at most 15 significant digits, so a sum like 438.125 + 0.0125 prints as 438.1375
    // even when the double carries rounding noise.
    std::snprintf(text, sizeof text, "%.15g", mhz);
    return text;
}

} // namespace

double autoAddStepMhz(int frequencyStepIndex) {
    if (frequencyStepIndex < 0 || frequencyStepIndex >= static_cast<int>(kAutoAddSteps.size()))
        return 0;
    return kAutoAddSteps[static_cast<std::size_t>(frequencyStepIndex)];
}

bool moveUp(ChannelTable& table) {
    return moveTo(table, table.currentRow() - 1);
}

bool moveDown(ChannelTable& table) {
    return moveTo(table, table.currentRow() + 1);
}

void deleteChannel(ChannelTable& table) {
    table.clearChannel(table.currentRow());
}

AutoAddResult autoAddPress(ChannelTable& table, const RadioSettings& settings) {
    const int row = table.currentRow();
    if (table.isEmpty(row)) {
        const auto range = band1RxRange(settings);
        if (!range)
            return AutoAddResult::Nothing;
        // sendcell runs before applyNewChannelValues, so the receive frequency is already in the
        // cell when a default such as the transmit frequency copies it.
        table.typeFrequency(kRxColumn, row, std::to_string(range->low));
        table.sendcell(kRxColumn, row);
        table.applyNewChannelValues(row);
        return AutoAddResult::Filled;
    }
    if (table.isNewChannel(row)) {
        table.completeCurrentRow();
        return AutoAddResult::Completed;
    }
    return addNextChannel(table, settings) ? AutoAddResult::Added : AutoAddResult::Nothing;
}

bool addNextChannel(ChannelTable& table, const RadioSettings& settings) {
    const int row = table.currentRow();
    const auto range = band1RxRange(settings);
    if (row >= ChannelTable::kChannels || !range || table.isEmpty(row))
        return false;
    const std::string& current = table.field(row, F::rxFrequency);
    const auto mhz = parseFrequency(current);
    if (!mhz)
        throw ConversionError::notFloat(current);
    // An unknown step index gives a step of 0, so the next row gets the same frequency. For
    // example, 438.125 with index 3 (12.5 kHz) gives 438.1375.
    double next = *mhz + autoAddStepMhz(settings.value(Setting::frequencyStep));
    // Past the top of the range, the count starts again at the bottom instead of leaving the band.
    if (next > range->high)
        next = range->low;
    const int target = row + 1;
    table.setCurrentRow(target);
    table.typeFrequency(kRxColumn, target, plainNumber(next));
    table.sendcell(kRxColumn, target);
    table.applyNewChannelValues(target);
    return true;
}

} // namespace ktr::channel_ops
