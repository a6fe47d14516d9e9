/*
 * Loads a language pack by name and applies it to the main window, its three dialogs and the
 * codeplug. `textWindowsOf` fills one slot per window. `applyPackToWindows` then walks the
 * targets, looks up each target's text and sets it on every element the target matches.
 */
#include "i18n/LanguageApplier.h"

#include "i18n/ElementText.h"
#include "i18n/LanguagePack.h"
#include "i18n/PackTexts.h"
#include "shell/TaboutForm.h"
#include "shell/Tform1.h"
#include "shell/Tmessage1.h"
#include "transfer/TR_and_W.h"

namespace ktr::app {

void applyLanguage(Tform1& form, const QString& name) {
    const auto pack = form.files().loadPack(name);
    // A pack that cannot be loaded returns here, before any window or the codeplug is touched.
    if (!pack)
        return;
    applyPackToWindows(*pack, textWindowsOf(form));
    // The pages refill their lists from the codeplug's texts, keeping every index, and the
    // window caption follows the rebuilt squelch-mode list.
    applyPackToCodeplug(*pack, form.codeplug());
}

TextWindows textWindowsOf(Tform1& form) {
    TextWindows w;
    w.windows[static_cast<std::size_t>(TextWindow::Main)] = &form;
    w.windows[static_cast<std::size_t>(TextWindow::About)] = &form.aboutForm();
    w.windows[static_cast<std::size_t>(TextWindow::Transfer)] = &form.transferDialog();
    w.windows[static_cast<std::size_t>(TextWindow::Message)] = &form.messageDialog();
    return w;
}

void applyPackToWindows(const LanguagePack& pack, const TextWindows& windows,
                        std::span<const TextTarget> targets) {
    for (const TextTarget& target : targets) {
        const auto text = pack.text(target.id);
        // An ID the pack lacks skips the target, and its elements keep their current text.
        if (!text)
            continue;
        const QString packText = QString::fromStdString(*text);
        // The result is ignored. An element that cannot carry the text is left unchanged.
        for (QObject* element : targetElements(windows, target))
            setElementText(*element, target, packText);
    }
}

} // namespace ktr::app
