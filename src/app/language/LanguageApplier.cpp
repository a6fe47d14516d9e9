/*
 * Applies a language pack to the windows and then to the codeplug. `applyPackWithin` reuses the
 * window pass for a single widget that is filled in after the pack was applied. It puts that
 * widget in the `Main` slot and keeps only the main-window targets that are not window titles.
 */
#include "app/language/LanguageApplier.h"

#include "app/language/ElementText.h"
#include "core/i18n/LanguagePack.h"
#include "core/i18n/PackTexts.h"

#include <vector>

namespace ktr::app {

void applyLanguage(const LanguagePack& pack, const TextWindows& windows, Codeplug& codeplug) {
    applyPackToWindows(pack, windows);
    // The pages refill their lists from the codeplug's texts, keeping every index, and the
    // window caption follows the rebuilt squelch-mode list.
    applyPackToCodeplug(pack, codeplug);
}

void applyPackToWindows(const LanguagePack& pack, const TextWindows& windows,
                        std::span<const TextTarget> targets) {
    // Built once from the windows and used for every target in the loop.
    const ElementIndex index(windows);
    for (const TextTarget& target : targets) {
        const auto text = pack.text(target.id);
        if (!text)
            continue;
        const QString packText = QString::fromStdString(*text);
        for (QObject* element : index.elements(target))
            setElementText(*element, target, packText);
    }
}

void applyPackWithin(const LanguagePack& pack, QWidget& part) {
    TextWindows windows;
    // Only the `Main` slot is set. The filter below keeps out the targets for other windows.
    windows.windows[static_cast<std::size_t>(TextWindow::Main)] = &part;
    std::vector<TextTarget> inside;
    for (const TextTarget& target : textTargets())
        if (target.window == TextWindow::Main && target.placement != TextPlacement::WindowTitle)
            inside.push_back(target);
    applyPackToWindows(pack, windows, inside);
}

} // namespace ktr::app
