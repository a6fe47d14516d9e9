#include "files/ChannelLine.h"

#include "files/Utf8.h"

namespace ktr::channelfile {
namespace {

constexpr std::string_view kSeparator = " | ";
constexpr std::size_t kPrefixLength = 8; // "CH001 | "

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

std::optional<ChannelRecord> parseChannelLine(std::string_view line) {
    const std::size_t ninth = utf8::offsetOf(line, kPrefixLength);
    if (ninth >= line.size() || line[ninth] == ' ')
        return std::nullopt;

    // Without "CH001 | " and the final space, each field ends one character before its "|"
    // and the next starts two characters after it.
    std::string_view rest = utf8::dropLast(line.substr(ninth));
    ChannelRecord record;
    for (std::string& field : record.fields) {
        const std::size_t bar = rest.find('|');
        if (bar == std::string_view::npos)
            throw std::invalid_argument("a channel line needs 17 fields");
        field = utf8::dropLast(rest.substr(0, bar));
        rest.remove_prefix(bar + 1);
        rest.remove_prefix(utf8::offsetOf(rest, 1));
    }
    // "CH001 |x| ..." reads no frequency either: a channel without one is empty, and Save
    // writes it as such.
    if (record.isEmpty())
        return std::nullopt;
    return record;
}

} // namespace ktr::channelfile
