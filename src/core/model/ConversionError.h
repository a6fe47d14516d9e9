#pragma once

#include "core/i18n/TextError.h"

#include <string>

namespace ktr {

// A text that a conversion cannot take: a malformed number, a DTMF code the field refuses, a
// frequency the radio cannot hold. Its id says which; its first value is the offending text.
// For the two standard kinds, what() is their exact standard wording.
class ConversionError : public TextError {
public:
    using TextError::TextError;

    static ConversionError notFloat(const std::string& text);
    static ConversionError notInteger(const std::string& text);
    static ConversionError notDtmfCode(const std::string& text);
    // Outside 100 to 999.99999 MHz, the radio's coverage.
    static ConversionError frequencyOutsideCoverage(const std::string& text);
    // Between the 250 Hz steps the radio stores.
    static ConversionError frequencyOffStep(const std::string& text);

    // The same error at a line of a file: "Line N of PATH: <message>".
    ConversionError at(const std::string& path, int line) const;
};

} // namespace ktr
