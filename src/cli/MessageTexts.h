#pragma once

#include "model/UiTexts.h"

#include <filesystem>

namespace ktr::cli {

// The texts of the language myini.ini names, from its pack where the window finds it, so
// that a link failure or a cable test reads as the window says it. The built-in texts when
// there is no such pack or it cannot be read.
UiTexts messageTexts(const std::filesystem::path& programFolder,
                     const std::filesystem::path& configFile);

} // namespace ktr::cli
