/*
 * Checks characters against the DTMF set that isDtmfChar defines; filterKey and isValidCode both
 * build on it.
 */
#include "core/model/DtmfCode.h"

#include <algorithm>
#include <string_view>

namespace ktr::dtmf {

bool isDtmfChar(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'D') || c == '*' || c == '#';
}

std::optional<char> filterKey(char c) {
    if (c >= 'a' && c <= 'd')
        return static_cast<char>(c - 'a' + 'A');
    if (isDtmfChar(c))
        return c;
    return std::nullopt;
}

bool isValidCode(std::string_view text, int maxLength) {
    // An empty text is valid, since all_of holds on an empty range.
    return static_cast<int>(text.size()) <= maxLength &&
           std::all_of(text.begin(), text.end(), isDtmfChar);
}

} // namespace ktr::dtmf
