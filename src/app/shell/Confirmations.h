#pragma once

#include <string>

namespace ktr {
class EditHistory;
struct Codeplug;
} // namespace ktr

namespace ktr::app {

class MessageDialog;
struct MainPages;

// What OK of the confirmation dialog performs.
enum class PendingAction { Nothing = 1, New = 2, ClearChannels = 3 };

// Runs MessageDialog for a notice or a question and performs the pending action on OK. The
// pending action is the main window's; the dialog only reports which button closed it.
class Confirmations {
public:
    Confirmations(MessageDialog& dialog, Codeplug& codeplug, EditHistory& history,
                  const MainPages& pages);

    // A plain notice (port or link failure): OK only closes.
    void notify(const std::string& caption, const std::string& text);
    // A notice of success: the information icon and OK alone, which only closes.
    void inform(const std::string& caption, const std::string& text);
    // New or Clear channels, asked with confirmCaption / confirmText.
    void ask(PendingAction action);

    PendingAction pendingAction() const { return pendingAction_; }

private:
    void run(const std::string& caption, const std::string& text, bool information = false);
    void perform(PendingAction action);
    void resetCodeplug();
    void clearChannels();

    MessageDialog& dialog_;
    Codeplug& codeplug_;
    EditHistory& history_;
    const MainPages& pages_;
    PendingAction pendingAction_ = PendingAction::Nothing;
};

} // namespace ktr::app
