#include "model/ChannelInput.h"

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
    if (ch == U'.')
        return text.size() >= 3 && text.find(U'.') == std::u32string_view::npos;
    return false;
}

bool isAliasChar(char32_t ch) {
    if (ch >= 127)
        return true;
    if (isDigit(ch) || (ch >= U'A' && ch <= U'Z') || (ch >= U'a' && ch <= U'z'))
        return true;
    constexpr std::u32string_view kSigns = U" #*+-./_";
    return kSigns.find(ch) != std::u32string_view::npos;
}

std::string upperCaseAlias(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; });
    return text;
}

bool isValidAlias(std::string_view text) {
    // Every byte of a multi-byte UTF-8 character is 0x80 or above, and every such character is
    // in the set; so only ASCII bytes need checking, and lead bytes count the characters.
    const auto isContinuation = [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
    };
    const auto length =
        std::count_if(text.begin(), text.end(), [&](char c) { return !isContinuation(c); });
    return length <= kAliasLength && std::all_of(text.begin(), text.end(), [](char c) {
               return isAliasChar(static_cast<unsigned char>(c));
           });
}

} // namespace ktr::channel_input
