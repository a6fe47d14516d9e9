#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace ktr::link {

// The radio's programmable memory as the link reads and writes it.
inline constexpr int kMemorySize = 0x1000;

inline constexpr int kChannelRecordSize = 16;
inline constexpr int kAliasBlockSize = 8;
inline constexpr int kBlockSize = 16;
inline constexpr int kKeyBlockWriteSize = 11;
inline constexpr int kPasswordWriteSize = 6;

inline constexpr int kSettingsAddress = 0x0C80;
inline constexpr int kKeyBlockAddress = 0x0C90;
inline constexpr int kBandLimitsAddress = 0x0CC0;
inline constexpr int kPasswordAddress = 0x0CD0;
inline constexpr int kClearedAreaAddress = 0x0D00; // eight blocks, written FF, never read
inline constexpr int kClearedAreaBlocks = 8;
inline constexpr int kCallListAddress = 0x0D80; // five blocks, two numbers each
inline constexpr int kCallListBlocks = 5;
inline constexpr int kIdBlockAddress = 0x0E00;
inline constexpr int kPttIdAddress = 0x0E80;

// Channel n (1..128).
constexpr int channelRecordAddress(int n) {
    return 0x0010 * n;
}
constexpr int aliasAddress(int n) {
    return 0x0808 + 8 * n;
}
// Call-list block i (0..4) and cleared-area block i (0..7).
constexpr int callListAddress(int i) {
    return kCallListAddress + 0x10 * i;
}
constexpr int clearedAreaAddress(int i) {
    return kClearedAreaAddress + 0x10 * i;
}

// "52 03 AH AL N": read count bytes at address.
std::string readRequest(int address, int count);
// "57 L AH AL data": write data at address; L is 2 + the data length.
std::string writeCommand(int address, std::span<const std::uint8_t> data);

} // namespace ktr::link
