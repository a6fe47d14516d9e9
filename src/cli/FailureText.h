#pragma once

#include "link/LinkTransfer.h"

#include <string>

namespace ktr::cli {

// One line saying why a transfer with the radio on device failed.
std::string describeFailure(const LinkFailure& failure, const std::string& device);
// Why a port could not be opened.
std::string describePortError(const PortError& error);

} // namespace ktr::cli
