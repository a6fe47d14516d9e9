/*
 * Factory functions that pair each TextId with its English wording, whose %n markers are filled
 * from the value list in order; every factory passes the offending text as the only value.
 */
#include "core/model/ConversionError.h"

namespace ktr {

ConversionError ConversionError::notFloat(const std::string& text) {
    return {TextId::notFloatValue, "'%1' is not a valid floating point value", {text}};
}

ConversionError ConversionError::notInteger(const std::string& text) {
    return {TextId::notIntegerValue, "'%1' is not a valid integer value", {text}};
}

ConversionError ConversionError::notDtmfCode(const std::string& text) {
    return {TextId::notDtmfCode, "'%1' is not a valid DTMF code", {text}};
}

ConversionError ConversionError::frequencyOutsideCoverage(const std::string& text) {
    return {TextId::frequencyOutsideCoverage,
            "'%1' is outside the radio's frequency range of 100 to 999.99999 MHz",
            {text}};
}

ConversionError ConversionError::frequencyOffStep(const std::string& text) {
    return {TextId::frequencyOffStep,
            "'%1' is not a frequency the radio can hold: above 550 MHz it keeps steps of 250 Hz",
            {text}};
}

// The line fills %1 and the path fills %2; this error goes in as the inner error whose message
// takes %3.
ConversionError ConversionError::at(const std::string& path, int line) const {
    return {TextId::fileLineError, "Line %1 of %2: %3", {std::to_string(line), path}, *this};
}

} // namespace ktr
