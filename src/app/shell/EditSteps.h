#pragma once

#include <QEvent>
#include <QObject>
#include <QPointer>
#include <array>

class QAction;

namespace ktr {
class EditHistory;
}

namespace ktr::app {

// Tells the undo history where one user action ends: at the user's next action. Watching the
// whole application, it ends the step in progress before every mouse press and every key
// press, so whatever the program did in answer to one press (a toggle, a paste, a delete, an
// auto-add hold, a command) is one step. Typing in one text field, and turning the wheel over
// one control, go on as one step until the user turns elsewhere: a typed frequency and the
// completion of its row are one step.
//
// The keys of Undo and Redo reach those commands also from a text field, which would
// otherwise take them for its own undo: the history holds what is being typed as well.
class EditSteps : public QObject {
public:
    // commands: Undo and Redo.
    EditSteps(EditHistory& history, std::array<QAction*, 2> commands, QObject* parent);
    ~EditSteps() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // An input that goes on with the step in progress while it stays with one control.
    void continueOn(QObject* control);

    // Undo or Redo when the key event is one of theirs and they can run.
    QAction* historyCommand(const QEvent* event) const;
    bool isPropagated(QObject* watched, const QEvent* event);

    EditHistory& history_;
    const std::array<QAction*, 2> commands_;
    QPointer<QObject> continuing_;
    const QEvent* lastKeyEvent_ = nullptr;
    QEvent::Type lastKeyType_ = QEvent::None;
    QPointer<QObject> lastKeyReceiver_;
};

} // namespace ktr::app
