/*
 * Loads and saves the virtual radio's memory as a raw file. Loading refuses anything that is not a
 * regular file of exactly the expected size.
 */
#include "sim/ImageFile.h"

#include "core/files/FileIo.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

namespace ktr::sim {

namespace {

std::runtime_error fileError(const std::filesystem::path& path, const std::string& what) {
    return std::runtime_error(path.string() + ": " + what);
}

} // namespace

std::optional<std::vector<std::uint8_t>> loadImage(const std::filesystem::path& path,
                                                   std::size_t size) {
    std::error_code error;
    // Called with an error code, exists() does not throw, so a path whose existence cannot be
    // checked is treated like a missing one.
    if (!std::filesystem::exists(path, error))
        return std::nullopt;
    if (!std::filesystem::is_regular_file(path, error))
        throw fileError(path, "not a regular file");
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw fileError(path, std::strerror(errno));
    std::vector<std::uint8_t> image((std::istreambuf_iterator<char>(in)),
                                    std::istreambuf_iterator<char>());
    if (in.bad())
        throw fileError(path, "read error");
    // A 3-byte file asked for as 4 bytes gives "<path>: holds 3 bytes, not a memory image of 4
    // bytes".
    if (image.size() != size)
        throw fileError(path, "holds " + std::to_string(image.size()) +
                                  " bytes, not a memory image of " + std::to_string(size) +
                                  " bytes");
    return image;
}

void saveImage(const std::filesystem::path& path, std::span<const std::uint8_t> image) {
    // The bytes pass unchanged, viewed as characters, to the atomic writer.
    fileio::writeFileAtomically(
        path, std::string_view(reinterpret_cast<const char*>(image.data()), image.size()));
}

} // namespace ktr::sim
