/*
 * Converts between bytes and upper-case hex digit pairs and works the XOR checksum of frames:
 * buildFrame parses composed pairs and appends their XOR, and checksumOk parses a received text
 * and compares its last byte with the XOR of the rest.
 */
#include "core/link/Frame.h"

namespace ktr {
namespace {

constexpr char kDigits[] = "0123456789ABCDEF";

std::optional<int> digitValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return std::nullopt;
}

} // namespace

std::string bytesToHex(std::span<const std::uint8_t> bytes) {
    std::string text;
    text.reserve(bytes.size() * 2);
    for (const std::uint8_t b : bytes) {
        // High nibble first: 0x5A gives "5A".
        text += kDigits[b >> 4];
        text += kDigits[b & 0x0F];
    }
    return text;
}

std::optional<std::vector<std::uint8_t>> hexToBytes(std::string_view text) {
    // Rejecting an odd length first keeps text[i + 1] inside the text.
    if (text.size() % 2 != 0)
        return std::nullopt;
    std::vector<std::uint8_t> bytes;
    bytes.reserve(text.size() / 2);
    for (std::size_t i = 0; i < text.size(); i += 2) {
        const auto high = digitValue(text[i]);
        const auto low = digitValue(text[i + 1]);
        if (!high || !low)
            return std::nullopt;
        bytes.push_back(static_cast<std::uint8_t>(*high << 4 | *low));
    }
    return bytes;
}

std::uint8_t xorChecksum(std::span<const std::uint8_t> bytes) {
    std::uint8_t sum = 0;
    for (const std::uint8_t b : bytes)
        sum ^= b;
    return sum;
}

std::optional<std::vector<std::uint8_t>> buildFrame(std::string_view pairs) {
    auto bytes = hexToBytes(pairs);
    if (!bytes)
        return std::nullopt;
    // "0600" becomes 06 00 06, because the XOR of 06 and 00 is 06.
    bytes->push_back(xorChecksum(*bytes));
    return bytes;
}

bool checksumOk(std::string_view reply) {
    const auto bytes = hexToBytes(reply);
    if (!bytes || bytes->size() < 2)
        return false;
    const std::span<const std::uint8_t> all(*bytes);
    // At least two bytes are guaranteed above, so there is always a body before the checksum byte.
    return xorChecksum(all.first(all.size() - 1)) == all.back();
}

} // namespace ktr
