#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace ktr::link {

using DtmfRecordBytes = std::array<std::uint8_t, 8>;
using DtmfBlockBytes = std::array<std::uint8_t, 16>;

// A DTMF code record: 16 nibbles, the digit codes of up to 15 characters padded with F, the
// character count in the last nibble. "123" -> 12 3F FF FF FF FF FF F3.
// Characters outside the DTMF set are skipped ("a".."d" count as upper case) and only the
// first 15 characters are kept, so the count always matches the digits stored.
DtmfRecordBytes encodeDtmfCode(std::string_view code);
// Decodes as many nibbles as the count says; an all-FF record reads as fifteen "C".
std::string decodeDtmfCode(std::span<const std::uint8_t, 8> record);

// The call-list, ID and PTT ID blocks: two records per 16-byte block.
DtmfBlockBytes encodeDtmfBlock(std::string_view first, std::string_view second);
std::pair<std::string, std::string> decodeDtmfBlock(std::span<const std::uint8_t, 16> block);

} // namespace ktr::link
