/*
 * Builds the factory memory image. Every byte is first set to FF, then each listed block of hex
 * text is converted and copied in at its address, channel blocks first and then the radio-wide
 * blocks.
 */
#include "sim/FactoryImage.h"

#include "core/link/Frame.h"
#include "core/link/MemoryMap.h"

#include <algorithm>
#include <string_view>

namespace ktr::sim {
namespace {

// One stretch of the image, copied in verbatim from its start address.
struct Block {
    int address;
    std::string_view bytes; // hex digit pairs
};

// Channel records (16 bytes) and aliases (8 bytes), as the radio holds them.
constexpr Block kChannels[] = {
    {link::channelRecordAddress(1), "4001250040012500FF00FF00FFFFFF70"},
    {link::aliasAddress(1), "12101B1B0F0FFFFF"}, // CALL
    {link::channelRecordAddress(2), "435125004351250002820281FFFFFF70"},
    {link::aliasAddress(2), "211F230A010FFFFF"}, // RPT-1
    {link::channelRecordAddress(3), "446006044460060402C402E3FFFF3740"},
    {link::aliasAddress(3), "0F0F0F0F0F0FFFFF"},
    {link::channelRecordAddress(4), "46256208467562080E820E81FFFFEAF1"},
    {link::aliasAddress(4), "161C21220F0FFFFF"}, // GMRS
    {link::channelRecordAddress(5), "4699930C4599930C6BE4FF00FFFFFF72"},
    {link::aliasAddress(5), "0F0F0F0F0F0FFFFF"},
    {link::aliasAddress(7), "221F1021140FFFFF"}, // SPARE, on an empty channel
    {link::channelRecordAddress(10), "4030000040300000338201C3FFFFFF70"},
    {link::aliasAddress(10), "0F0F0F0F0F0FFFFF"},
    {link::channelRecordAddress(64), "4555500045555000FF00FF00FFFFFD70"},
    {link::aliasAddress(64), "100E110D122AFFFF"}, // A.B/C*
    {link::channelRecordAddress(128), "4000000040000000FF00FF00FFFFFF70"},
    {link::aliasAddress(128), "0F0F0F0F0F0FFFFF"},
};

// The radio-wide blocks.
constexpr Block kRadioWide[] = {
    {link::kSettingsAddress, "01800203FB010300D9FFFF0302EEF1F0"},
    {link::kKeyBlockAddress, "FFF142010A0A002800F114FFFFFFFFFF"},
    {link::kBandLimitsAddress, "47004000470040004700400047004000"},
    {link::kPasswordAddress, "070300050108FFFFFFFFFFFFFFFFFFFF"},
    {link::callListAddress(0), "1AAAFFFFFFFFFFF4FFFFFFFFFFFFFFF0"}, // "1000", ""
    {link::callListAddress(1), "12345FFFFFFFFFF5BCFFFFFFFFFFFFF2"}, // "12345", "*#"
    {link::callListAddress(2), "FFFFFFFFFFFFFFF0FFFFFFFFFFFFFFF0"},
    {link::callListAddress(3), "FFFFFFFFFFFFFFF0FFFFFFFFFFFFFFF0"},
    {link::callListAddress(4), "FFFFFFFFFFFFFFF0FFFFFFFFFFFFFFF0"},
    {link::kIdBlockAddress, "1AAAFFFFFFFFFFF4FFFFFFFFFFFFFFF0"}, // "1000", no stun code
    {link::kPttIdAddress, "84212FFFFFFFFFF584212FFFFFFFFFF5"},   // "84212", "84212"
};

void put(VirtualRadio::Image& image, const Block& block) {
    // value() throws std::bad_optional_access when the text is not valid hex, so a bad table entry
    // stops the build. The block must also fit inside the image, because std::copy does no bounds
    // check.
    const auto bytes = hexToBytes(block.bytes).value();
    std::copy(bytes.begin(), bytes.end(), image.begin() + block.address);
}

} // namespace

VirtualRadio::Image factoryImage() {
    VirtualRadio::Image image;
    // Any byte that no block names keeps FF. For example, channel 7's record stays empty while its
    // alias is set.
    image.fill(0xFF);
    for (const Block& block : kChannels)
        put(image, block);
    // Radio-wide blocks come second, so where two blocks overlap, the later one wins.
    for (const Block& block : kRadioWide)
        put(image, block);
    return image;
}

} // namespace ktr::sim
