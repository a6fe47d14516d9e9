#pragma once

#include "core/files/FileIo.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace ktr {

struct Codeplug;

// The .vkx channel file: 187 lines of code page 936 text, CR LF line ends, lines identified by
// their position.
namespace channelfile {

inline constexpr std::string_view kHeader = "KTR640 MEMORY CHANNEL";

// The lines of the file as UTF-8 text, without line ends, in the current interface language.
std::vector<std::string> compose(const Codeplug& codeplug);
// The file's bytes: the lines in code page 936, each ended by CR LF. Throws
// cp936::EncodingError naming a text that has no code page 936 form.
std::string encode(const Codeplug& codeplug);
// Writes the file through a temporary file beside it that replaces the old one only when
// complete (readable by its owner alone when readers says so). Throws TextError naming the
// path: with the system's message on a file-system error, or naming a text that has no code
// page 936 form.
void save(const std::filesystem::path& path, const Codeplug& codeplug,
          fileio::Readers readers = fileio::Readers::AsUmask);

// Reads and checks the whole file before applying anything. Every failure below leaves the
// codeplug exactly as it was:
//  - TextError naming the path for a wrong header (an empty or binary file too), a
//    file that ends before its last channel line (and the line where it ends), a file that is
//    not a regular file or is far too large, and with the system's message when the file
//    cannot be read;
//  - ConversionError for a malformed or missing option or number line ("'%s' is not a valid
//    integer value" / "... floating point value"; an option index outside its list counts as
//    malformed) and for a DTMF code line the field would refuse ("'%s' is not a valid DTMF
//    code"), placed at the file and line ("Line 8 of PATH: ...");
//  - TextError naming the path and line for a channel line without its 17 fields or
//    a line that is not code page 936 text.
// LF-only line ends are accepted; lines after the last channel line are ignored. An empty
// band-range value leaves that band as it is.
void open(const std::filesystem::path& path, Codeplug& codeplug);
// Open of a file's bytes, already read; path names the file in messages.
void decode(std::string_view bytes, const std::filesystem::path& path, Codeplug& codeplug);

} // namespace channelfile
} // namespace ktr
