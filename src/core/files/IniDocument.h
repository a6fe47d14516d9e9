#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ktr {

// An INI file held as its lines, so that a store changes only the keys it sets and keeps
// every other line (other sections, unknown keys, comments) byte for byte. Works on the file's
// own bytes; the caller converts the character set. Section and key names are compared
// without regard to ASCII letter case; the first occurrence counts.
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

    // The lines joined with the line end the file used (CR LF for a new file).
    std::string bytes() const;

private:
    std::vector<std::string> lines_;
    std::string lineEnd_ = "\r\n";

    struct SectionSpan {
        std::size_t header; // index of the "[name]" line
        std::size_t end;    // one past its last line
    };
    std::optional<SectionSpan> findSection(std::string_view section) const;
    std::optional<std::size_t> findKey(const SectionSpan& span, std::string_view key) const;
};

} // namespace ktr
