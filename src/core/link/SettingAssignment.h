#pragma once

#include "core/model/Setting.h"

#include <string>
#include <variant>
#include <vector>

namespace ktr {
class RadioSettings;
}

namespace ktr::link {

// One decoded value for the codeplug. Decoders return these in the order in which they must
// be applied (the settings' rules depend on it: vfoMrMode before mrDisplayMode, selectedBand
// before expandedFrequency). A value that names no option is left out, so the setting keeps
// what it held.
struct SettingAssignment {
    Setting setting;
    std::variant<int, std::string> value;
    friend bool operator==(const SettingAssignment&, const SettingAssignment&) = default;
};
using SettingAssignments = std::vector<SettingAssignment>;

// Applies the assignments in order through the model's setters, which raise its notifications.
// A value the model refuses (a code too long for its field, say) leaves that setting as it was.
void applyAssignments(const SettingAssignments& assignments, RadioSettings& settings);

} // namespace ktr::link
