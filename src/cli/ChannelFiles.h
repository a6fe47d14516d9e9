#pragma once

#include <optional>
#include <string>

namespace ktr {
struct Codeplug;
}

namespace ktr::cli {

// Reads a channel file into codeplug; the message when it cannot be used (the codeplug is
// then as it was).
std::optional<std::string> openChannelFile(const std::string& file, Codeplug& codeplug);

} // namespace ktr::cli
