#include "MessageTexts.h"

#include "files/ProgramFolders.h"
#include "i18n/LanguagePack.h"
#include "i18n/PackTexts.h"

namespace ktr::cli {

UiTexts messageTexts(const std::filesystem::path& programFolder) {
    UiTexts texts;
    try {
        for (const auto& folder : dataFolders(programFolder)) {
            if (const auto pack = LanguagePack::load(folder, "english")) {
                applyPackToTexts(*pack, texts);
                break;
            }
        }
    } catch (const std::exception&) {
        // An unreadable pack leaves the built-in texts.
    }
    return texts;
}

} // namespace ktr::cli
