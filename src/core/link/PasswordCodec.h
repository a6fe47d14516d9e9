#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace ktr::link {

using PasswordBytes = std::array<std::uint8_t, 6>;

// Password block (0x0CD0): one digit per byte, in the low nibble. A password that is not six
// decimal digits is written as the default password instead.
PasswordBytes encodePassword(std::string_view password);
// The low nibbles of bytes 0-5; nullopt when they are not six decimal digits (an erased
// radio reads FFFFFF), so the codeplug keeps its password.
std::optional<std::string> decodePassword(std::span<const std::uint8_t, 16> block);

} // namespace ktr::link
