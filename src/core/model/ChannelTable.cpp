#include "model/ChannelTable.h"

#include "model/Frequency.h"
#include "model/RadioSettings.h"
#include "model/UiTexts.h"
#include "util/ConversionError.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <span>
#include <stdexcept>

namespace ktr {
namespace {

using F = ChannelField;

constexpr std::array<std::string_view, ChannelTable::kVisibleColumns> kVisibleHeaders = {
    "信道",    "接收频率", "QT/DQT解码", "发射频率", "QT/DQT编码", "发射功率",
    "宽/窄带", "扫描添加", "DTMF",       "PTT ID",   "信道别名",   "更多...",
};
constexpr std::array<std::string_view, ChannelTable::kHiddenColumns> kHiddenHeaders = {
    "信道", "尾音消除", "VOX", "繁忙锁定", "RX Code", "TX Code", "语音模式", "别名",
};

constexpr int kRxColumn = 1;
constexpr int kTxColumn = 3;

// Values of a new channel, fields 2..17 (txFrequency is copied from rxFrequency first).
struct NewValue {
    ChannelField field;
    std::optional<ValueText> value; // nullopt: the literal below
    std::string_view literal;
};
constexpr std::array<NewValue, 15> kNewChannel = {{
    {F::rxTone, ValueText::off, {}},
    {F::txTone, ValueText::off, {}},
    {F::txPower, ValueText::highPower, {}},
    {F::bandwidth, ValueText::wide, {}},
    {F::scanAdd, ValueText::on, {}},
    {F::dtmf, ValueText::off, {}},
    {F::pttId, ValueText::off, {}},
    {F::alias, std::nullopt, ""},
    {F::tailElimination, ValueText::on, {}},
    {F::vox, ValueText::off, {}},
    {F::busyLock, ValueText::off, {}},
    {F::rxToneIndex, std::nullopt, "0"},
    {F::txToneIndex, std::nullopt, "0"},
    {F::voiceMode, ValueText::off, {}},
    {F::showAlias, ValueText::off, {}},
}};

// The value texts each field may hold, recognised in any language when re-labelling.
constexpr ValueText kToneValues[] = {ValueText::off};
constexpr ValueText kPowerValues[] = {ValueText::highPower, ValueText::lowPower};
constexpr ValueText kBandwidthValues[] = {ValueText::narrow, ValueText::wide};
constexpr ValueText kSwitchValues[] = {ValueText::off, ValueText::on};
constexpr ValueText kVoiceValues[] = {ValueText::off, ValueText::compand, ValueText::scramble};

struct Relabel {
    ChannelField field;
    std::span<const ValueText> values;
};
constexpr Relabel kRelabels[] = {
    {F::rxTone, kToneValues},      {F::txTone, kToneValues},
    {F::txPower, kPowerValues},    {F::bandwidth, kBandwidthValues},
    {F::scanAdd, kSwitchValues},   {F::dtmf, kSwitchValues},
    {F::pttId, kSwitchValues},     {F::tailElimination, kSwitchValues},
    {F::vox, kSwitchValues},       {F::busyLock, kSwitchValues},
    {F::showAlias, kSwitchValues}, {F::voiceMode, kVoiceValues},
};

int columnsOf(ChannelStore store) {
    return store == ChannelStore::Visible ? ChannelTable::kVisibleColumns
                                          : ChannelTable::kHiddenColumns;
}
int rowsOf(ChannelStore store) {
    return store == ChannelStore::Visible ? ChannelTable::kVisibleRows : ChannelTable::kHiddenRows;
}

std::size_t cellIndex(ChannelStore store, int column, int row) {
    if (column < 0 || column >= columnsOf(store) || row < 0 || row >= rowsOf(store))
        throw std::out_of_range("cell (" + std::to_string(column) + ", " + std::to_string(row) +
                                ") outside the table");
    return static_cast<std::size_t>(row * columnsOf(store) + column);
}

void checkChannelRow(int row) {
    if (row < 1 || row > ChannelTable::kChannels)
        throw std::out_of_range("channel row " + std::to_string(row) + " outside 1..128");
}

} // namespace

ChannelTable::ChannelTable(const RadioSettings& settings, const UiTexts& texts)
    : settings_(settings), texts_(texts),
      visible_(static_cast<std::size_t>(kVisibleColumns * kVisibleRows)),
      hidden_(static_cast<std::size_t>(kHiddenColumns * kHiddenRows)) {
    for (int column = 0; column < kVisibleColumns; ++column)
        at(ChannelStore::Visible, column, 0) = kVisibleHeaders[static_cast<std::size_t>(column)];
    for (int column = 0; column < kHiddenColumns; ++column)
        at(ChannelStore::Hidden, column, 0) = kHiddenHeaders[static_cast<std::size_t>(column)];
    for (int row = 1; row <= kChannels; ++row) {
        char number[8];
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
    std::string& current = at(store, column, row);
    if (current == text)
        return;
    current = std::move(text);
    cellChanged.notify(store, column, row);
}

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

void ChannelTable::clearChannel(int row) {
    setRecord(row, ChannelRecord{});
}

bool ChannelTable::isEmpty(int row) const {
    return field(row, F::rxFrequency).empty();
}

bool ChannelTable::isNewChannel(int row) const {
    return !isEmpty(row) && field(row, F::rxTone).empty();
}

void ChannelTable::setCurrentRow(int row) {
    currentRow_ = std::clamp(row, 1, kChannels);
}

void ChannelTable::setCurrentColumn(int column) {
    currentColumn_ = std::clamp(column, 1, kLinkColumn);
}

void ChannelTable::sendcell(int column, int row) {
    if (column != kRxColumn && column != kTxColumn)
        return;
    const std::string& text = cell(ChannelStore::Visible, column, row);
    const auto mhz = parseFrequency(text);
    if (!mhz)
        throw ConversionError::notFloat(text);
    // Without a usable band range there are no limits to clamp into; the raster still applies.
    const auto range = settings_.activeRxRange();
    const long long units = normaliseFrequencyUnits(*mhz, range ? range->low : 0,
                                                    range ? range->high : 0, range.has_value());
    setCell(ChannelStore::Visible, column, row, frequencyText(units));
}

void ChannelTable::sendallcell() {
    const int row = currentRow_;
    const int column = currentColumn_;
    if (isNewChannel(row)) {
        // A new channel is completed from its receive frequency, whichever column is current:
        // the transmit frequency is about to be copied from it.
        sendcell(kRxColumn, row);
        applyNewChannelValues(row);
    } else if ((column == kRxColumn || column == kTxColumn) &&
               !cell(ChannelStore::Visible, column, row).empty()) {
        sendcell(column, row);
    } else if (isEmpty(row)) {
        clearChannel(row);
    }
}

void ChannelTable::applyNewChannelValues(int row) {
    setField(row, F::txFrequency, field(row, F::rxFrequency));
    for (const NewValue& v : kNewChannel)
        setField(row, v.field, v.value ? texts_.value(*v.value) : std::string(v.literal));
}

void ChannelTable::clearAllChannels() {
    for (int row = 1; row <= kChannels; ++row)
        clearChannel(row);
    currentRow_ = 1;
    currentColumn_ = 1;
}

void ChannelTable::retranslateChannels() {
    for (int row = 1; row <= kChannels; ++row) {
        for (const Relabel& relabel : kRelabels) {
            const std::string& current = field(row, relabel.field);
            for (const ValueText v : relabel.values) {
                const auto& forms = UiTexts::recognisedForms(v);
                if (std::find(forms.begin(), forms.end(), current) != forms.end()) {
                    setField(row, relabel.field, texts_.value(v));
                    break;
                }
            }
        }
    }
}

void ChannelTable::switchOffAllVox() {
    for (int row = 1; row <= kChannels; ++row)
        if (field(row, F::vox) == texts_.onText())
            setField(row, F::vox, texts_.offText());
}

void ChannelTable::fillLinkColumn() {
    for (int row = 1; row <= kChannels; ++row)
        setCell(ChannelStore::Visible, kLinkColumn, row, ">>");
}

} // namespace ktr
