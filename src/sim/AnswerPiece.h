#pragma once

#include <cstdint>
#include <vector>

namespace ktr::sim {

// Bytes the radio's side puts on the line, delayMs after its answer would be due.
struct AnswerPiece {
    int delayMs = 0;
    std::vector<std::uint8_t> bytes;
    friend bool operator==(const AnswerPiece&, const AnswerPiece&) = default;
};

} // namespace ktr::sim
