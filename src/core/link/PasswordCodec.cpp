/*
 * Converts the six-digit password between text and its block, one digit value per byte, rejecting
 * a block whose low nibbles are not all decimal.
 */
#include "core/link/PasswordCodec.h"

#include "core/model/Setting.h"

#include <algorithm>

namespace ktr::link {
namespace {

constexpr std::size_t kDigits = 6;

bool isPassword(std::string_view text) {
    return text.size() == kDigits &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

PasswordBytes encodePassword(std::string_view password) {
    // The loop below reads six characters of whichever text is chosen here.
    const std::string_view digits =
        isPassword(password) ? password : settingInfo(Setting::password).startupText;
    PasswordBytes bytes{};
    for (std::size_t i = 0; i < kDigits; ++i)
        bytes[i] = static_cast<std::uint8_t>(digits[i] - '0');
    return bytes;
}

std::optional<std::string> decodePassword(std::span<const std::uint8_t, 16> block) {
    std::string password;
    for (std::size_t i = 0; i < kDigits; ++i) {
        // High nibbles are ignored, so 0x37 reads as 7; an FF byte gives 15 and rejects the whole
        // block.
        const int digit = block[i] & 0x0F;
        if (digit > 9)
            return std::nullopt;
        password += static_cast<char>('0' + digit);
    }
    return password;
}

} // namespace ktr::link
