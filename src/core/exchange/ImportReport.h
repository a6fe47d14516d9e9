#pragma once

#include "exchange/CsvImport.h"

#include <string>
#include <string_view>

namespace ktr {
class UiTexts;
}

namespace ktr::exchange {

// The channels a plan fills, in ranges: "1-5, 9, 12".
std::string channelRanges(const ImportPlan& plan);

// What an import will do, for the user to confirm before it does it: the rows taken, the
// channels they go to and how they were placed, the programmed channels they replace, and
// every skipped row with its line and why. A refused plan says why the file (named `file`)
// was refused instead. In the language of texts.
std::string reportText(const ImportPlan& plan, std::string_view file, const UiTexts& texts);

// Why a file was refused, in the language of texts, or in English for the command-line tool.
std::string refusalText(Refusal refusal, std::string_view file, const UiTexts& texts);
std::string refusalInEnglish(Refusal refusal, std::string_view file);

} // namespace ktr::exchange
