#pragma once

#include "core/i18n/TextError.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace ktr::cp936 {

// A text that has no form in the target character set (a character outside code page 936,
// or bytes that are not valid UTF-8 / code page 936).
class EncodingError : public TextError {
public:
    using TextError::TextError;
};

// The program keeps text as UTF-8; its files are code page 936 (GBK). Both throw
// EncodingError for input that cannot be converted.
std::string fromUtf8(std::string_view utf8);
std::string toUtf8(std::string_view cp936);

// The longest prefix of a code page 936 text that fits in maxBytes without splitting a
// double-byte character.
std::string_view truncate(std::string_view cp936, std::size_t maxBytes);

} // namespace ktr::cp936
