#include "cli/MessageTexts.h"

#include "core/files/ProgramFolders.h"
#include "core/i18n/PackTexts.h"
#include "core/model/ChannelFields.h"

namespace ktr::cli {
namespace {

constexpr int kChannelHeaderId = 25; // the header of the channel number column

LanguagePack knownEnglishWords() {
    std::string lines = std::to_string(kChannelHeaderId) + "=CH\n";
    for (int v = 0; v < kValueTextCount; ++v) {
        const auto value = static_cast<ValueText>(v);
        lines += std::to_string(valueTextId(value)) + "=" +
                 std::string(UiTexts::recognisedForms(value)[1]) + "\n";
    }
    for (const ChannelFieldInfo& field : allChannelFields())
        if (field.labelTextId != 0)
            lines +=
                std::to_string(field.labelTextId) + "=" + std::string(field.description) + "\n";
    return LanguagePack::parse(lines);
}

} // namespace

LanguagePack englishPack(const std::filesystem::path& programFolder) {
    try {
        for (const auto& folder : dataFolders(programFolder))
            if (auto pack = LanguagePack::load(folder, "english"))
                return std::move(*pack);
    } catch (const std::exception&) {
        // An unreadable pack: the words the program knows.
    }
    return knownEnglishWords();
}

UiTexts messageTexts(const LanguagePack& english) {
    UiTexts texts;
    applyPackToTexts(english, texts);
    // The window's words name its menus; here the way is --port or myini.ini's [serial].
    texts.setText(TextId::portNotConfigured, texts.text(TextId::portNotConfiguredCommandLine));
    texts.setText(TextId::portNoSuchDevice, texts.text(TextId::portNoSuchDeviceCommandLine));
    return texts;
}

} // namespace ktr::cli
