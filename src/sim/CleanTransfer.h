#pragma once

#include "core/model/CodeplugState.h"
#include "sim/VirtualRadio.h"

#include <optional>

namespace ktr {
struct Codeplug;
}

namespace ktr::sim {

// What a transfer over a clean line does, on virtual time: the measure a transfer over a faulty
// line is held to when it reports success.

// The codeplug a read of a radio holding image brings in (into a codeplug as start-up leaves
// it).
CodeplugState cleanRead(const VirtualRadio::Image& image);
// What a radio holding before holds after a write of codeplug (start channel as given).
VirtualRadio::Image cleanWrite(const Codeplug& codeplug, const VirtualRadio::Image& before,
                               std::optional<int> startChannel);

} // namespace ktr::sim
