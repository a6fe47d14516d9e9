#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace ktr {
struct Codeplug;
}

namespace ktr::cli {

// The codeplug as text for a terminal, in the language of its texts: a table of the channels
// that are not empty, then the band ranges and settings that a channel file carries, under the
// file's keys.
void printCodeplug(std::ostream& out, const Codeplug& codeplug);

// Terminal columns that UTF-8 text takes: East Asian wide characters take two.
std::size_t displayWidth(std::string_view utf8);

// Rows of texts in columns as wide as their widest text, two spaces apart.
void printAligned(std::ostream& out, const std::vector<std::vector<std::string>>& rows);

} // namespace ktr::cli
