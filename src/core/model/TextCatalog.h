#pragma once

#include <span>
#include <string_view>

namespace ktr {

// The program's own texts beyond the described interface, each with a string ID after the
// described ones (1..146). Language packs give them like any other text; the built-in texts
// are Simplified Chinese. Each piece of work keeps to its own range of IDs.
enum class TextId : int {
    // 147-199: messages a new user meets (file and conversion errors, help window, entry checks)
    notFloatValue = 147,   // the built-in form is the described wording
    notIntegerValue = 148, // the built-in form is the described wording
    // 170-189: files that cannot be taken
    fileNotRegular = 170,      // %1 the file
    fileTooLarge = 171,        // %1 the file, %2 the bound in KB
    notChannelFile = 172,      // %1 the file
    channelFileCutShort = 173, // %1 the file, %2 its last line, %3 the lines a channel file has

    // 200-239: undo, backups, verify after write, bulk edits

    // 240-299: the link: fast transfer, cancel, failure causes, diagnostics, port list

    // 300-339: CSV exchange, print, compare

    // 340-359: installation and the rest
};

inline constexpr int kFirstCatalogId = 147;
inline constexpr int kLastCatalogId = 359;

struct CatalogText {
    TextId id;
    std::string_view builtIn; // Simplified Chinese; %1..%9 mark inserted values
};

// Every catalog text, in ID order.
std::span<const CatalogText> catalogTexts();
// The built-in text of an ID; empty for an ID the catalog does not hold.
std::string_view builtInText(TextId id);

} // namespace ktr
