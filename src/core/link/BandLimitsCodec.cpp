/*
 * Turns the 16-byte band-limits block into four range texts and tells whether a block is
 * programmed. Each range's four bytes become eight hex digits, which are cut into whole-MHz
 * limits, and a text is kept only when BandRange::parse accepts it.
 */
#include "core/link/BandLimitsCodec.h"

#include "core/link/Frame.h"

namespace ktr::link {
namespace {

constexpr std::string_view kUnprogrammedRange = "FFF-FFFMHz";
constexpr std::size_t kRangeBytes = 4;

// Bytes 47 00 40 00 give the digits "47004000": digits 4-6 are the lower limit "400" and digits
// 0-2 the upper limit "470".
std::string rangeText(std::span<const std::uint8_t, 4> range) {
    const std::string digits = bytesToHex(range);
    return digits.substr(4, 3) + "-" + digits.substr(0, 3) + "MHz";
}

} // namespace

std::optional<BandTexts> decodeBandLimits(std::span<const std::uint8_t, 16> block) {
    if (rangeText(block.first<4>()) == kUnprogrammedRange)
        return std::nullopt;
    BandTexts texts;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        std::string text = rangeText(block.subspan(i * kRangeBytes).first<4>());
        // A range that does not parse stays nullopt, so its field keeps what it held.
        if (BandRange::parse(text))
            texts[i] = std::move(text);
    }
    return texts;
}

bool isBandBlockProgrammed(std::span<const std::uint8_t, 16> block) {
    return bytesToHex(block.first<2>()).substr(0, 3) != "FFF";
}

} // namespace ktr::link
