/*
 * Checks typed characters and whole texts against the channel editors' input rules: frequency
 * keystrokes, the alias character set and alias upper-casing.
 */
#include "core/model/ChannelInput.h"

#include "core/model/AliasAlphabet.h"

#include <algorithm>

namespace ktr::channel_input {
namespace {

bool isDigit(char32_t ch) {
    return ch >= U'0' && ch <= U'9';
}

} // namespace

bool acceptsFrequencyChar(std::u32string_view text, char32_t ch) {
    if (isDigit(ch) || ch == kBackspace)
        return true;
    // A point needs three characters before it: "438" then "." is taken, "43" then "." is not, and
    // a second point never is.
    if (ch == U'.')
        return text.size() >= 3 && text.find(U'.') == std::u32string_view::npos;
    return false;
}

bool isAliasChar(char32_t ch) {
    // Lower-case a..z are checked in their upper-case form, so 'a' passes whenever 'A' is
    // storable.
    const char32_t upper = ch >= U'a' && ch <= U'z' ? ch - (U'a' - U'A') : ch;
    return alias_alphabet::isStorable(upper);
}

std::string upperCaseAlias(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; });
    return text;
}

bool isValidAlias(std::string_view text) {
    // Every character of the set is a single byte; a byte of a multi-byte character is none.
    return text.size() <= static_cast<std::size_t>(kAliasLength) &&
           std::all_of(text.begin(), text.end(),
                       [](char c) { return isAliasChar(static_cast<unsigned char>(c)); });
}

} // namespace ktr::channel_input
