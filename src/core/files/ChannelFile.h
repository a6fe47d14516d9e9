#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace ktr {

struct Codeplug;

// The .vkx channel file: 187 lines of code page 936 text, CR LF line ends, lines identified by
// their position.
namespace channelfile {

inline constexpr std::string_view kHeader = "KTR640 MEMORY CHANNEL";

// The lines of the file as UTF-8 text, without line ends, in the current interface language.
std::vector<std::string> compose(const Codeplug& codeplug);
// Writes the file through a temporary file beside it that replaces the old one only when
// complete. Throws std::runtime_error with the system's message on a file-system error.
void save(const std::filesystem::path& path, const Codeplug& codeplug);

enum class OpenResult { Opened, WrongHeader };
// Reads and checks the whole file before applying anything; on a bad line throws
// ConversionError and leaves the codeplug exactly as it was. A wrong header changes nothing.
// Throws std::runtime_error with the system's message when the file cannot be read.
OpenResult open(const std::filesystem::path& path, Codeplug& codeplug);

} // namespace channelfile
} // namespace ktr
