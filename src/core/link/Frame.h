#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ktr {

// Bytes for the radio are composed and compared as text: upper-case hex digit pairs.

// Bytes -> "52030010..." (two upper-case digits per byte).
std::string bytesToHex(std::span<const std::uint8_t> bytes);
// "52030010..." -> bytes; nullopt for an odd length or a character that is not a hex digit.
// Lower-case digits are accepted.
std::optional<std::vector<std::uint8_t>> hexToBytes(std::string_view text);

// XOR of all bytes.
std::uint8_t xorChecksum(std::span<const std::uint8_t> bytes);

// The frame for a composed string of digit pairs: those bytes followed by their XOR.
// nullopt when the text is not a string of digit pairs.
std::optional<std::vector<std::uint8_t>> buildFrame(std::string_view pairs);

// True when the last digit pair of a received text equals the XOR of all pairs before it.
// A text shorter than two pairs, of odd length or with non-hex digits is never correct.
bool checksumOk(std::string_view reply);

} // namespace ktr
