#pragma once

#include <stdexcept>
#include <string>

namespace ktr {

// A malformed number reaching a conversion. The message is the exact text the program shows.
class ConversionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;

    static ConversionError notFloat(const std::string& text) {
        return ConversionError("'" + text + "' is not a valid floating point value");
    }
    static ConversionError notInteger(const std::string& text) {
        return ConversionError("'" + text + "' is not a valid integer value");
    }
};

} // namespace ktr
