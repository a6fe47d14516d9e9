#pragma once

#include "core/exchange/CsvText.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace ktr::exchange {

// The columns of the channel CSV that the common programming tools and repeater directories
// write, in the order they write them.
enum class CsvColumn {
    Location,
    Name,
    Frequency,
    Duplex,
    Offset,
    Tone,
    rToneFreq,
    cToneFreq,
    DtcsCode,
    DtcsPolarity,
    RxDtcsCode,
    CrossMode,
    Mode,
    TStep,
    Skip,
    Power,
    Comment,
    URCALL,
    RPT1CALL,
    RPT2CALL,
    DVCODE,
};
inline constexpr int kCsvColumnCount = static_cast<int>(CsvColumn::DVCODE) + 1;

// The header names, in column order.
std::span<const std::string_view, kCsvColumnCount> csvColumnNames();
std::string_view csvColumnName(CsvColumn column);

// Where each column is in a file: found by its header name in any order, letter case and
// surrounding spaces ignored; the first of two equal names counts, unknown names are ignored.
// A file with only one of rToneFreq and cToneFreq reads it for both.
class CsvHeader {
public:
    explicit CsvHeader(std::span<const std::string> names);
    bool has(CsvColumn column) const { return index_[static_cast<std::size_t>(column)] >= 0; }
    // A record's field in a column without surrounding spaces; empty when the column or the
    // field is missing.
    std::string_view field(const csv::Record& record, CsvColumn column) const;

private:
    std::array<int, kCsvColumnCount> index_;
};

// A record read through its file's header.
class CsvRow {
public:
    CsvRow(const CsvHeader& header, const csv::Record& record) : header_(header), record_(record) {}
    std::string_view operator[](CsvColumn column) const { return header_.field(record_, column); }
    // Whether the file has the column at all.
    bool has(CsvColumn column) const { return header_.has(column); }
    int line() const { return record_.line; }

private:
    const CsvHeader& header_;
    const csv::Record& record_;
};

// The fields of a record being written, by column.
using CsvFields = std::array<std::string, kCsvColumnCount>;
inline std::string& at(CsvFields& fields, CsvColumn column) {
    return fields[static_cast<std::size_t>(column)];
}

// Without spaces at either end.
std::string_view trimmed(std::string_view text);
// Equal when the ASCII letters are compared without regard to case.
bool equalNoCase(std::string_view a, std::string_view b);

} // namespace ktr::exchange
