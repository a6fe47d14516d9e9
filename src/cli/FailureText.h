#pragma once

#include "link/LinkTransfer.h"

#include <string>

namespace ktr::cli {

// One line saying why a transfer with the radio on device failed. portError is the serial
// control's reason, used when the port could not be opened.
std::string describeFailure(const LinkFailure& failure, TransferDirection direction,
                            const std::string& device, const std::string& portError);

} // namespace ktr::cli
