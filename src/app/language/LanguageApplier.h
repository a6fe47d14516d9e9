#pragma once

#include "app/language/TextTargets.h"
#include "app/language/TextWindows.h"

#include <span>

class QWidget;

namespace ktr {
class LanguagePack;
struct Codeplug;
} // namespace ktr

namespace ktr::app {

// Applies a language pack to the windows and to the codeplug (value texts, option lists,
// channel headers, the channels' value texts).
void applyLanguage(const LanguagePack& pack, const TextWindows& windows, Codeplug& codeplug);

// Sets every target's elements to the pack's text of the target's ID. An ID the pack lacks
// leaves its elements as they are; elements without an ID are never touched.
void applyPackToWindows(const LanguagePack& pack, const TextWindows& windows,
                        std::span<const TextTarget> targets = textTargets());

// Sets the main window's texts inside part only: a page built after the pack was applied.
void applyPackWithin(const LanguagePack& pack, QWidget& part);

} // namespace ktr::app
