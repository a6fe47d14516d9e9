/*
 * Prints a codeplug as aligned terminal text: first a table of the channels that are not empty,
 * then one line per setting that the channel file layout lists. Both parts go through printRow,
 * which pads each cell to its column's width. That width is counted in terminal columns, with
 * UTF-8 decoded to code points and wide characters counting two. printAligned sizes every column
 * to its widest cell across all rows. printSettings sizes only the key column, because the value
 * column is last and is never padded.
 */
#include "cli/CodeplugTable.h"

#include "core/exchange/CsvColumns.h"
#include "core/files/ChannelFileLayout.h"
#include "core/model/Codeplug.h"

#include <algorithm>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

namespace ktr::cli {

namespace {

using Row = std::vector<std::string>;

// The fields of the channel table, in table order: every field a user sets (the tone indexes
// only repeat the tone texts), free text last, where an empty one leaves no gap.
std::vector<ChannelField> shownFields() {
    // Two passes put the Text fields after all the others; within each group the order is that of
    // allChannelFields. ToneIndex fields are dropped.
    std::vector<ChannelField> fields;
    for (const ChannelFieldInfo& info : allChannelFields())
        if (info.kind != ChannelFieldKind::ToneIndex && info.kind != ChannelFieldKind::Text)
            fields.push_back(info.id);
    for (const ChannelFieldInfo& info : allChannelFields())
        if (info.kind == ChannelFieldKind::Text)
            fields.push_back(info.id);
    return fields;
}

// Decodes one UTF-8 sequence from its lead byte and advances at past it: 0xF0 and up take 3
// continuation bytes, 0xE0 and up take 2, 0xC0 and up take 1, and each continuation adds its low 6
// bits. For example C3 A9 gives 0x03, then (0x03 << 6) | 0x29 = 0xE9. A lone byte from 0x80 to
// 0xBF counts as one code point, and a sequence cut off by the end of text stops early.
std::uint32_t nextCodePoint(std::string_view text, std::size_t& at) {
    const auto byte = static_cast<unsigned char>(text[at++]);
    int follow = byte >= 0xF0 ? 3 : byte >= 0xE0 ? 2 : byte >= 0xC0 ? 1 : 0;
    std::uint32_t point = follow == 3   ? byte & 0x07u
                          : follow == 2 ? byte & 0x0Fu
                          : follow == 1 ? byte & 0x1Fu
                                        : byte;
    for (; follow > 0 && at < text.size(); --follow)
        point = (point << 6) | (static_cast<unsigned char>(text[at++]) & 0x3Fu);
    return point;
}

// Code point ranges that a terminal shows two columns wide; anything outside them counts as one
// column.
bool isWide(std::uint32_t c) {
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) ||
           (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
           (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

// widths needs an entry for every cell but the last, each at least that cell's display width. The
// last cell is never padded.
void printRow(std::ostream& out, const Row& row, const std::vector<std::size_t>& widths) {
    std::string line;
    for (std::size_t i = 0; i < row.size(); ++i) {
        line += row[i];
        if (i + 1 < row.size())
            line += std::string(widths[i] - displayWidth(row[i]) + 2, ' ');
    }
    // A line of spaces only gives npos + 1 = 0 here, so it is erased to an empty line.
    line.erase(line.find_last_not_of(' ') + 1); // an empty last column leaves no tail
    out << line << '\n';
}

// The header's first cell is the channel number column's own header cell, taken from the table in
// the codeplug's language.
void printChannels(std::ostream& out, const Codeplug& codeplug) {
    const ChannelTable& channels = codeplug.channels;
    const std::vector<ChannelField> fields = shownFields();
    std::vector<Row> rows;
    // Each field by the name its grid column or page label has in the codeplug's language.
    Row header{std::string(exchange::trimmed(channels.cell(ChannelStore::Visible, 0, 0)))};
    for (const ChannelField f : fields)
        header.push_back(std::string(exchange::trimmed(codeplug.texts.fieldLabel(f))));
    rows.push_back(header);
    for (int r = 1; r <= ChannelTable::kChannels; ++r) {
        if (channels.isEmpty(r))
            continue;
        // Three digits and the terminator: channel 7 prints as "007".
        char number[4];
        std::snprintf(number, sizeof number, "%03d", r);
        Row row{number};
        for (const ChannelField f : fields)
            row.push_back(channels.field(r, f));
        rows.push_back(std::move(row));
    }

    printAligned(out, rows);
    // One less than rows.size() because the header row is not a channel.
    out << rows.size() - 1 << " of " << ChannelTable::kChannels << " channels in use\n";
}

// Option lines show the stored index and, when it falls inside the options list, its name. Index 2
// of {"Low","Mid","High"} gives "2 High", while index 5 gives just "5". Header and Blank lines
// give an empty text.
std::string valueText(const channelfile::LineLayout& line, const Codeplug& codeplug) {
    const RadioSettings& settings = codeplug.settings;
    switch (line.form) {
    case channelfile::LineForm::Range:
        return settings.bandRange(line.band);
    case channelfile::LineForm::Option: {
        const int index = settings.value(line.setting);
        const auto& options = codeplug.texts.options(line.setting);
        const bool named = index >= 0 && index < static_cast<int>(options.size());
        return std::to_string(index) +
               (named ? " " + options[static_cast<std::size_t>(index)] : "");
    }
    case channelfile::LineForm::Flag:
        return settings.flag(line.setting) ? codeplug.texts.onText() : codeplug.texts.offText();
    case channelfile::LineForm::Number:
        return std::to_string(settings.value(line.setting));
    case channelfile::LineForm::Text:
        return settings.text(line.setting);
    case channelfile::LineForm::Header:
    case channelfile::LineForm::Blank:
        break;
    }
    return {};
}

// Header and Blank layout lines have no value and are left out. widths[1] stays 0 because printRow
// never pads the last cell.
void printSettings(std::ostream& out, const Codeplug& codeplug) {
    std::vector<Row> rows;
    for (const channelfile::LineLayout& line : channelfile::settingsLayout())
        if (line.form != channelfile::LineForm::Header && line.form != channelfile::LineForm::Blank)
            rows.push_back({std::string(line.key), valueText(line, codeplug)});
    std::vector<std::size_t> widths{0, 0};
    for (const Row& row : rows)
        widths[0] = std::max(widths[0], displayWidth(row[0]));
    for (const Row& row : rows)
        printRow(out, row, widths);
}

} // namespace

// Counts one or two columns per code point rather than per byte: "CH日" is 5 bytes but 4 columns.
std::size_t displayWidth(std::string_view utf8) {
    std::size_t width = 0;
    for (std::size_t at = 0; at < utf8.size();)
        width += isWide(nextCodePoint(utf8, at)) ? 2 : 1;
    return width;
}

// Rows may differ in length: widths grows to the longest row, with new columns starting at 0.
void printAligned(std::ostream& out, const std::vector<std::vector<std::string>>& rows) {
    std::vector<std::size_t> widths;
    for (const Row& row : rows) {
        widths.resize(std::max(widths.size(), row.size()), 0);
        for (std::size_t i = 0; i < row.size(); ++i)
            widths[i] = std::max(widths[i], displayWidth(row[i]));
    }
    for (const Row& row : rows)
        printRow(out, row, widths);
}

// A blank line separates the channel table from the settings.
void printCodeplug(std::ostream& out, const Codeplug& codeplug) {
    printChannels(out, codeplug);
    out << '\n';
    printSettings(out, codeplug);
}

} // namespace ktr::cli
