#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace ktr::sim {

// Cuts a byte stream into frames by their length byte: command, length L, L payload bytes,
// checksum. The checksum is not judged here; the radio answers what it makes of the frame.
class FrameAssembler {
public:
    using Frame = std::vector<std::uint8_t>;

    // The frames that bytes complete, in order; the rest waits for more bytes.
    std::vector<Frame> feed(std::span<const std::uint8_t> bytes);

    // A started frame that is still incomplete.
    bool hasPartialFrame() const { return !partial_.empty(); }
    // Drops the started frame: after a pause on the line it is noise, not the start of a
    // frame, and keeping it would misalign every frame that follows.
    Frame discardPartialFrame();

private:
    Frame partial_;
};

} // namespace ktr::sim
