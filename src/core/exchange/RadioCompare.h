#pragma once

#include <optional>
#include <string>
#include <vector>

// Declared outside namespace exchange, so that code which runs a transfer (whose headers name a
// function ktr::exchange) can use it.
namespace ktr {

struct Codeplug;
class UiTexts;

// What a write of `written` would change in a radio a read of which gave `radio`: diff's
// comparison between that read and the read the write would leave (link::applyWrite), channels
// first, a line each in the texts' language, named by the labels the pages show: "channel 2
// Alias: in the radio RPT-1, after the write HOME". Empty when a write would change nothing.
std::vector<std::string> writeChanges(const Codeplug& radio, const Codeplug& written,
                                      std::optional<int> startChannel, const UiTexts& texts);
// Every difference between two reads of a radio, named as writeChanges names them.
std::vector<std::string> readChanges(const Codeplug& before, const Codeplug& after,
                                     const UiTexts& texts);

} // namespace ktr
