#pragma once

#include "core/model/BandRange.h"
#include "core/model/Setting.h"

#include <array>
#include <string>
#include <string_view>

namespace ktr {
struct Codeplug;
}

namespace ktr::exchange {

// A setting's value as its page shows it: a choice's option text, the on or off text of a
// flag, a number, a code. In the language of the codeplug's texts.
std::string settingValueText(const Codeplug& codeplug, Setting s);

// The band ranges, which are radio-wide settings kept beside the others.
struct BandFieldName {
    BandField field;
    std::string_view name; // "band1RxRange"
};
inline constexpr std::array<BandFieldName, kBandFieldCount> kBandFieldNames = {{
    {BandField::band1Rx, "band1RxRange"},
    {BandField::band1Tx, "band1TxRange"},
    {BandField::band2Rx, "band2RxRange"},
    {BandField::band2Tx, "band2TxRange"},
}};

} // namespace ktr::exchange
