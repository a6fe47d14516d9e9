#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace ktr {

// An INI file held as its lines, each with its own line end, so that a store changes only the
// keys it sets and keeps every other byte of the file (other sections, unknown keys, comments,
// stray carriage returns) as it was. Works on the file's own bytes; the caller converts the
// character set. Section and key names are compared without regard to ASCII letter case; the
// first occurrence counts. Blanks around names and values are spaces, tabs and carriage
// returns, so a line reads the same whatever line end it is written back with. Reading and
// writing take time in proportion to the file's size.
class IniDocument {
public:
    IniDocument() = default;
    explicit IniDocument(std::string_view bytes);

    // The text after "=" with surrounding blanks removed; nullopt when the section or key
    // is absent.
    std::optional<std::string> value(std::string_view section, std::string_view key) const;
    // Replaces the key's line, or adds it after the section's last entry, or adds the
    // section at the end of the file.
    void setValue(std::string_view section, std::string_view key, std::string_view value);

    // The file: every line with its own line end, added lines with the file's first line end
    // (CR LF for a new file).
    std::string bytes() const;

private:
    struct Line {
        std::string text;
        std::string end; // "\r\n", "\n", or "" for a last line without one
    };
    // Where a key's line is: a line of the file, or one added to its section.
    struct KeyPlace {
        bool added = false;
        std::size_t index = 0;
    };
    struct Section {
        std::string name;
        std::size_t insertAt = 0; // added lines go before this line of the file
        bool inFile = false;      // false: added at the end of the file
        std::unordered_map<std::string, KeyPlace> keys; // lower-case name, first occurrence
        std::vector<std::string> addedLines;
    };

    std::vector<Line> lines_;
    std::string lineEnd_ = "\r\n";
    std::vector<Section> sections_;                             // first occurrence of each name
    std::unordered_map<std::string, std::size_t> sectionIndex_; // lower-case name

    const Section* findSection(std::string_view name) const;
    void indexLines();
};

} // namespace ktr
