#include "MessageTexts.h"

#include "files/ConfigFile.h"
#include "files/ProgramFolders.h"
#include "i18n/LanguagePack.h"
#include "i18n/PackTexts.h"

namespace ktr::cli {

UiTexts messageTexts(const std::filesystem::path& programFolder,
                     const std::filesystem::path& configFile) {
    UiTexts texts;
    try {
        const std::string_view name = languagePackName(loadConfig(configFile).lang);
        if (name.empty())
            return texts;
        for (const auto& folder : dataFolders(programFolder)) {
            if (const auto pack = LanguagePack::load(folder, name)) {
                applyPackToTexts(*pack, texts);
                break;
            }
        }
    } catch (const std::exception&) {
        // An unusable myini.ini or pack leaves the built-in texts; a command that needs the
        // file says why.
    }
    return texts;
}

} // namespace ktr::cli
