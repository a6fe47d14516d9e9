#pragma once

#include "model/UiTexts.h"

#include <filesystem>

namespace ktr::cli {

// The tool speaks English, as its usage text and every message it composes do: the link's
// failure lines and cable findings come from the English pack where the window finds its
// packs. The built-in texts when that pack is missing or cannot be read. A port's missing
// device is mended with --port or in myini.ini, not through the window's menus.
UiTexts messageTexts(const std::filesystem::path& programFolder);

} // namespace ktr::cli
