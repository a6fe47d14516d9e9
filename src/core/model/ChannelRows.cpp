/*
 * Copies whole channel rows into CopiedField arrays, where a field holding one of its value texts
 * is kept as a ValueText and any other field as its text. toPayload and fromPayload turn these
 * into a private clipboard text: a header line, then one tab-separated line per channel, each
 * field empty, '=' plus a value name, or an apostrophe plus escaped text. paste enters each
 * channel into an emptied row through channel_paste's rules, holding clamp notices, and puts every
 * touched row back if any channel is refused. Insertion, deletion and clearing of rows move or
 * empty records through ChannelTable.
 */
#include "core/model/ChannelRows.h"

#include "core/model/BulkEdits.h"
#include "core/model/ChannelPaste.h"
#include "core/model/Codeplug.h"
#include "core/util/TextFormat.h"

#include <algorithm>

namespace ktr::channel_rows {
namespace {

using F = ChannelField;

// The payload's first line; a later form of the payload gets a new one.
constexpr std::string_view kPayloadHeader = "KTR640 channels 1";
// A field that starts with kValueTag names a ValueText, one that starts with kTextTag carries
// literal text, and an empty field has neither.
constexpr char kValueTag = '=';
constexpr char kTextTag = '\'';

// The value texts by name in the payload, indexed by ValueText.
constexpr std::array<std::string_view, kValueTextCount> kValueNames = {
    "off", "on", "high", "low", "wide", "narrow", "compand", "scramble"};

// Backslash, tab, newline and carriage return become two-character escapes, so an encoded field
// never contains the tab or newline that separate fields and lines; a tab becomes a backslash
// followed by 't'.
std::string escaped(std::string_view text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        default:
            out += c;
        }
    }
    return out;
}

// Reverses escaped. A trailing lone backslash, or any escape other than the four that escaped
// writes, makes the whole text invalid, and fromPayload then rejects the payload.
std::optional<std::string> unescaped(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        // The pre-increment moves onto the escaped character; reaching the end here means the text
        // ended on a backslash.
        if (++i == text.size())
            return std::nullopt;
        switch (text[i]) {
        case '\\':
            out += '\\';
            break;
        case 't':
            out += '\t';
            break;
        case 'n':
            out += '\n';
            break;
        case 'r':
            out += '\r';
            break;
        default:
            return std::nullopt;
        }
    }
    return out;
}

// A value takes precedence over any text. An empty text encodes as an empty field, which
// decodeField turns back into a CopiedField with neither.
std::string encodeField(const CopiedField& field) {
    if (field.value)
        return kValueTag + std::string(kValueNames[static_cast<std::size_t>(*field.value)]);
    if (field.text.empty())
        return {};
    return kTextTag + escaped(field.text);
}

// An empty field gives an empty CopiedField. Any first character other than the two tags, or an
// unknown value name, makes the field invalid.
std::optional<CopiedField> decodeField(std::string_view text) {
    if (text.empty())
        return CopiedField{};
    const std::string_view rest = text.substr(1);
    if (text.front() == kValueTag) {
        const auto* found = std::find(kValueNames.begin(), kValueNames.end(), rest);
        if (found == kValueNames.end())
            return std::nullopt;
        // The position in kValueNames is the ValueText: "=narrow" gives index 5.
        return CopiedField{static_cast<ValueText>(found - kValueNames.begin()), {}};
    }
    if (text.front() != kTextTag)
        return std::nullopt;
    auto plain = unescaped(rest);
    if (!plain)
        return std::nullopt;
    return CopiedField{std::nullopt, std::move(*plain)};
}

// Always returns at least one part, and repeated or trailing separators yield empty parts:
// "a\t\tb" gives "a", "", "b". Because empty fields are encoded as nothing, every field still gets
// its own part.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (;;) {
        const std::size_t at = text.find(separator);
        parts.push_back(text.substr(0, at));
        if (at == std::string_view::npos)
            return parts;
        text.remove_prefix(at + 1);
    }
}

std::optional<CopiedChannel> decodeChannel(std::string_view line) {
    // After the payload is split on '\n', a CRLF line still ends in '\r', which is removed here. A
    // line must then split into exactly one part per channel field.
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    const std::vector<std::string_view> fields = split(line, '\t');
    if (fields.size() != static_cast<std::size_t>(kChannelFieldCount))
        return std::nullopt;
    CopiedChannel channel;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        auto field = decodeField(fields[i]);
        if (!field)
            return std::nullopt;
        channel[i] = std::move(*field);
    }
    return channel;
}

// Enters one copied channel into an emptied row; why it was refused, or nullopt.
std::optional<TextError> enterChannel(Codeplug& codeplug, int row, const CopiedChannel& channel) {
    ChannelTable& table = codeplug.channels;
    // Clearing first means every field not entered stays empty, and the row is empty when
    // completeCreatedChannel looks at it.
    table.clearChannel(row);
    // In field order: the receive frequency first, as typed entry starts a channel. A tone's
    // index is never entered: it is stored beside its tone.
    for (const ChannelFieldInfo& info : allChannelFields()) {
        if (info.kind == ChannelFieldKind::ToneIndex)
            continue;
        const CopiedField& copied = channel[static_cast<std::size_t>(info.id)];
        // Value texts are resolved against the current UiTexts at paste time, not at copy time.
        const std::string text = copied.value ? codeplug.texts.value(*copied.value) : copied.text;
        if (text.empty())
            continue;
        // The first refused field ends this channel's entry and leaves the row part-filled; paste
        // then restores every row.
        if (!channel_paste::enterField(table, codeplug.texts, info.id, row, text))
            return TextError(
                TextId::pasteFieldRefused, "%1: %2",
                {std::string(trimSpaces(codeplug.texts.fieldLabel(info.id)))},
                bulk_edits::whyRefused(info.id, text, codeplug.settings.activeRxRange()));
    }
    // A copy made elsewhere may lack fields a channel has: they get their new-channel values.
    channel_paste::completeCreatedChannel(table, row);
    return std::nullopt;
}

} // namespace

// first and last are clamped into 1..128, so a range reaching outside yields fewer channels, and
// first > last yields none. A non-empty text that recognise matches to one of the field's values
// travels as that value alone, without its text.
CopiedChannels copy(const Codeplug& codeplug, int first, int last) {
    CopiedChannels copied;
    for (int row = std::max(first, 1); row <= std::min(last, ChannelTable::kChannels); ++row) {
        CopiedChannel& channel = copied.emplace_back();
        for (const ChannelFieldInfo& info : allChannelFields()) {
            CopiedField& field = channel[static_cast<std::size_t>(info.id)];
            field.text = codeplug.channels.field(row, info.id);
            if (field.text.empty())
                continue;
            if (const auto value = codeplug.texts.recognise(field.text, info.values))
                field = CopiedField{*value, {}};
        }
    }
    return copied;
}

// An empty list gives just the header line, which fromPayload refuses because it requires at least
// one channel.
std::string toPayload(const CopiedChannels& copied) {
    std::string out(kPayloadHeader);
    out += '\n';
    for (const CopiedChannel& channel : copied) {
        for (std::size_t i = 0; i < channel.size(); ++i) {
            if (i > 0)
                out += '\t';
            out += encodeField(channel[i]);
        }
        out += '\n';
    }
    return out;
}

// Splitting on '\n' leaves an empty part after the final newline, which is dropped. The header may
// end in '\r' when the text has CRLF line ends. Any line that fails to decode rejects the whole
// payload.
std::optional<CopiedChannels> fromPayload(std::string_view payload) {
    std::vector<std::string_view> lines = split(payload, '\n');
    if (!lines.empty() && lines.back().empty())
        lines.pop_back();
    if (lines.empty() ||
        (lines.front() != kPayloadHeader && lines.front() != std::string(kPayloadHeader) + '\r'))
        return std::nullopt;
    lines.erase(lines.begin());
    // More than 128 lines can never be placed, so such a text is not a payload.
    if (lines.empty() || lines.size() > static_cast<std::size_t>(ChannelTable::kChannels))
        return std::nullopt;
    CopiedChannels copied;
    for (const std::string_view line : lines) {
        auto channel = decodeChannel(line);
        if (!channel)
            return std::nullopt;
        copied.push_back(std::move(*channel));
    }
    return copied;
}

// Only visible-store fields are written. A tab goes before every column above 1, so column 1
// starts the line, and each row ends with a newline.
std::string visibleText(const Codeplug& codeplug, int first, int last) {
    std::string out;
    for (int row = std::max(first, 1); row <= std::min(last, ChannelTable::kChannels); ++row) {
        for (const ChannelFieldInfo& info : allChannelFields()) {
            if (info.place.store != ChannelStore::Visible)
                continue;
            if (info.place.column > 1)
                out += '\t';
            out += codeplug.channels.field(row, info.id);
        }
        out += '\n';
    }
    return out;
}

// outcome.first is always row. With nothing copied, or row outside 1..128, count stays 0 and the
// table is untouched. Example: row 120 with 10 channels gives last 129 and beyondLast 1, and
// nothing changes.
PasteOutcome paste(Codeplug& codeplug, int row, const CopiedChannels& copied) {
    PasteOutcome outcome;
    outcome.first = row;
    const int count = static_cast<int>(copied.size());
    if (count == 0 || row < 1 || row > ChannelTable::kChannels)
        return outcome;
    const int last = row + count - 1;
    if (last > ChannelTable::kChannels) {
        outcome.beyondLast = last - ChannelTable::kChannels;
        return outcome;
    }
    ChannelTable& table = codeplug.channels;
    // Clamp notices raised while channels are entered wait here and are dropped unless keep() runs
    // before the hold ends.
    ChannelTable::HeldClampNotices clamps(table);
    // Every row about to be overwritten is saved before any entry, so a refusal can restore the
    // rows exactly.
    std::vector<ChannelRecord> before;
    for (int r = row; r <= last; ++r)
        before.push_back(table.record(r));
    // Every channel is tried even after a refusal, so the outcome lists all refused channels, each
    // with its reason.
    for (int i = 0; i < count; ++i) {
        if (auto refusal = enterChannel(codeplug, row + i, copied[static_cast<std::size_t>(i)])) {
            outcome.refused.push_back(row + i);
            outcome.reasons.push_back(std::move(*refusal));
        }
    }
    if (!outcome.refused.empty()) {
        // setRecord goes through setCell, so cellChanged fires for each cell that changes back.
        for (int i = 0; i < count; ++i)
            table.setRecord(row + i, before[static_cast<std::size_t>(i)]);
        return outcome;
    }
    // keep() runs before clamps is destroyed at the return, so the held notices are sent.
    clamps.keep();
    outcome.count = count;
    return outcome;
}

std::optional<TextError> refusalMessage(const PasteOutcome& outcome) {
    // beyondLast is checked first; paste returns before entering any channel when it is set, so it
    // never comes with refusals.
    if (outcome.beyondLast > 0)
        return TextError(TextId::pasteBeyondLast,
                         "Nothing was pasted: from channel %1, %2 of the copied channels would "
                         "go beyond channel 128.",
                         {std::to_string(outcome.first), std::to_string(outcome.beyondLast)});
    if (outcome.refused.empty())
        return std::nullopt;
    return TextError(TextId::pasteNothingPasted,
                     "Nothing was pasted: these channels cannot take the copied values:%1", {},
                     bulk_edits::channelReasonLines(outcome.refused, outcome.reasons));
}

// Checks the last count rows: count 3 checks 126..128, and any count of 128 or more checks every
// row. A count of 0 or less starts above 128 and finds none.
std::vector<int> programmedBeyond(const ChannelTable& table, int count) {
    std::vector<int> lost;
    for (int row = std::max(ChannelTable::kChannels - count + 1, 1); row <= ChannelTable::kChannels;
         ++row)
        if (!table.isEmpty(row))
            lost.push_back(row);
    return lost;
}

void insertRows(ChannelTable& table, int row, int count) {
    if (row < 1 || row > ChannelTable::kChannels || count < 1)
        return;
    // count is cut to the rows from row to 128: row 127 with count 5 gives 2.
    count = std::min(count, ChannelTable::kChannels - row + 1);
    // Working from the bottom up reads each source row before it is overwritten. With row 10 and
    // count 3, row 128 takes 125, down to row 13 taking 10; the old rows 126..128 are lost and
    // rows 10..12 are then emptied.
    for (int r = ChannelTable::kChannels; r >= row + count; --r)
        table.setRecord(r, table.record(r - count));
    for (int r = row; r < row + count; ++r)
        table.clearChannel(r);
}

void deleteRows(ChannelTable& table, int row, int count) {
    if (row < 1 || row > ChannelTable::kChannels || count < 1)
        return;
    count = std::min(count, ChannelTable::kChannels - row + 1);
    // Working from the top down reads each source before it is overwritten. With row 10 and count
    // 3, row 10 takes 13, up to row 125 taking 128; rows 126..128 are then emptied.
    for (int r = row; r + count <= ChannelTable::kChannels; ++r)
        table.setRecord(r, table.record(r + count));
    for (int r = ChannelTable::kChannels - count + 1; r <= ChannelTable::kChannels; ++r)
        table.clearChannel(r);
}

// The range is clamped into 1..128, and first > last empties nothing.
void clearRows(ChannelTable& table, int first, int last) {
    for (int row = std::max(first, 1); row <= std::min(last, ChannelTable::kChannels); ++row)
        table.clearChannel(row);
}

} // namespace ktr::channel_rows
