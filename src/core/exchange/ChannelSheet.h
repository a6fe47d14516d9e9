#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ktr {
struct Codeplug;
}

namespace ktr::exchange {

// What the printed channel list holds, in the interface language: a heading with the file
// and the date, the programmed channels as a table with the grid's columns, and the
// radio-wide settings by their labels. The program draws it; the codeplug stays untouched.
struct ChannelSheet {
    struct SettingLine {
        std::string label;
        std::string value;
    };

    std::string title;
    std::string fileAndDate;
    std::string channelsInUse;
    std::vector<std::string> channelHeader;
    std::vector<std::vector<std::string>> channels; // one row per programmed channel
    std::string settingsTitle;
    std::vector<SettingLine> settings;
};

// fileName: the file the codeplug was opened from or saved to; empty for none.
ChannelSheet composeChannelSheet(const Codeplug& codeplug, std::string_view fileName,
                                 std::string_view date);

} // namespace ktr::exchange
