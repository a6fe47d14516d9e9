#pragma once

#include "core/i18n/TextCatalog.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace ktr {

// A language pack: a text file "<name>.lang" next to the program, one "ID=text" per line in
// UTF-8. Loading one only reads texts; nothing in it is ever run.
class LanguagePack {
public:
    // 1..146 are the standard texts, the rest the program's own (TextCatalog).
    static constexpr int kMaxId = kLastCatalogId;
    static constexpr std::size_t kMaxTextLength = 253; // characters, not bytes

    // Far above any pack (a pack of every ID is about 10 KB).
    static constexpr std::size_t kMaxFileBytes = std::size_t{1} << 20;

    // Finds the file "<name>.lang" in dir, the name matched without regard to letter case (a
    // file named exactly so wins over others that match). nullopt when there is no such pack.
    // Throws TextError naming the file when it cannot be read, is not a regular file
    // or is larger than kMaxFileBytes.
    static std::optional<LanguagePack> load(const std::filesystem::path& dir,
                                            std::string_view name);
    // Parses the contents of a pack. Lines that are not "ID=text" with an ID of 1..kMaxId are
    // ignored.
    static LanguagePack parse(std::string_view contents);

    // The text of an ID, or nullopt when the pack does not give it.
    std::optional<std::string> text(int id) const;

private:
    std::map<int, std::string> texts_;
};

// The pack of an interface language as myini.ini stores it: 1 "Chinese", 2 "english",
// 3 "Taiwan"; empty for 0 (the built-in texts) and anything else.
std::string_view languagePackName(int language);

} // namespace ktr
