#pragma once

#include "i18n/TextTargets.h"
#include "i18n/TextWindows.h"

#include <QString>
#include <span>

namespace ktr {
class LanguagePack;
}

namespace ktr::app {

class Tform1;

// Loads the language pack `name` from the program's data folders and applies it to the main
// window, its pages and its dialogs, and to the codeplug (value texts, option lists, channel
// headers, the channels' value texts). A missing pack changes nothing.
void applyLanguage(Tform1& form, const QString& name);

// The main window and its three dialogs.
TextWindows textWindowsOf(Tform1& form);

// Sets every target's elements to the pack's text of the target's ID. An ID the pack lacks
// leaves its elements as they are; elements without an ID are never touched.
void applyPackToWindows(const LanguagePack& pack, const TextWindows& windows,
                        std::span<const TextTarget> targets = textTargets());

} // namespace ktr::app
