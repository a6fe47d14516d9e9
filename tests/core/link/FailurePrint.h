#pragma once

#include "core/link/LinkFailure.h"

#include <ostream>

namespace ktr {

// Readable failures in test output.
inline void PrintTo(const LinkFailure& f, std::ostream* os) {
    *os << "{reason " << static_cast<int>(f.reason) << ", stage " << static_cast<int>(f.stage)
        << ", address 0x" << std::hex << f.address << std::dec << ", channel " << f.channel
        << ", count " << f.count << ", reply \"" << f.reply << "\", port "
        << static_cast<int>(f.port.kind) << "}";
}

} // namespace ktr
