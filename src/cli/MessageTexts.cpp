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
    // The window's words name its menus; here the way is --port or myini.ini's [serial].
    texts.setText(TextId::portNotConfigured, texts.text(TextId::portNotConfiguredCommandLine));
    texts.setText(TextId::portNoSuchDevice, texts.text(TextId::portNoSuchDeviceCommandLine));
    return texts;
}

} // namespace ktr::cli
