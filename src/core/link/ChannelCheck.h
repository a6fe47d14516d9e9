#pragma once

#include "core/i18n/TextError.h"

#include <cstddef>
#include <limits>
#include <span>
#include <string>
#include <vector>

namespace ktr {
class ChannelTable;
struct Codeplug;
} // namespace ktr

namespace ktr::link {

inline constexpr std::size_t kAllLines = std::numeric_limits<std::size_t>::max();

// A channel a write cannot send as the codeplug holds it, and why.
struct ChannelRefusal {
    int channel = 0;
    TextError why;
};

// Checked before a write sends its first frame, so the user hears which channels to mend rather
// than of a failed link or of a radio holding something else: every channel the encoder cannot
// write (a frequency it cannot hold, a missing transmit frequency, a tone outside the tone
// list), and, where the codeplug knows band ranges, every channel whose receive frequency lies
// outside all receive ranges or whose transmit frequency lies outside all transmit ranges.
std::vector<ChannelRefusal> refusedChannels(const Codeplug& codeplug);

// Throws TextError naming the refused channels (the first `shown`, then how many more); nothing
// happens when every channel can be written.
void checkChannelsWritable(const Codeplug& codeplug, std::size_t shown = kAllLines);

// An alias the radio would hold otherwise than the codeplug shows it (a character it has no
// code for, more than six characters), with what a read would give back.
struct AliasChange {
    int channel = 0;
    std::string alias;
    std::string stored;
    friend bool operator==(const AliasChange&, const AliasChange&) = default;
};
// Every channel's alias, an empty channel's too: the write sends them all.
std::vector<AliasChange> aliasChanges(const ChannelTable& channels);

// The changes a line each (the first `shown`, then how many more), in the message `id`:
// aliasesQuestion for the window's question, aliasesRefused for ktr640-cli's refusal.
TextError aliasChangesMessage(std::span<const AliasChange> changes, TextId id,
                              std::size_t shown = kAllLines);

} // namespace ktr::link
