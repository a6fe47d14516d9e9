#pragma once

#include <optional>

namespace ktr {

class ChannelTable;
class RadioSettings;
struct Codeplug;

namespace link {

// The channel the radio starts on: the first channel, 1 to 128, whose receive frequency f
// lies in the selected band's receive range, low <= f < high. nullopt when none does (or no
// range is set); empty channels and frequencies that are not numbers are skipped.
std::optional<int> findStartChannel(const ChannelTable& channels, const RadioSettings& settings);

// What the transfer dialog does when it is shown: finds the start channel and, when there is
// none, switches the radio to VFO ("MR freq." follows).
std::optional<int> prepareStartChannel(Codeplug& codeplug);

} // namespace link
} // namespace ktr
