#pragma once

namespace ktr {

// The programming cable: a single-head cable echoes every frame back.
enum class CommMode { SingleHead = 12, DualHead = 13 };

} // namespace ktr
