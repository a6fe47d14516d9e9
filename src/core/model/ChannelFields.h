#pragma once

#include "core/i18n/ValueText.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace ktr {

// The seventeen text fields of a channel, in file and record order.
enum class ChannelField {
    rxFrequency,
    rxTone,
    txFrequency,
    txTone,
    txPower,
    bandwidth,
    scanAdd,
    dtmf,
    pttId,
    alias,
    tailElimination,
    vox,
    busyLock,
    rxToneIndex,
    txToneIndex,
    voiceMode,
    showAlias,
};

// Where a field lives in the channel table: the visible grid (columns 1..10) or the hidden
// table (columns 1..7).
enum class ChannelStore { Visible, Hidden };
struct FieldPlace {
    ChannelStore store;
    int column;
    friend constexpr bool operator==(const FieldPlace&, const FieldPlace&) = default;
};

enum class ChannelFieldKind {
    Frequency, // MHz as three digits, a point and five decimals ("438.12500")
    Tone,      // the text of a tone-list entry; entry 0 is offText
    ToneIndex, // the position of its tone in the tone list, as decimal text "0".."265"
    Choice,    // one of the field's value texts
    Text,      // free text: the alias, at most six characters of the alias set
};

// What row completion gives a field of a new channel.
struct NewChannelValue {
    enum class From {
        Typed,            // nothing: the user typed it
        ReceiveFrequency, // a copy of the (normalised) receive frequency
        Value,            // the current language's text of `value`
        Literal,          // `literal`
    };
    From from = From::Typed;
    ValueText value = ValueText::off;
    std::string_view literal{};
};

// A click on a toggle cell of the grid: any text other than `first` becomes `first`, and
// `first` becomes `second`.
struct GridToggle {
    ValueText first;
    ValueText second;
};

// A value text and the code that stands for it in a bit field of the channel record.
struct BitCode {
    ValueText value;
    std::uint8_t code;
};

// Where a field lives in the radio's 16-byte channel record.
struct RecordSlot {
    int byte = -1;  // first byte; -1: not in the record (the alias has a block of its own)
    int length = 0; // whole bytes (a frequency 4, a tone and its index 2); 0 for a bit field
    int bit = 0;    // bit field: its lowest bit
    int width = 0;  // bit field: its number of bits
    // Bit field: writing puts the first code listed for the value; reading gives the value of
    // the code. Every code the width can hold is listed.
    std::span<const BitCode> codes{};
    std::uint8_t otherCode = 0; // written for a text that is none of the values
    std::uint8_t emptyCode = 0; // written for an empty text
};

// One channel field, declared once: everything the grid, the single-channel page, the paste
// rules, row completion, re-labelling, the radio codec and the command-line tool need to know.
struct ChannelFieldInfo {
    ChannelField id = ChannelField::rxFrequency;
    std::string_view name{};        // "txFrequency": the field's name in code
    std::string_view description{}; // "transmit frequency": English words for messages
    // The language pack's string ID of the grid header or page label that names the field on
    // screen (0: none, its name is the same in every language). Messages in the interface
    // language name the field with this text.
    int labelTextId = 0;
    std::string_view header{}; // built-in header of the field's column in its store
    // The field's control on the single-channel page: its built-in caption where that is not the
    // header, and a unit that follows the caption in every language.
    std::string_view pageCaption{};
    std::string_view pageUnit{};
    FieldPlace place{ChannelStore::Visible, 0};
    ChannelFieldKind kind = ChannelFieldKind::Text;
    // Choice: the value texts in the order of the single-channel page's list (a switch: off,
    // on). Tone: the one value text a tone can be (off).
    std::span<const ValueText> values{};
    // Choice: what the single-channel page shows for a text that is none of the values
    // (nullopt: the page keeps what it shows).
    std::optional<ValueText> readOther{};
    NewChannelValue onNew{};
    std::optional<GridToggle> toggle{};    // the grid's toggle order; nullopt: no toggle cell
    std::optional<ChannelField> partner{}; // a tone's index, an index's tone
    RecordSlot record{};
};

namespace channel_fields_data {

using V = ValueText;
using F = ChannelField;
using K = ChannelFieldKind;
using From = NewChannelValue::From;

inline constexpr std::array kSwitchValues = {V::off, V::on};
inline constexpr std::array kPowerValues = {V::lowPower, V::highPower};
inline constexpr std::array kBandwidthValues = {V::narrow, V::wide};
inline constexpr std::array kVoiceValues = {V::off, V::compand, V::scramble};
inline constexpr std::array kToneValues = {V::off};

// Most switches are stored inverted: a 1 means off.
inline constexpr std::array kOffIsSet = {BitCode{V::off, 1}, BitCode{V::on, 0}};
inline constexpr std::array kOnIsSet = {BitCode{V::on, 1}, BitCode{V::off, 0}};
inline constexpr std::array kHighIsSet = {BitCode{V::highPower, 1}, BitCode{V::lowPower, 0}};
inline constexpr std::array kWideIsSet = {BitCode{V::wide, 1}, BitCode{V::narrow, 0}};
// A stored 0 reads as off as well.
inline constexpr std::array kVoiceCodes = {BitCode{V::off, 3}, BitCode{V::scramble, 2},
                                           BitCode{V::compand, 1}, BitCode{V::off, 0}};

constexpr FieldPlace visible(int column) {
    return {ChannelStore::Visible, column};
}
constexpr FieldPlace hidden(int column) {
    return {ChannelStore::Hidden, column};
}
constexpr NewChannelValue newValue(ValueText v) {
    return {.from = From::Value, .value = v};
}
constexpr NewChannelValue newLiteral(std::string_view text) {
    return {.from = From::Literal, .literal = text};
}
constexpr RecordSlot bytes(int first, int length) {
    return {.byte = first, .length = length};
}
constexpr RecordSlot bits(int byte, int bit, int width, std::span<const BitCode> codes,
                          std::uint8_t emptyCode = 0) {
    return {.byte = byte, .bit = bit, .width = width, .codes = codes, .emptyCode = emptyCode};
}
constexpr GridToggle kSwitchToggle{V::off, V::on};

// A choice between offText and onText; any other text reads as on.
constexpr ChannelFieldInfo switchField(ChannelFieldInfo named, ValueText onNew,
                                       std::optional<GridToggle> toggle, RecordSlot record) {
    named.kind = K::Choice;
    named.values = kSwitchValues;
    named.readOther = V::on;
    named.onNew = newValue(onNew);
    named.toggle = toggle;
    named.record = record;
    return named;
}

// In ChannelField order.
inline constexpr std::array kFields = {
    ChannelFieldInfo{.id = F::rxFrequency,
                     .name = "rxFrequency",
                     .description = "receive frequency",
                     .labelTextId = 26,
                     .header = "接收频率",
                     .pageUnit = "[MHz]",
                     .place = visible(1),
                     .kind = K::Frequency,
                     .onNew = {.from = From::Typed},
                     .record = bytes(0, 4)},
    ChannelFieldInfo{.id = F::rxTone,
                     .name = "rxTone",
                     .description = "receive tone",
                     .labelTextId = 27,
                     .header = "QT/DQT解码",
                     .pageCaption = "CTC/DCS解码",
                     .place = visible(2),
                     .kind = K::Tone,
                     .values = kToneValues,
                     .onNew = newValue(V::off),
                     .partner = F::rxToneIndex,
                     .record = bytes(8, 2)},
    ChannelFieldInfo{.id = F::txFrequency,
                     .name = "txFrequency",
                     .description = "transmit frequency",
                     .labelTextId = 28,
                     .header = "发射频率",
                     .pageUnit = "[MHz]",
                     .place = visible(3),
                     .kind = K::Frequency,
                     .onNew = {.from = From::ReceiveFrequency},
                     .record = bytes(4, 4)},
    ChannelFieldInfo{.id = F::txTone,
                     .name = "txTone",
                     .description = "transmit tone",
                     .labelTextId = 29,
                     .header = "QT/DQT编码",
                     .pageCaption = "CTC/DCS编码",
                     .place = visible(4),
                     .kind = K::Tone,
                     .values = kToneValues,
                     .onNew = newValue(V::off),
                     .partner = F::txToneIndex,
                     .record = bytes(10, 2)},
    ChannelFieldInfo{.id = F::txPower,
                     .name = "txPower",
                     .description = "transmit power",
                     .labelTextId = 30,
                     .header = "发射功率",
                     .place = visible(5),
                     .kind = K::Choice,
                     .values = kPowerValues,
                     .readOther = V::lowPower,
                     .onNew = newValue(V::highPower),
                     .toggle = GridToggle{V::highPower, V::lowPower},
                     .record = bits(14, 7, 1, kHighIsSet)},
    ChannelFieldInfo{.id = F::bandwidth,
                     .name = "bandwidth",
                     .description = "bandwidth",
                     .labelTextId = 73,
                     .header = "宽/窄带",
                     .place = visible(6),
                     .kind = K::Choice,
                     .values = kBandwidthValues,
                     .readOther = V::narrow,
                     .onNew = newValue(V::wide),
                     .toggle = GridToggle{V::wide, V::narrow},
                     .record = bits(14, 6, 1, kWideIsSet)},
    switchField({.id = F::scanAdd,
                 .name = "scanAdd",
                 .description = "scan add",
                 .labelTextId = 31,
                 .header = "扫描添加",
                 .place = visible(7)},
                V::on, kSwitchToggle, bits(15, 7, 1, kOffIsSet)),
    switchField({.id = F::dtmf,
                 .name = "dtmf",
                 .description = "DTMF",
                 .header = "DTMF",
                 .place = visible(8)},
                V::off, kSwitchToggle, bits(15, 5, 1, kOffIsSet)),
    switchField({.id = F::pttId,
                 .name = "pttId",
                 .description = "PTT ID",
                 .header = "PTT ID",
                 .place = visible(9)},
                V::off, kSwitchToggle, bits(15, 4, 1, kOffIsSet)),
    // The alias lives in a block of its own.
    ChannelFieldInfo{.id = F::alias,
                     .name = "alias",
                     .description = "alias",
                     .labelTextId = 101,
                     .header = "信道别名",
                     .place = visible(10),
                     .kind = K::Text,
                     .onNew = newLiteral("")},
    switchField({.id = F::tailElimination,
                 .name = "tailElimination",
                 .description = "tail elimination",
                 .labelTextId = 76,
                 .header = "尾音消除",
                 .place = hidden(1)},
                V::on, std::nullopt, bits(14, 0, 1, kOnIsSet, 1)),
    switchField(
        {.id = F::vox, .name = "vox", .description = "VOX", .header = "VOX", .place = hidden(2)},
        V::off, std::nullopt, bits(15, 6, 1, kOffIsSet)),
    switchField({.id = F::busyLock,
                 .name = "busyLock",
                 .description = "busy lock",
                 .labelTextId = 32,
                 .header = "繁忙锁定",
                 .place = hidden(3)},
                V::off, std::nullopt, bits(14, 4, 1, kOffIsSet)),
    ChannelFieldInfo{.id = F::rxToneIndex,
                     .name = "rxToneIndex",
                     .description = "receive tone index",
                     .header = "RX Code",
                     .place = hidden(4),
                     .kind = K::ToneIndex,
                     .onNew = newLiteral("0"),
                     .partner = F::rxTone,
                     .record = bytes(8, 2)},
    ChannelFieldInfo{.id = F::txToneIndex,
                     .name = "txToneIndex",
                     .description = "transmit tone index",
                     .header = "TX Code",
                     .place = hidden(5),
                     .kind = K::ToneIndex,
                     .onNew = newLiteral("0"),
                     .partner = F::txTone,
                     .record = bytes(10, 2)},
    ChannelFieldInfo{.id = F::voiceMode,
                     .name = "voiceMode",
                     .description = "voice mode",
                     .labelTextId = 77,
                     .header = "语音模式",
                     .place = hidden(6),
                     .kind = K::Choice,
                     .values = kVoiceValues,
                     .onNew = newValue(V::off),
                     .record = bits(14, 2, 2, kVoiceCodes)},
    switchField({.id = F::showAlias,
                 .name = "showAlias",
                 .description = "show alias",
                 .labelTextId = 144,
                 .header = "别名",
                 .pageCaption = "显示别名",
                 .place = hidden(7)},
                V::off, std::nullopt, bits(14, 1, 1, kOffIsSet, 1)),
};

constexpr bool inFieldOrder() {
    for (std::size_t i = 0; i < kFields.size(); ++i)
        if (static_cast<std::size_t>(kFields[i].id) != i)
            return false;
    return true;
}
static_assert(inFieldOrder(), "the channel-field table lists the fields in ChannelField order");

} // namespace channel_fields_data

inline constexpr int kChannelFieldCount = static_cast<int>(channel_fields_data::kFields.size());

constexpr std::span<const ChannelFieldInfo> allChannelFields() {
    return channel_fields_data::kFields;
}
constexpr const ChannelFieldInfo& channelFieldInfo(ChannelField f) {
    return channel_fields_data::kFields[static_cast<std::size_t>(f)];
}
constexpr FieldPlace placeOf(ChannelField f) {
    return channelFieldInfo(f).place;
}
constexpr std::string_view fieldName(ChannelField f) {
    return channelFieldInfo(f).name;
}
constexpr std::string_view fieldDescription(ChannelField f) {
    return channelFieldInfo(f).description;
}
// The grid column of a field the grid shows.
constexpr int gridColumnOf(ChannelField f) {
    return placeOf(f).column;
}
// The field at a place of the channel table; nullopt for column 0, the ">>" column and
// anything outside the table.
constexpr std::optional<ChannelField> fieldAt(FieldPlace place) {
    for (const ChannelFieldInfo& info : allChannelFields())
        if (info.place == place)
            return info.id;
    return std::nullopt;
}
constexpr std::optional<ChannelField> fieldAtGridColumn(int column) {
    return fieldAt({ChannelStore::Visible, column});
}
// The built-in caption of a field's control on the single-channel page, without its unit.
constexpr std::string_view pageCaptionOf(const ChannelFieldInfo& info) {
    return info.pageCaption.empty() ? info.header : info.pageCaption;
}
// A choice between exactly offText and onText: a check box on the single-channel page.
constexpr bool isSwitch(const ChannelFieldInfo& info) {
    return info.kind == ChannelFieldKind::Choice && info.values.size() == 2 &&
           info.values[0] == ValueText::off && info.values[1] == ValueText::on;
}

} // namespace ktr
