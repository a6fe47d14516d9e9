#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

// Comma-separated text as RFC 4180 writes it: records end with CR LF (LF or CR alone is
// read too), a field in double quotes may hold commas, line ends and doubled quotes. Channel
// lists put notes on lines of their own that start with "#".
namespace ktr::csv {

struct Record {
    int line = 0; // the line the record starts on, from 1
    std::vector<std::string> fields;
    bool closed = true; // false: a quoted field runs to the end of the text
};

// Every record of the text; lines with nothing on them and lines starting with "#" (outside a
// quoted field) hold no record.
std::vector<Record> parse(std::string_view text);

// One record ended by CR LF; a field holding a comma, a quote or a line end, or starting or
// ending with a space, is quoted.
std::string formatRecord(std::span<const std::string> fields);

} // namespace ktr::csv
