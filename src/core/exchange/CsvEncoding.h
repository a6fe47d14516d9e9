#pragma once

#include <optional>
#include <string>
#include <string_view>

// The character sets a channel CSV comes in. Spreadsheets save in the code page of the
// Windows they run on, and nothing in the file says which one that was.
namespace ktr::csv {

enum class Encoding {
    automatic, // UTF-8 when the bytes are UTF-8, else code page 936
    utf8,
    cp936,  // Chinese (GBK)
    cp1252, // Western Windows
};

struct DecodedText {
    std::string text; // UTF-8, without a byte-order mark
    Encoding used;    // never automatic
};

// The bytes as UTF-8. A UTF-8 byte-order mark is dropped whatever the encoding, and makes the
// automatic choice UTF-8. nullopt when the bytes are not text of the encoding (automatic:
// neither UTF-8 nor code page 936); Windows-1252 reads any bytes.
std::optional<DecodedText> decode(std::string_view bytes, Encoding encoding);

// The encoding a command line names: auto, utf-8 (utf8), gbk (cp936), windows-1252 (cp1252),
// in any letter case.
std::optional<Encoding> encodingNamed(std::string_view name);

} // namespace ktr::csv
