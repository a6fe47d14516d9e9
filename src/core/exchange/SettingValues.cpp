/*
 * Renders one setting of a codeplug as the text its page shows, chosen by the setting's kind from
 * settingInfo.
 */
#include "core/exchange/SettingValues.h"

#include "core/model/Codeplug.h"

namespace ktr::exchange {

std::string settingValueText(const Codeplug& codeplug, Setting s) {
    const RadioSettings& settings = codeplug.settings;
    switch (settingInfo(s).kind) {
    case SettingKind::Choice: {
        const auto& options = codeplug.texts.options(s);
        const int index = settings.value(s);
        // A stored index outside the option list is shown as its bare number, e.g. index 7 with
        // five options gives "7".
        if (index >= 0 && index < static_cast<int>(options.size()))
            return options[static_cast<std::size_t>(index)];
        return std::to_string(index);
    }
    case SettingKind::Flag:
        return settings.flag(s) ? codeplug.texts.onText() : codeplug.texts.offText();
    case SettingKind::Number:
        return std::to_string(settings.value(s));
    case SettingKind::Text:
        break;
    }
    return settings.text(s);
}

} // namespace ktr::exchange
