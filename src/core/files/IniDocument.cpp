/*
 * Keeps an INI file as a list of lines, each with its own line end, plus an index built once by
 * indexLines. The index holds the first section of each case-folded name, the first line of each
 * of its keys, and the file line before which new keys go. value reads through that index.
 * setValue rewrites a line of the file in place, rewrites a line it added earlier, or queues a new
 * line on its section; a section the file lacks is appended to sections_ after every file section.
 * bytes merges the queued lines back in at each section's insertion point and writes the new
 * sections last.
 */
#include "core/files/IniDocument.h"

#include <algorithm>

namespace ktr {
namespace {

constexpr std::string_view kBlanks = " \t\r";

std::string_view trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos)
        return {};
    // find_last_not_of cannot fail here, since a non-blank byte was already found.
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string lowerCase(std::string_view name) {
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; });
    return lower;
}

// The name of a "[name]" line, or nullopt for any other line.
std::optional<std::string_view> sectionName(std::string_view line) {
    line = trim(line);
    if (line.size() < 2 || line.front() != '[' || line.back() != ']')
        return std::nullopt;
    return trim(line.substr(1, line.size() - 2));
}

struct Entry {
    std::string_view key;
    std::string_view value;
};

// A "key=value" line; comments and lines without "=" are no entries.
std::optional<Entry> entry(std::string_view line) {
    const std::string_view trimmed = trim(line);
    if (trimmed.empty() || trimmed.front() == ';' || trimmed.front() == '#')
        return std::nullopt;
    const std::size_t equals = trimmed.find('=');
    if (equals == std::string_view::npos)
        return std::nullopt;
    return Entry{trim(trimmed.substr(0, equals)), trim(trimmed.substr(equals + 1))};
}

} // namespace

IniDocument::IniDocument(std::string_view bytes) {
    const std::size_t firstEnd = bytes.find('\n');
    if (firstEnd != std::string_view::npos)
        lineEnd_ = firstEnd > 0 && bytes[firstEnd - 1] == '\r' ? "\r\n" : "\n";
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        if (end == std::string_view::npos) {
            // A last line without a newline keeps an empty end, so bytes writes none back for it
            // unless something follows.
            lines_.push_back({std::string(bytes), {}});
            break;
        }
        const bool crlf = end > 0 && bytes[end - 1] == '\r';
        lines_.push_back(
            {std::string(bytes.substr(0, crlf ? end - 1 : end)), crlf ? "\r\n" : "\n"});
        bytes.remove_prefix(end + 1);
    }
    indexLines();
}

// One pass over the lines: the first section of each name, its first line of each key, and
// where lines added to it go (after its last non-blank line, so a blank line before the
// next section stays).
void IniDocument::indexLines() {
    Section* current = nullptr;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const std::string_view text = lines_[i].text;
        if (const auto name = sectionName(text)) {
            // emplace keeps the first entry, so a repeated section header yields first false and
            // leaves current null: its keys are neither indexed nor found.
            const bool first = sectionIndex_.emplace(lowerCase(*name), sections_.size()).second;
            current = nullptr;
            if (first) {
                // insertAt starts just after the header, so keys added to a section with no
                // entries follow its header.
                sections_.push_back({std::string(*name), i + 1, true, {}, {}});
                current = &sections_.back();
            }
            continue;
        }
        if (!current || trim(text).empty())
            continue;
        // Blank lines do not move insertAt. For the lines "[a]", "x=1", "", "[b]", section a ends
        // at 2, so an added key lands after "x=1" and the blank line still separates it from [b].
        current->insertAt = i + 1;
        if (const auto e = entry(text))
            current->keys.emplace(lowerCase(e->key), KeyPlace{false, i});
    }
}

const IniDocument::Section* IniDocument::findSection(std::string_view name) const {
    const auto it = sectionIndex_.find(lowerCase(name));
    return it == sectionIndex_.end() ? nullptr : &sections_[it->second];
}

std::optional<std::string> IniDocument::value(std::string_view section,
                                              std::string_view key) const {
    const Section* found = findSection(section);
    if (!found)
        return std::nullopt;
    const auto it = found->keys.find(lowerCase(key));
    if (it == found->keys.end())
        return std::nullopt;
    const KeyPlace& place = it->second;
    const std::string& line =
        place.added ? found->addedLines[place.index] : lines_[place.index].text;
    // The indexed line came either from entry() or from setValue's own "key=value", so it is read
    // as an entry again here.
    return std::string(entry(line)->value);
}

void IniDocument::setValue(std::string_view section, std::string_view key, std::string_view value) {
    std::string line = std::string(key) + '=' + std::string(value);
    // The index takes sections_.size() before the push below, which is exactly the new section's
    // position.
    const auto [slot, isNew] = sectionIndex_.emplace(lowerCase(section), sections_.size());
    if (isNew)
        sections_.push_back({std::string(section), lines_.size(), false, {}, {}});
    Section& target = sections_[slot->second];

    const auto [it, isNewKey] =
        target.keys.emplace(lowerCase(key), KeyPlace{true, target.addedLines.size()});
    const KeyPlace& place = it->second;
    if (isNewKey)
        target.addedLines.push_back(std::move(line));
    else if (place.added)
        target.addedLines[place.index] = std::move(line);
    else
        lines_[place.index].text = std::move(line);
}

std::string IniDocument::bytes() const {
    std::string out;
    bool lastLineBlank = true;
    const auto append = [&](std::string_view text, std::string_view end) {
        // A last line without a line end gets one once something follows it.
        if (!out.empty() && out.back() != '\n')
            out += lineEnd_;
        out += text;
        out += end;
        lastLineBlank = trim(text).empty();
    };
    const auto appendAdded = [&](const Section& section) {
        for (const std::string& line : section.addedLines)
            append(line, lineEnd_);
    };

    // Sections of the file are in file order, so their insertion points rise.
    auto next = sections_.begin();
    // Running up to lines_.size() inclusive lets a section whose insertion point lies past the
    // last line, as [b] above at 4, still receive its added lines.
    for (std::size_t i = 0; i <= lines_.size(); ++i) {
        // Added sections follow all file sections in sections_, so this stops at the first of
        // them; the loop below writes them.
        for (; next != sections_.end() && next->inFile && next->insertAt == i; ++next)
            appendAdded(*next);
        if (i < lines_.size())
            append(lines_[i].text, lines_[i].end);
    }
    for (; next != sections_.end(); ++next) {
        // A blank line separates a new section from text that does not already end with one.
        if (!out.empty() && !lastLineBlank)
            append({}, lineEnd_);
        append('[' + next->name + ']', lineEnd_);
        appendAdded(*next);
    }
    return out;
}

} // namespace ktr
