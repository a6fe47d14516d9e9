#pragma once

namespace ktr {
class ChannelTable;
class UiTexts;
} // namespace ktr

namespace ktr::link {

// Checked before a write sends its first frame, so the user hears which channel to mend rather
// than of a failed link: throws TextError naming the first channel the channel encoder cannot
// write and what in it the radio cannot take (a frequency it cannot hold, a missing transmit
// frequency, a tone outside the tone list). Nothing happens when every channel can be written.
void checkChannelsWritable(const ChannelTable& channels, const UiTexts& texts);

} // namespace ktr::link
