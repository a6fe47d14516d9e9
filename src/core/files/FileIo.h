#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace ktr::fileio {

// The whole file as bytes. Throws std::runtime_error naming the path and the system's
// message when it cannot be read.
std::string readFile(const std::filesystem::path& path);

// Writes the bytes to a temporary file in the target's directory and renames it over the
// target only when everything is on disk, so a failure never destroys the previous file.
// A symbolic link is followed, its target replaced. Keeps the old file's permissions.
// Throws std::runtime_error naming the path and the system's message.
void writeFileAtomically(const std::filesystem::path& path, std::string_view bytes);

} // namespace ktr::fileio
