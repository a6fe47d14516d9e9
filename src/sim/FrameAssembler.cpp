/*
 * Collects bytes into one pending frame and hands the frame out as soon as its length byte is
 * satisfied.
 */
#include "sim/FrameAssembler.h"

#include <utility>

namespace ktr::sim {

namespace {

constexpr std::size_t kHeaderSize = 2; // command and length
constexpr std::size_t kChecksumSize = 1;

bool isComplete(const FrameAssembler::Frame& frame) {
    // A frame with length byte 3 completes at 2 + 3 + 1 = 6 bytes. Testing after every byte means
    // no frame ever takes bytes of the next one.
    return frame.size() >= kHeaderSize && frame.size() == kHeaderSize + frame[1] + kChecksumSize;
}

} // namespace

std::vector<FrameAssembler::Frame> FrameAssembler::feed(std::span<const std::uint8_t> bytes) {
    std::vector<Frame> frames;
    for (const std::uint8_t byte : bytes) {
        partial_.push_back(byte);
        if (isComplete(partial_))
            frames.push_back(std::exchange(partial_, {}));
    }
    return frames;
}

FrameAssembler::Frame FrameAssembler::discardPartialFrame() {
    return std::exchange(partial_, {});
}

} // namespace ktr::sim
