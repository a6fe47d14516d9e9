#pragma once

#include "core/link/MemoryMap.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace ktr {
class RadioSettings;
}

namespace ktr::link {

using BlockData = std::span<const std::uint8_t, kBlockSize>;

// A radio-wide block: its address paired once with the way the settings go into it and come
// out of it. The read and write procedures decide the order, the repeats and the conditions.
struct RadioBlock {
    int address = 0;
    // The bytes a write sends (the start channel goes into the settings block); empty when
    // the block is never written.
    std::function<std::vector<std::uint8_t>(const RadioSettings&, std::optional<int> startChannel)>
        encode;
    // Applies the 16 bytes a read returns; empty when the block is never read.
    std::function<void(BlockData, RadioSettings&)> decode;
};

namespace radio_blocks {

const RadioBlock& settings();   // 0x0C80, the start channel in byte 0
const RadioBlock& keys();       // 0x0C90, side keys and DTMF timing; 11 bytes written
const RadioBlock& bandLimits(); // 0x0CC0, read only; an unprogrammed block changes nothing
const RadioBlock& password();   // 0x0CD0; 6 bytes written
RadioBlock callList(int i);     // 0x0D80 + 0x10 x i (0..4): call-list entries 2i and 2i + 1
RadioBlock clearedArea(int i);  // 0x0D00 + 0x10 x i (0..7): written as FF, never read
const RadioBlock& pttId();      // 0x0E80: PTT ID begin and end codes
const RadioBlock& idBlock();    // 0x0E00: local DTMF ID and stun code

} // namespace radio_blocks
} // namespace ktr::link
