#pragma once

#include "model/ChannelRecord.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace ktr::channelfile {

// "CH001 | f1 | f2 | ... | f17 | ": the channel number and the seventeen field texts as the
// table holds them. The format has no escaping; the alias editors refuse "|".
std::string composeChannelLine(int channel, const ChannelRecord& record);

// A channel line without its line end. nullopt when its receive frequency is empty (the ninth
// character is a space, the line is shorter, or the first field holds nothing): the channel
// stays empty. The channel number in the line is not read. Throws std::invalid_argument when
// the line lacks a field.
std::optional<ChannelRecord> parseChannelLine(std::string_view line);

} // namespace ktr::channelfile
