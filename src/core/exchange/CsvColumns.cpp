/*
 * Names the CSV columns and finds each one's position in a file's header row. CsvHeader looks up
 * every known name once, ignoring case and surrounding spaces and tabs. field then reads a
 * record's cell at that position and returns empty text when the column is absent or the record is
 * too short. trimmed and equalNoCase are the helpers both steps use.
 */
#include "core/exchange/CsvColumns.h"

#include <algorithm>
#include <cctype>

namespace ktr::exchange {
namespace {

// The names must follow the order of the CsvColumn enumerators, because csvColumnName indexes this
// array by enumerator value.
constexpr std::array<std::string_view, kCsvColumnCount> kNames = {
    "Location",  "Name",     "Frequency",    "Duplex",     "Offset",    "Tone",     "rToneFreq",
    "cToneFreq", "DtcsCode", "DtcsPolarity", "RxDtcsCode", "CrossMode", "Mode",     "TStep",
    "Skip",      "Power",    "Comment",      "URCALL",     "RPT1CALL",  "RPT2CALL", "DVCODE",
};

} // namespace

std::span<const std::string_view, kCsvColumnCount> csvColumnNames() {
    return kNames;
}

std::string_view csvColumnName(CsvColumn column) {
    return kNames[static_cast<std::size_t>(column)];
}

CsvHeader::CsvHeader(std::span<const std::string> names) {
    // -1 marks a column the file lacks.
    index_.fill(-1);
    for (std::size_t c = 0; c < kNames.size(); ++c) {
        // The first matching header wins, so any later duplicate of a name is ignored.
        const auto found = std::find_if(names.begin(), names.end(), [&](const std::string& name) {
            return equalNoCase(trimmed(name), kNames[c]);
        });
        if (found != names.end())
            index_[c] = static_cast<int>(found - names.begin());
    }
    // Older files have one tone column, which the other tools read for both.
    int& transmitTone = index_[static_cast<std::size_t>(CsvColumn::rToneFreq)];
    int& receiveTone = index_[static_cast<std::size_t>(CsvColumn::cToneFreq)];
    // If only one tone column is present, both map to it. If neither is present, both stay -1 and
    // read as empty.
    if (transmitTone < 0)
        transmitTone = receiveTone;
    else if (receiveTone < 0)
        receiveTone = transmitTone;
}

std::string_view CsvHeader::field(const csv::Record& record, CsvColumn column) const {
    const int index = index_[static_cast<std::size_t>(column)];
    // Reading an absent column, or a record with fewer fields than the header, gives empty text.
    if (index < 0 || index >= static_cast<int>(record.fields.size()))
        return {};
    return trimmed(record.fields[static_cast<std::size_t>(index)]);
}

std::string_view trimmed(std::string_view text) {
    // Only spaces and tabs are removed, and a text made only of them becomes empty.
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

bool equalNoCase(std::string_view a, std::string_view b) {
    // Texts of different lengths are never equal. Casting to unsigned char keeps tolower defined
    // for bytes above 127.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

} // namespace ktr::exchange
