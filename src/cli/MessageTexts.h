#pragma once

#include "core/i18n/LanguagePack.h"
#include "core/i18n/UiTexts.h"

#include <filesystem>

namespace ktr::cli {

// The tool speaks English, as its usage text and every message it composes do. Its words come
// from the English pack where the window finds its packs. When that pack is missing or cannot
// be read, a pack of the English words the program knows anyway: the value texts ("OFF",
// "High", "Wide") and the channel fields' names, so a shown channel still reads in English.
LanguagePack englishPack(const std::filesystem::path& programFolder);

// The link's failure lines and cable findings, from that pack; the built-in texts where it has
// none. A port's missing device is mended with --port or in myini.ini, not through the
// window's menus.
UiTexts messageTexts(const LanguagePack& english);

} // namespace ktr::cli
