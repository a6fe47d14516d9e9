/*
 * Keeps channel texts in two flat row-major cell vectors, visible and hidden, and maps each
 * channel field to its cell to read and write whole records. Every write ends in store, which
 * raises cellChanged only when the text differs; setCell also drops a typed-frequency origin.
 * typeFrequency remembers a cell's text before the first keystroke so that sendcell can give it
 * back when the radio cannot hold the value. Accepted clamped values are notified at once, or
 * queued while a HeldClampNotices is active. completeCurrentRow decides for the cursor row between
 * completing a new channel, normalising an edited frequency, or emptying the row.
 */
#include "core/model/ChannelTable.h"

#include "core/i18n/UiTexts.h"
#include "core/model/ConversionError.h"
#include "core/model/Frequency.h"
#include "core/model/RadioSettings.h"
#include "core/util/TextFormat.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <stdexcept>

namespace ktr {
namespace {

using F = ChannelField;

// Headers of the columns that hold no field.
constexpr std::string_view kNumberHeader = "信道";
constexpr std::string_view kLinkHeader = "更多...";

// The visible columns of the two frequency fields, the only columns typeFrequency and sendcell act
// on.
constexpr int kRxColumn = gridColumnOf(F::rxFrequency);
constexpr int kTxColumn = gridColumnOf(F::txFrequency);

int columnsOf(ChannelStore store) {
    return store == ChannelStore::Visible ? ChannelTable::kVisibleColumns
                                          : ChannelTable::kHiddenColumns;
}
int rowsOf(ChannelStore store) {
    return store == ChannelStore::Visible ? ChannelTable::kVisibleRows : ChannelTable::kHiddenRows;
}

// The index is row * columns + column: visible cell (3, 2) is 2 * 12 + 3 = 27. Any cell outside
// the store throws instead of indexing past the vector.
std::size_t cellIndex(ChannelStore store, int column, int row) {
    if (column < 0 || column >= columnsOf(store) || row < 0 || row >= rowsOf(store))
        throw std::out_of_range("cell (" + std::to_string(column) + ", " + std::to_string(row) +
                                ") outside the table");
    return static_cast<std::size_t>(row * columnsOf(store) + column);
}

// Row 0 holds headers, so field access accepts only rows 1..128; hidden rows past 128 are
// reachable only through cell.
void checkChannelRow(int row) {
    if (row < 1 || row > ChannelTable::kChannels)
        throw std::out_of_range("channel row " + std::to_string(row) + " outside 1..128");
}

} // namespace

// Headers and the "001".."128" numbers are written through at, so the constructor raises no
// cellChanged. The link column's rows start empty until fillLinkColumn.
ChannelTable::ChannelTable(const RadioSettings& settings, const UiTexts& texts)
    : settings_(settings), texts_(texts),
      visible_(static_cast<std::size_t>(kVisibleColumns * kVisibleRows)),
      hidden_(static_cast<std::size_t>(kHiddenColumns * kHiddenRows)) {
    at(ChannelStore::Visible, 0, 0) = kNumberHeader;
    at(ChannelStore::Hidden, 0, 0) = kNumberHeader;
    at(ChannelStore::Visible, kLinkColumn, 0) = kLinkHeader;
    for (const ChannelFieldInfo& info : allChannelFields())
        at(info.place.store, info.place.column, 0) = info.header;
    for (int row = 1; row <= kChannels; ++row) {
        char number[8];
        // %03d pads to three digits, and "128" with its terminator fits in the 8-byte buffer.
        std::snprintf(number, sizeof number, "%03d", row);
        at(ChannelStore::Visible, 0, row) = number;
    }
}

std::string& ChannelTable::at(ChannelStore store, int column, int row) {
    auto& cells = store == ChannelStore::Visible ? visible_ : hidden_;
    return cells[cellIndex(store, column, row)];
}

const std::string& ChannelTable::cell(ChannelStore store, int column, int row) const {
    const auto& cells = store == ChannelStore::Visible ? visible_ : hidden_;
    return cells[cellIndex(store, column, row)];
}

void ChannelTable::setCell(ChannelStore store, int column, int row, std::string text) {
    // Any other write ends an entry being typed: its text is no longer the one typed.
    if (store == ChannelStore::Visible)
        entryOrigins_.erase({column, row});
    this->store(store, column, row, std::move(text));
}

// Comparing before assigning keeps an unchanged write from raising cellChanged.
void ChannelTable::store(ChannelStore store, int column, int row, std::string text) {
    std::string& current = at(store, column, row);
    if (current == text)
        return;
    current = std::move(text);
    cellChanged.notify(store, column, row);
}

// try_emplace keeps only the first origin for a cell, so later keystrokes do not replace it.
// Writing through store rather than setCell keeps that origin from being erased.
void ChannelTable::typeFrequency(int column, int row, std::string text) {
    if (column != kRxColumn && column != kTxColumn)
        return;
    entryOrigins_.try_emplace({column, row}, cell(ChannelStore::Visible, column, row));
    store(ChannelStore::Visible, column, row, std::move(text));
}

// Rows outside 1..128 throw before the field's place is looked up.
const std::string& ChannelTable::field(int row, ChannelField f) const {
    checkChannelRow(row);
    const FieldPlace place = placeOf(f);
    return cell(place.store, place.column, row);
}

void ChannelTable::setField(int row, ChannelField f, std::string text) {
    checkChannelRow(row);
    const FieldPlace place = placeOf(f);
    setCell(place.store, place.column, row, std::move(text));
}

ChannelRecord ChannelTable::record(int row) const {
    ChannelRecord result;
    for (int i = 0; i < kChannelFieldCount; ++i)
        result.fields[static_cast<std::size_t>(i)] = field(row, static_cast<ChannelField>(i));
    return result;
}

void ChannelTable::setRecord(int row, const ChannelRecord& record) {
    for (int i = 0; i < kChannelFieldCount; ++i)
        setField(row, static_cast<ChannelField>(i), record.fields[static_cast<std::size_t>(i)]);
}

// All fields are written through setCell, so clearing also ends any entry being typed in the row's
// frequency cells.
void ChannelTable::clearChannel(int row) {
    setRecord(row, ChannelRecord{});
}

bool ChannelTable::isEmpty(int row) const {
    return field(row, F::rxFrequency).empty();
}

// A row counts as new only while it has a receive frequency but no receive tone.
bool ChannelTable::isNewChannel(int row) const {
    return !isEmpty(row) && field(row, F::rxTone).empty();
}

void ChannelTable::setCurrentRow(int row) {
    // Out-of-range rows are pulled to the nearest end: 0 becomes 1 and 200 becomes 128.
    currentRow_ = std::clamp(row, 1, kChannels);
}

void ChannelTable::setCurrentColumn(int column) {
    // Out-of-range columns are pulled to 1..11: 20 becomes 11.
    currentColumn_ = std::clamp(column, 1, kLinkColumn);
}

void ChannelTable::sendcell(int column, int row) {
    if (column != kRxColumn && column != kTxColumn)
        return;
    const std::string text = cell(ChannelStore::Visible, column, row);
    // Without a usable band range there are no limits to clamp into; the raster still applies.
    const auto typed = normaliseTypedFrequency(text, settings_.activeRxRange());
    // Text that is not a number throws, leaving the cell and any typing origin as they are.
    if (!typed)
        throw ConversionError::notFloat(text);
    if (typed->problem) {
        // Refused: the radio could not hold it, and a write would fail on it later.
        ConversionError refusal = typed->problem == FrequencyProblem::outsideCoverage
                                      ? ConversionError::frequencyOutsideCoverage(text)
                                      : ConversionError::frequencyOffStep(text);
        // Only a cell typed through typeFrequency has an origin. Restoring it through setCell also
        // erases the origin, and any other refused text stays in the cell.
        if (const auto origin = entryOrigins_.find({column, row}); origin != entryOrigins_.end())
            setCell(ChannelStore::Visible, column, row, origin->second);
        throw refusal;
    }
    const std::string stored = frequencyText(typed->units);
    // Through setCell, the normalised text replaces what was typed and ends the entry.
    setCell(ChannelStore::Visible, column, row, stored);
    if (typed->clamp == FrequencyClamp::none)
        return;
    ClampedEntry entry{text, stored, typed->clamp};
    // While a hold is active, the notice waits in the innermost hold instead of being raised.
    if (clampHold_)
        clampHold_->held_.push_back(std::move(entry));
    else
        frequencyClamped.notify(entry);
}

// Holds nest: each new hold remembers the active one as outer_ and becomes the active hold itself.
ChannelTable::HeldClampNotices::HeldClampNotices(ChannelTable& table)
    : table_(table), outer_(table.clampHold_) {
    table_.clampHold_ = this;
}

// The outer hold becomes active again first. Kept notices pass to it, or are raised when there is
// none, so an outer hold that is not kept still drops them.
ChannelTable::HeldClampNotices::~HeldClampNotices() {
    table_.clampHold_ = outer_;
    if (!keep_)
        return;
    for (ClampedEntry& entry : held_) {
        if (outer_)
            outer_->held_.push_back(std::move(entry));
        else
            table_.frequencyClamped.notify(entry);
    }
}

void ChannelTable::completeCurrentRow() {
    const int row = currentRow_;
    const int column = currentColumn_;
    if (isNewChannel(row)) {
        // A new channel is completed from its receive frequency, whichever column is current:
        // the transmit frequency is about to be copied from it.
        sendcell(kRxColumn, row);
        // Runs after normalising, so txFrequency is copied from the normalised receive frequency.
        // A refused frequency throws before this line.
        applyNewChannelValues(row);
    } else if ((column == kRxColumn || column == kTxColumn) &&
               !cell(ChannelStore::Visible, column, row).empty()) {
        sendcell(column, row);
    } else if (isEmpty(row)) {
        // The receive frequency was erased, so the row's other fields are emptied too.
        clearChannel(row);
    }
}

// Fields copied from the receive frequency are filled in a first pass, and value and literal
// fields in a second. Fields with any other source are left as they are.
void ChannelTable::applyNewChannelValues(int row) {
    using From = NewChannelValue::From;
    // The copied frequency first, then the other fields in table order.
    for (const ChannelFieldInfo& info : allChannelFields())
        if (info.onNew.from == From::ReceiveFrequency)
            setField(row, info.id, field(row, F::rxFrequency));
    for (const ChannelFieldInfo& info : allChannelFields()) {
        if (info.onNew.from == From::Value)
            setField(row, info.id, texts_.value(info.onNew.value));
        else if (info.onNew.from == From::Literal)
            setField(row, info.id, std::string(info.onNew.literal));
    }
}

void ChannelTable::clearAllChannels() {
    for (int row = 1; row <= kChannels; ++row)
        clearChannel(row);
    // The cursor is set directly, without the clamping setters.
    currentRow_ = 1;
    currentColumn_ = 1;
}

// Each row is read, translated and written back; setRecord raises cellChanged only for cells whose
// text changed.
void ChannelTable::retranslateChannels() {
    for (int row = 1; row <= kChannels; ++row) {
        ChannelRecord channel = record(row);
        retranslateRecord(channel, texts_);
        setRecord(row, channel);
    }
}

void ChannelTable::switchOffAllVox() {
    // Only an exact match with onText is switched off.
    for (int row = 1; row <= kChannels; ++row)
        if (field(row, F::vox) == texts_.onText())
            setField(row, F::vox, texts_.offText());
}

void ChannelTable::fillLinkColumn() {
    for (int row = 1; row <= kChannels; ++row)
        setCell(ChannelStore::Visible, kLinkColumn, row, ">>");
}

std::string clampedEntryText(const ClampedEntry& entry, const UiTexts& texts) {
    // raisedToLow chooses the below-band text, and any other clamp the above-band one; the typed
    // and stored texts fill its two placeholders.
    const TextId id = entry.clamp == FrequencyClamp::raisedToLow ? TextId::frequencyBelowBand
                                                                 : TextId::frequencyAboveBand;
    return formatText(texts.text(id), {entry.typed, entry.stored});
}

// Fields that recognise does not match against their values keep their text unchanged.
void retranslateRecord(ChannelRecord& channel, const UiTexts& texts) {
    for (const ChannelFieldInfo& info : allChannelFields())
        if (const auto v = texts.recognise(channel[info.id], info.values))
            channel[info.id] = texts.value(*v);
}

} // namespace ktr
