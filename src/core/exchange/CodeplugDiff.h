#pragma once

#include "core/model/BandRange.h"
#include "core/model/ChannelFields.h"
#include "core/model/Setting.h"

#include <string>
#include <vector>

namespace ktr {
struct Codeplug;
}

namespace ktr::exchange {

// One field that two codeplugs hold differently, named as the code names it.
struct Difference {
    std::string what; // "channel 005 txTone", "squelchLevel", "band1RxRange"
    std::string first;
    std::string second;
    // Which it is, for naming it as the pages do.
    enum class Kind { ChannelField, Setting, Band };
    Kind kind = Kind::Setting;
    int channel = 0;                                // ChannelField
    ChannelField field = ChannelField::rxFrequency; // ChannelField
    Setting setting = Setting::autoPowerOff;        // Setting
    BandField band = BandField::band1Rx;            // Band
};

// Every channel field and radio-wide setting that differs, channels first. A value text counts
// as the same in every interface language ("禁用" and "OFF"); the fields of a channel that is
// empty in both carry no meaning and are not compared.
std::vector<Difference> compareCodeplugs(const Codeplug& first, const Codeplug& second);

// `channel 005 txTone: "67.0" -> "88.5"`
std::string formatDifference(const Difference& difference);

} // namespace ktr::exchange
