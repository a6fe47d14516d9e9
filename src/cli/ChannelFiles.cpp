#include "cli/ChannelFiles.h"

#include "core/files/ChannelFile.h"

namespace ktr::cli {

std::optional<std::string> openChannelFile(const std::string& file, Codeplug& codeplug) {
    try {
        channelfile::open(file, codeplug);
    } catch (const std::exception& e) { // names the file (and the line)
        return e.what();
    }
    return std::nullopt;
}

} // namespace ktr::cli
