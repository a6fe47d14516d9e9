#pragma once

#include "core/model/ChannelRecord.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace ktr::channelfile {

// "CH001 | f1 | f2 | ... | f17 | ": the channel number and the seventeen field texts as the
// table holds them. The format has no escaping; the alias editors refuse "|".
std::string composeChannelLine(int channel, const ChannelRecord& record);

// A channel line without its line end. The channel number in the line is not read. When its
// receive frequency is empty (the ninth character is a space, the line is shorter, or the first
// field holds nothing) the channel is empty, and of its fields only the alias is taken: the
// radio keeps an alias block for every channel, and a read gives an empty channel the alias
// that block holds. Throws std::invalid_argument when the line of a channel that is not empty
// lacks a field; a shorter line of an empty channel gives no alias.
ChannelRecord parseChannelLine(std::string_view line);

} // namespace ktr::channelfile
