#include "core/files/ChannelLine.h"

#include "core/files/Utf8.h"

namespace ktr::channelfile {
namespace {

constexpr std::string_view kSeparator = " | ";
constexpr std::size_t kPrefixLength = 8; // "CH001 | "

// The seventeen fields after "CH001 | ": without the final space, each field ends one
// character before its "|" and the next starts two characters after it.
ChannelRecord parseFields(std::string_view fields) {
    std::string_view rest = utf8::dropLast(fields);
    ChannelRecord record;
    for (std::string& field : record.fields) {
        const std::size_t bar = rest.find('|');
        if (bar == std::string_view::npos)
            throw std::invalid_argument("a channel line needs 17 fields");
        field = utf8::dropLast(rest.substr(0, bar));
        rest.remove_prefix(bar + 1);
        rest.remove_prefix(utf8::offsetOf(rest, 1));
    }
    return record;
}

} // namespace

std::string composeChannelLine(int channel, const ChannelRecord& record) {
    const std::string number = std::to_string(channel);
    std::string line = "CH" + std::string(number.size() < 3 ? 3 - number.size() : 0, '0') + number;
    for (const std::string& field : record.fields) {
        line += kSeparator;
        line += field;
    }
    line += kSeparator;
    return line;
}

ChannelRecord parseChannelLine(std::string_view line) {
    const std::size_t ninth = utf8::offsetOf(line, kPrefixLength);
    const bool noFrequency = ninth >= line.size() || line[ninth] == ' ';
    ChannelRecord record;
    try {
        record = parseFields(line.substr(ninth));
    } catch (const std::invalid_argument&) {
        if (noFrequency)
            return {};
        throw;
    }
    // "CH001 |x| ..." reads no frequency either: a channel without one is empty, and Save
    // writes it as such.
    if (noFrequency || record.isEmpty()) {
        ChannelRecord empty;
        empty[ChannelField::alias] = record[ChannelField::alias];
        return empty;
    }
    return record;
}

} // namespace ktr::channelfile
