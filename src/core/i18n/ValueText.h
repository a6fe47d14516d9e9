#pragma once

#include <array>

namespace ktr {

// The eight value texts that channel fields hold and are compared against.
enum class ValueText { off, on, highPower, lowPower, wide, narrow, compand, scramble };
inline constexpr int kValueTextCount = 8;

// The language pack's string ID of each value text, indexed by ValueText.
inline constexpr std::array<int, kValueTextCount> kValueTextIds = {34, 35, 36, 37, 74, 75, 78, 79};

constexpr int valueTextId(ValueText v) {
    return kValueTextIds[static_cast<std::size_t>(v)];
}

} // namespace ktr
