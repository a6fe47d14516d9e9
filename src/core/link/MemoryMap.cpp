/*
 * Builds the hex text of the two memory requests: a four-byte header of command, length and
 * big-endian address, then the request's own bytes, all through bytesToHex.
 */
#include "core/link/MemoryMap.h"

#include "core/link/Commands.h"
#include "core/link/Frame.h"

#include <array>

namespace ktr::link {
namespace {

std::string header(std::uint8_t command, int length, int address) {
    const std::array<std::uint8_t, 4> bytes{command, static_cast<std::uint8_t>(length),
                                            static_cast<std::uint8_t>(address >> 8),
                                            static_cast<std::uint8_t>(address)};
    return bytesToHex(bytes);
}

} // namespace

std::string readRequest(int address, int count) {
    const std::array<std::uint8_t, 1> n{static_cast<std::uint8_t>(count)};
    // Length 3 counts the two address bytes and the count byte; readRequest(0x0C80, 16) gives the
    // header bytes command, 03, 0C, 80, followed by 10.
    return header(kReadCommand, 3, address) + bytesToHex(n);
}

std::string writeCommand(int address, std::span<const std::uint8_t> data) {
    return header(kDataCommand, 2 + static_cast<int>(data.size()), address) + bytesToHex(data);
}

} // namespace ktr::link
