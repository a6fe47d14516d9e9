#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace ktr::fileio {

// The whole of a regular file, as bytes. The file is opened without blocking, so a fifo or a
// device never holds the program up: anything but a regular file is refused, and so is a file
// larger than maxBytes (a size the caller chooses above anything a real file of its kind
// reaches). Throws TextError naming the path, with the system's message when the file
// cannot be opened or read.
std::string readFile(const std::filesystem::path& path, std::size_t maxBytes);

// Throws TextError naming the path and the system's message when the file could not
// be written: it exists and the user may not write it, or it does not exist and no file can
// be created in its folder. A symbolic link is judged by its target.
void checkWritable(const std::filesystem::path& path);

// Who may read a file written: everyone the umask allows, or its owner alone (a file that
// holds the radio's password).
enum class Readers { AsUmask, OwnerOnly };

// Writes the bytes to a temporary file in the target's directory and renames it over the
// target only when everything is on disk, so a failure never destroys the previous file.
// A symbolic link is followed, its target replaced. An existing target the user may not
// write is refused and left as it is (checkWritable); a replaced file keeps its permission
// bits (never set-user-ID, set-group-ID or sticky), unless readers is OwnerOnly.
// Throws TextError naming the path and the system's message.
void writeFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         Readers readers = Readers::AsUmask);

} // namespace ktr::fileio
