#pragma once

#include "core/i18n/TextCatalog.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace ktr {

class UiTexts;

// An error whose message the program composes from a catalog text and the values it inserts
// (a file name, a line number, the offending text). It is thrown with the English pattern:
// what() is the English message, which the command-line tool prints; the window shows
// message(texts), the same message in its interface language.
class TextError : public std::runtime_error {
public:
    // what() is the pattern with its %1..%9 filled by values.
    TextError(TextId id, std::string_view english, std::vector<std::string> values);
    // detail, a message of its own (why a line or a file was refused), fills the marker after
    // the values, in the same language as the rest.
    TextError(TextId id, std::string_view english, std::vector<std::string> values,
              const TextError& detail);
    // A list of messages (the channels that cannot be written, say) fills the marker after the
    // values, each message on a line of its own (a line end before each).
    TextError(TextId id, std::string_view english, std::vector<std::string> values,
              std::vector<TextError> lines);

    TextId id() const { return id_; }
    const std::vector<std::string>& values() const { return values_; }
    // The message in the language of texts.
    std::string message(const UiTexts& texts) const;

private:
    TextId id_;
    std::vector<std::string> values_;
    // The inner message, or the lines of a list.
    std::shared_ptr<const std::vector<TextError>> details_;
    bool listed_ = false;
};

} // namespace ktr
