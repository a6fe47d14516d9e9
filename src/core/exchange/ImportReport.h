#pragma once

#include "core/exchange/CsvImport.h"

#include <string>
#include <string_view>

namespace ktr {
class UiTexts;
}

namespace ktr::exchange {

// The channels a plan fills, in ranges: "1-5, 9, 12".
std::string channelRanges(const ImportPlan& plan);

// What an import will do, for the user to confirm before it does it: the encoding the file was
// read in, the rows taken, the channels they go to and how they were placed, the programmed
// channels they replace (with the alias each had and gets), the names stored otherwise than
// the file has them, and every skipped row with its line and why. A refused plan says why the
// file (named `file`) was refused instead. In the language of texts.
std::string reportText(const ImportPlan& plan, std::string_view file, const UiTexts& texts);

// Why a refused plan's file was refused, in the language of texts, or in English for the
// command-line tool.
std::string refusalText(const ImportPlan& plan, std::string_view file, const UiTexts& texts);
std::string refusalInEnglish(const ImportPlan& plan, std::string_view file);

// "UTF-8", "Chinese (code page 936)", ...
std::string encodingName(csv::Encoding encoding, const UiTexts& texts);
std::string encodingNameInEnglish(csv::Encoding encoding);

} // namespace ktr::exchange
