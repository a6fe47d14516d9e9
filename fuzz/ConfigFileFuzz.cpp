// The configuration file: load, store and load again gives the same configuration, and storing
// it once more changes no byte.
#include "FuzzCheck.h"
#include "core/files/ConfigFile.h"

using namespace ktr;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = fuzz::asText(data, size);
    const AppConfig loaded = parseConfig(bytes);
    const std::string stored = composeConfig(bytes, loaded);
    fuzz::require(parseConfig(stored) == loaded, "load, store, load gives the same configuration");
    fuzz::require(composeConfig(stored, loaded) == stored, "storing again changes nothing");
    return 0;
}
