// The channel-file reader: whatever Open takes, Save writes back a file that opens to the same
// file; whatever it refuses leaves the codeplug as it was.
#include "FuzzCheck.h"
#include "core/files/ChannelFile.h"
#include "core/model/Codeplug.h"

#include <stdexcept>

using namespace ktr;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string untouched = channelfile::encode(Codeplug{});
    Codeplug first;
    try {
        channelfile::decode(fuzz::asText(data, size), "input.vkx", first);
    } catch (const std::runtime_error&) { // a refused file, ConversionError included
        fuzz::require(channelfile::encode(first) == untouched, "a refused file changes nothing");
        return 0;
    }
    const std::string saved = channelfile::encode(first);
    Codeplug second;
    channelfile::decode(saved, "saved.vkx", second);
    fuzz::require(channelfile::encode(second) == saved, "open, save, open gives the same file");
    return 0;
}
