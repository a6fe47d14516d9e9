#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

namespace ktr::sim {

// The virtual radio's memory kept in a file between runs, byte for byte.

// nullopt when there is no such file. Throws std::runtime_error when the file cannot be read
// or does not hold exactly size bytes: a file of another kind is left alone, never replaced.
std::optional<std::vector<std::uint8_t>> loadImage(const std::filesystem::path& path,
                                                   std::size_t size);
// Writes a temporary file of a new, unique name beside path and renames it over path, so an
// interrupted save leaves the previous image whole and a link planted where the temporary
// file goes is never followed. Throws std::runtime_error on failure.
void saveImage(const std::filesystem::path& path, std::span<const std::uint8_t> image);

} // namespace ktr::sim
