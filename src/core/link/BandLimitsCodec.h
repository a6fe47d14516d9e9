#pragma once

#include "core/model/BandRange.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace ktr::link {

// The four ranges of the band-limits block (0x0CC0), in BandField order. A range whose digits
// are not decimal is nullopt: it cannot be a BandRange, so its field keeps what it held.
using BandTexts = std::array<std::optional<std::string>, kBandFieldCount>;

// Each range is 4 bytes, the upper limit first; of each limit's four hex digits the first three
// are whole MHz. 47 00 40 00 reads as "400-470MHz". nullopt for an unprogrammed radio, whose
// band 1 receive range reads "FFF-FFFMHz".
std::optional<BandTexts> decodeBandLimits(std::span<const std::uint8_t, 16> block);

// A write needs a programmed radio: the first three digits of the block are not "FFF".
bool isBandBlockProgrammed(std::span<const std::uint8_t, 16> block);

} // namespace ktr::link
