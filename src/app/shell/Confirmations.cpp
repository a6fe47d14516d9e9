/*
 * Runs the shared MessageDialog and performs the pending action when the dialog is accepted.
 * notify and inform clear the pending action, and ask sets it before showing the confirm texts.
 * When run sees the dialog accepted, it performs whatever action is pending and then resets it to
 * Nothing. perform wraps the change in one EditHistory::Hold, so New or Clear channels is a single
 * undo step.
 */
#include "app/shell/Confirmations.h"

#include "app/editor/ChannelEditPage.h"
#include "app/editor/SingleChannelPage.h"
#include "app/shell/MainPages.h"
#include "app/shell/MessageDialog.h"
#include "core/model/Codeplug.h"
#include "core/model/EditHistory.h"

namespace ktr::app {

Confirmations::Confirmations(MessageDialog& dialog, Codeplug& codeplug, EditHistory& history,
                             const MainPages& pages)
    : dialog_(dialog), codeplug_(codeplug), history_(history), pages_(pages) {}

void Confirmations::notify(const std::string& caption, const std::string& text) {
    pendingAction_ = PendingAction::Nothing;
    run(caption, text);
}

void Confirmations::inform(const std::string& caption, const std::string& text) {
    pendingAction_ = PendingAction::Nothing;
    run(caption, text, true);
}

void Confirmations::ask(PendingAction action) {
    pendingAction_ = action;
    run(codeplug_.texts.confirmCaption, codeplug_.texts.confirmText);
}

void Confirmations::run(const std::string& caption, const std::string& text, bool information) {
    dialog_.setLook(information ? MessageDialog::Look::Information : MessageDialog::Look::Warning);
    dialog_.setMessage(QString::fromStdString(caption), QString::fromStdString(text));
    if (dialog_.exec() != QDialog::Accepted)
        return; // Cancel: nothing happens, the pending action stays as it was
    perform(pendingAction_);
    pendingAction_ = PendingAction::Nothing;
}

// Even Nothing opens a Hold; it simply changes no data.
void Confirmations::perform(PendingAction action) {
    const EditHistory::Hold oneStep(history_);
    switch (action) {
    case PendingAction::Nothing:
        break;
    case PendingAction::New:
        resetCodeplug();
        break;
    case PendingAction::ClearChannels:
        clearChannels();
        break;
    }
}

// The frequency editor's text is cleared before the model changes. Settings and channels are then
// reset, the cursor goes to channel 1 column 1, and the single channel page, when it exists, goes
// to channel 1. loadAll then shows the reset codeplug on every page.
void Confirmations::resetCodeplug() {
    pages_.channelEdit->clearFrequencyEditorText();
    codeplug_.settings.resetToNew();
    codeplug_.channels.clearAllChannels();
    pages_.channelEdit->selectCell(1, 1);
    if (pages_.singleChannel)
        pages_.singleChannel->setChannelNumber(1);
    pages_.loadAll();
}

// Unlike resetCodeplug, this keeps the settings and does not call loadAll.
void Confirmations::clearChannels() {
    codeplug_.channels.clearAllChannels();
    pages_.channelEdit->selectCell(1, 1);
    // Selecting channel 1, column 1 opens the frequency editor; after a clear no edit stays open.
    pages_.channelEdit->hideToneList();
    pages_.channelEdit->hideFrequencyEditor();
}

} // namespace ktr::app
