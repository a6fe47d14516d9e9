#include "ImageFile.h"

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
    if (image.size() != size)
        throw fileError(path, "holds " + std::to_string(image.size()) +
                                  " bytes, not a memory image of " + std::to_string(size) +
                                  " bytes");
    return image;
}

void saveImage(const std::filesystem::path& path, std::span<const std::uint8_t> image) {
    std::filesystem::path temporary = path;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(image.data()),
                  static_cast<std::streamsize>(image.size()));
        out.flush();
        if (!out)
            throw fileError(temporary, std::strerror(errno));
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    if (error) {
        const std::string reason = error.message();
        std::filesystem::remove(temporary, error);
        throw fileError(path, reason);
    }
}

} // namespace ktr::sim
