/*
 * Packs DTMF codes into 8-byte records of 16 nibbles and unpacks them; the block functions put two
 * records side by side in one 16-byte block. Encoding turns each character into its index in
 * kDtmfChars, fills the nibbles in order, puts the count in the last nibble, and then pairs the
 * nibbles high-first into bytes. Decoding reads the count from the low nibble of byte 7 and looks
 * each nibble up in the same table.
 */
#include "core/link/DtmfCodec.h"

#include <algorithm>

namespace ktr::link {
namespace {

// Character of each digit code 0..F.
constexpr std::string_view kDtmfChars = "D1234567890*#ABC";
// Fifteen digit nibbles plus the count nibble fill the record's 16 nibbles, and 15 still fits in
// four bits.
constexpr std::size_t kMaxDigits = 15;
constexpr std::uint8_t kFill = 0x0F;

// Only 'a'..'d' are raised; any other character is returned as it is, so 'e' finds no table entry
// and is skipped.
char upper(char c) {
    return c >= 'a' && c <= 'd' ? static_cast<char>(c - 'a' + 'A') : c;
}

} // namespace

DtmfRecordBytes encodeDtmfCode(std::string_view code) {
    std::array<std::uint8_t, 2 * 8> nibbles{};
    nibbles.fill(kFill);
    std::size_t count = 0;
    for (const char c : code) {
        if (count == kMaxDigits)
            break;
        // The index is the digit code: '0' gives 0x0A, '#' gives 0x0C, 'D' gives 0x00.
        const auto digit = kDtmfChars.find(upper(c));
        if (digit != std::string_view::npos)
            nibbles[count++] = static_cast<std::uint8_t>(digit);
    }
    // The count overwrites the fill in nibble 15, which no digit can reach.
    nibbles.back() = static_cast<std::uint8_t>(count);

    DtmfRecordBytes record{};
    for (std::size_t i = 0; i < record.size(); ++i)
        record[i] = static_cast<std::uint8_t>(nibbles[2 * i] << 4 | nibbles[2 * i + 1]);
    return record;
}

std::string decodeDtmfCode(std::span<const std::uint8_t, 8> record) {
    // Byte 7's high nibble is the 15th digit, so only the low nibble is the count; a count of 15
    // reads nibbles 0..14 and never the count itself.
    const std::size_t count = record[7] & 0x0F;
    std::string code;
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint8_t b = record[i / 2];
        code += kDtmfChars[i % 2 == 0 ? b >> 4 : b & 0x0F];
    }
    return code;
}

DtmfBlockBytes encodeDtmfBlock(std::string_view first, std::string_view second) {
    DtmfBlockBytes block{};
    const DtmfRecordBytes a = encodeDtmfCode(first);
    const DtmfRecordBytes b = encodeDtmfCode(second);
    std::copy(a.begin(), a.end(), block.begin());
    std::copy(b.begin(), b.end(), block.begin() + 8);
    return block;
}

std::pair<std::string, std::string> decodeDtmfBlock(std::span<const std::uint8_t, 16> block) {
    return {decodeDtmfCode(block.first<8>()), decodeDtmfCode(block.last<8>())};
}

} // namespace ktr::link
