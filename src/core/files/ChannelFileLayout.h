#pragma once

#include "core/model/BandRange.h"
#include "core/model/Setting.h"

#include <cstddef>
#include <span>
#include <string_view>

namespace ktr::channelfile {

// How a line of the settings part carries its value. The value always starts right after the
// key and its one trailing space, whatever the line holds before that position.
enum class LineForm {
    Header, // the exact header text
    Blank,  // written empty, skipped on reading
    Range,  // a band-range text, at most 10 characters
    Option, // "index text"; the index is read, the text is for the human reader
    Flag,   // "1" or "0"
    Number, // a decimal number, clamped to the field's range
    Text,   // a DTMF code, the rest of the line
};

struct LineLayout {
    LineForm form;
    std::string_view key; // without its trailing space
    Setting setting;      // Option, Flag, Number, Text
    BandField band;       // Range

    // Where the value starts: the key, its space, then the value.
    std::size_t valueOffset() const { return key.size() + 1; }
};

// Lines 1 to 59 in file order; the channel lines follow.
std::span<const LineLayout> settingsLayout();

inline constexpr int kChannelCount = 128;
inline constexpr int kFirstChannelLine = 60;
inline constexpr int kLineCount = kFirstChannelLine - 1 + kChannelCount; // 187
inline constexpr std::size_t kMaxRangeLength = 10;
// Far above any channel file (about 12 KB): a larger file is refused before it is parsed.
inline constexpr std::size_t kMaxFileBytes = std::size_t{1} << 20;

} // namespace ktr::channelfile
