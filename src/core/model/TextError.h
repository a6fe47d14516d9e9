#pragma once

#include "model/TextCatalog.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ktr {

class UiTexts;

// An error whose message the program composes from a catalog text and the values it inserts
// (a file name, a line number). It is thrown with the English pattern, which the command-line
// tool prints; a window shows the message in its current language (in, inLanguageOf).
class TextError : public std::runtime_error {
public:
    // what() is the pattern with its %1..%9 filled by values.
    TextError(TextId id, std::string_view pattern, std::vector<std::string> values);

    TextId id() const { return id_; }
    // The same error, its message in the language of texts.
    TextError in(const UiTexts& texts) const;

private:
    TextId id_;
    std::vector<std::string> values_;
};

// Runs action; a TextError it throws comes out in the language of texts.
template <typename Action> decltype(auto) inLanguageOf(const UiTexts& texts, Action&& action) {
    try {
        return std::forward<Action>(action)();
    } catch (const TextError& error) {
        throw error.in(texts);
    }
}

} // namespace ktr
