#pragma once

#include "app/common/QtText.h"
#include "core/model/ChannelFields.h"
#include "core/model/Setting.h"

#include <QString>

namespace ktr::app {

// A control's built-in caption comes from the table that declares what it shows, as a language
// pack's text does through the label ID of the same entry (TextTargets.cpp).
inline QString settingCaption(Setting s) {
    return toQString(settingInfo(s).label);
}
// A channel field's caption on the single-channel page, with its unit.
inline QString fieldCaption(ChannelField f) {
    const ChannelFieldInfo& info = channelFieldInfo(f);
    return toQString(pageCaptionOf(info)) + toQString(info.pageUnit);
}

} // namespace ktr::app
