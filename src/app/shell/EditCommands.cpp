/*
 * Connects Undo and Redo to the history. Both go through step, which closes the editors, moves the
 * history through a member pointer, and on success reloads every page and runs afterStep. changed_
 * reruns updateActions on each history change, and the constructor runs it once for the starting
 * state.
 */
#include "app/shell/EditCommands.h"

#include "app/shell/MainPages.h"
#include "core/model/EditHistory.h"

#include <QAction>

namespace ktr::app {

EditCommands::EditCommands(EditHistory& history, const MainPages& pages, QAction& undo,
                           QAction& redo, std::function<void()> afterStep)
    : history_(history), pages_(pages), undo_(undo), redo_(redo), afterStep_(std::move(afterStep)),
      changed_(history.changed, [this] { updateActions(); }) {
    QObject::connect(&undo_, &QAction::triggered, &undo_, [this] { this->undo(); });
    QObject::connect(&redo_, &QAction::triggered, &redo_, [this] { this->redo(); });
    updateActions();
}

void EditCommands::undo() {
    step(&EditHistory::undo);
}

void EditCommands::redo() {
    step(&EditHistory::redo);
}

// The editors are closed even when the move fails. A false return, with nothing to move to, skips
// the reload and afterStep.
void EditCommands::step(bool (EditHistory::*move)()) {
    // An editor left open would show, and later store, a text of the state left behind.
    pages_.closeEditors();
    if (!(history_.*move)())
        return;
    pages_.loadAll();
    if (afterStep_)
        afterStep_();
}

void EditCommands::updateActions() {
    undo_.setEnabled(history_.canUndo());
    redo_.setEnabled(history_.canRedo());
}

} // namespace ktr::app
