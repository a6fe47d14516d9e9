#pragma once

#include "core/i18n/UiTexts.h"
#include "core/model/ChannelTable.h"
#include "core/model/RadioSettings.h"

namespace ktr {

// One codeplug: the language texts it is shown in, the radio-wide settings and the channels.
// The window, the command-line tool and the tests all hold exactly one of these.
struct Codeplug {
    UiTexts texts;
    RadioSettings settings;
    ChannelTable channels{settings, texts};
};

} // namespace ktr
