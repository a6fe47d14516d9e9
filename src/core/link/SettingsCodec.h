#pragma once

#include "core/link/SettingAssignment.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>

namespace ktr {
class RadioSettings;
}

namespace ktr::link {

using SettingsBytes = std::array<std::uint8_t, 16>;
using KeyBlockBytes = std::array<std::uint8_t, 11>;

// Settings block (0x0C80): the settings in their bits and nibbles, the start channel in byte 0
// (FF for none) and every unused bit at its fixed value.
SettingsBytes encodeSettingsBlock(const RadioSettings& settings, std::optional<int> startChannel);
// Every setting of the block except the start channel. Values outside a setting's options
// are dropped (the setting keeps its value), with two fallbacks the radio itself uses: a VOX
// level nibble outside 1..8 gives level 3, a VOX delay above 3 gives 3 s. A nibble that is not
// a decimal digit where one is expected (bytes 3, 5, 6) is dropped as well.
SettingAssignments decodeSettingsBlock(std::span<const std::uint8_t, 16> bytes);

// Key and DTMF-timing block (0x0C90): 11 bytes written, 16 read.
KeyBlockBytes encodeKeyBlock(const RadioSettings& settings);
// Side keys modulo 8 (a key keeps its value when the result names none of its options),
// times in units of 10 ms, the auto-reset time in half seconds (an odd half is dropped).
SettingAssignments decodeKeyBlock(std::span<const std::uint8_t, 16> bytes);

} // namespace ktr::link
