/*
 * Finds a language pack file by name in a folder and reads its numbered texts. load picks one
 * ".lang" file, reads it under a size bound through readFile, and hands the bytes to parse. parse
 * fills the id-to-text map that text looks up. languagePackName maps a language number to the name
 * that load expects.
 */
#include "core/i18n/LanguagePack.h"

#include "core/files/FileIo.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <system_error>

namespace ktr {
namespace {

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    // The four-iterator std::equal also requires equal lengths; tolower follows the current C
    // locale.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

// Cuts a UTF-8 text after maxChars characters, never inside a character.
std::string cutToCharacters(std::string_view text, std::size_t maxChars) {
    std::size_t chars = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // The count rises only on bytes that start a character. For "añb" with maxChars 2, the
        // lead byte 'b' at offset 3 finds chars equal to 2, so the text is cut to "añ".
        if ((byte & 0xC0) != 0x80 && chars++ == maxChars)
            return std::string(text.substr(0, i));
    }
    return std::string(text);
}

} // namespace

std::optional<LanguagePack> LanguagePack::load(const std::filesystem::path& dir,
                                               std::string_view name) {
    // Where several files match, the one named exactly so wins, else the first by name.
    std::optional<std::filesystem::path> chosen;
    std::error_code ec;
    // A missing or unreadable folder sets ec and yields an empty iteration, so the result is
    // nullopt.
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
        const auto& path = entry.path();
        if (!equalsIgnoringCase(path.extension().string(), ".lang") ||
            !equalsIgnoringCase(path.stem().string(), name))
            continue;
        // A stem equal byte for byte ends the search at once; matches that differ only in case
        // wait for the smallest path.
        if (path.stem() == name) {
            chosen = path;
            break;
        }
        if (!chosen || path < *chosen)
            chosen = path;
    }
    if (!chosen)
        return std::nullopt;
    // readFile may throw TextError, which load passes on to its caller.
    return parse(fileio::readFile(*chosen, kMaxFileBytes));
}

LanguagePack LanguagePack::parse(std::string_view contents) {
    LanguagePack pack;
    while (!contents.empty()) {
        const auto end = contents.find('\n');
        std::string_view line = contents.substr(0, end);
        contents = end == std::string_view::npos ? std::string_view{} : contents.substr(end + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);

        const auto eq = line.find('=');
        if (eq == std::string_view::npos)
            continue;
        int id = 0;
        const auto idText = line.substr(0, eq);
        const auto [ptr, err] = std::from_chars(idText.data(), idText.data() + idText.size(), id);
        // The whole part before "=" must be a number, so lines such as "12 =x" or "x=y" are
        // skipped, as are ids outside 1..kMaxId.
        if (err != std::errc{} || ptr != idText.data() + idText.size() || id < 1 || id > kMaxId)
            continue;
        // A later line with the same id replaces the earlier text; the value is not trimmed.
        pack.texts_[id] = cutToCharacters(line.substr(eq + 1), kMaxTextLength);
    }
    return pack;
}

std::optional<std::string> LanguagePack::text(int id) const {
    const auto it = texts_.find(id);
    if (it == texts_.end())
        return std::nullopt;
    return it->second;
}

std::string_view languagePackName(int language) {
    constexpr std::string_view kNames[] = {"Chinese", "english", "Taiwan"};
    // Numbers outside 1..3 give an empty name.
    return language >= 1 && language <= 3 ? kNames[language - 1] : std::string_view{};
}

} // namespace ktr
