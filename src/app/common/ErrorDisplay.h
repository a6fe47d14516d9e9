#pragma once

#include <exception>
#include <utility>

class QWidget;

namespace ktr {
class UiTexts;
}

namespace ktr::app {

// The texts every message is shown in while an object of this class lives: the main window
// holds one for its codeplug's texts, so a message follows the interface language. Without
// any, a message shows its English form and the box Qt's own OK.
class MessageLanguage {
public:
    explicit MessageLanguage(const UiTexts& texts);
    MessageLanguage(const MessageLanguage&) = delete;
    MessageLanguage& operator=(const MessageLanguage&) = delete;
    ~MessageLanguage();

private:
    const UiTexts* previous_;
};

// The one place where a conversion error or a file error reaches the user: a message box over
// parent (centred on the screen when parent is null), captioned with the program's title. A
// message the program composes (TextError) is shown in the language of the MessageLanguage in
// force; any other error with its own text.
void showError(QWidget* parent, const std::exception& error);
// The same message on standard error, for when nobody may be there to close a message box
// (the program is ending on a signal).
void printError(const std::exception& error);

// Runs action. An Error it throws ends it at this edge: onError runs first (to stop what must
// not go on behind the message, such as a repeating timer), then the error is shown. True when
// action ran to its end.
template <typename Error = std::exception, typename Action, typename OnError>
bool runShowingError(QWidget* parent, Action&& action, OnError&& onError) {
    try {
        std::forward<Action>(action)();
        return true;
    } catch (const Error& error) {
        std::forward<OnError>(onError)();
        showError(parent, error);
        return false;
    }
}

template <typename Error = std::exception, typename Action>
bool runShowingError(QWidget* parent, Action&& action) {
    return runShowingError<Error>(parent, std::forward<Action>(action), [] {});
}

} // namespace ktr::app
