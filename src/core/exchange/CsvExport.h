#pragma once

#include <filesystem>
#include <string>

namespace ktr {
struct Codeplug;
}

namespace ktr::exchange {

// The programmed channels as the channel CSV that the common programming tools read: UTF-8,
// a header row with every column, one row per programmed channel in channel order. Power is
// written in watts, 5.0W for high and 1.0W for low.
std::string exportCsv(const Codeplug& codeplug);
// Writes it through a temporary file that replaces the old one only when complete. Throws
// std::runtime_error naming the path.
void exportCsvFile(const std::filesystem::path& path, const Codeplug& codeplug);

} // namespace ktr::exchange
