#include "app/language/LanguageApplier.h"

#include "app/language/ElementText.h"
#include "core/i18n/LanguagePack.h"
#include "core/i18n/PackTexts.h"

namespace ktr::app {

void applyLanguage(const LanguagePack& pack, const TextWindows& windows, Codeplug& codeplug) {
    applyPackToWindows(pack, windows);
    // The pages refill their lists from the codeplug's texts, keeping every index, and the
    // window caption follows the rebuilt squelch-mode list.
    applyPackToCodeplug(pack, codeplug);
}

void applyPackToWindows(const LanguagePack& pack, const TextWindows& windows,
                        std::span<const TextTarget> targets) {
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

} // namespace ktr::app
