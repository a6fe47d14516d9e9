/*
 * Applies decoded values strictly in list order: an int goes through setValue and anything else
 * through setText as a string.
 */
#include "core/link/SettingAssignment.h"

#include "core/model/RadioSettings.h"

namespace ktr::link {

void applyAssignments(const SettingAssignments& assignments, RadioSettings& settings) {
    for (const auto& [setting, value] : assignments) {
        if (const auto* number = std::get_if<int>(&value))
            settings.setValue(setting, *number);
        else
            settings.setText(setting, std::get<std::string>(value));
    }
}

} // namespace ktr::link
