#include "app/shell/EditSteps.h"

#include "core/model/EditHistory.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

namespace ktr::app {
namespace {

// Whether ancestor is a parent, grandparent... of object.
bool isAncestorOf(const QObject* ancestor, const QObject* object) {
    for (const QObject* parent = object->parent(); parent; parent = parent->parent())
        if (parent == ancestor)
            return true;
    return false;
}

bool isTextEntry(const QObject* object) {
    return qobject_cast<const QLineEdit*>(object) || qobject_cast<const QAbstractSpinBox*>(object);
}

} // namespace

EditSteps::EditSteps(EditHistory& history, std::array<QAction*, 2> commands, QObject* parent)
    : QObject(parent), history_(history), commands_(commands) {
    qApp->installEventFilter(this);
}

EditSteps::~EditSteps() {
    qApp->removeEventFilter(this);
}

bool EditSteps::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        continuing_ = nullptr;
        history_.checkpoint();
        break;
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
        if (isPropagated(watched, event))
            break;
        if (isTextEntry(watched)) {
            if (QAction* command = historyCommand(event)) {
                // The field's own undo would take the key: it comes to the command instead,
                // as the key press the field no longer sees.
                event->accept();
                if (event->type() == QEvent::KeyPress)
                    command->trigger();
                return true;
            }
            continueOn(watched);
        } else if (watched->isWidgetType()) {
            continuing_ = nullptr;
            history_.checkpoint();
        }
        break;
    case QEvent::Wheel:
        continueOn(watched);
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

bool EditSteps::isPropagated(QObject* watched, const QEvent* event) {
    // A key event a control did not take goes on to its parents: only its first receiver
    // counts. The event's address alone could be a new event's.
    const bool propagated = event == lastKeyEvent_ && event->type() == lastKeyType_ &&
                            lastKeyReceiver_ && isAncestorOf(watched, lastKeyReceiver_);
    lastKeyEvent_ = event;
    lastKeyType_ = event->type();
    lastKeyReceiver_ = watched;
    return propagated;
}

QAction* EditSteps::historyCommand(const QEvent* event) const {
    const QKeySequence pressed(static_cast<const QKeyEvent*>(event)->keyCombination());
    for (QAction* command : commands_)
        if (command->isEnabled() && command->shortcuts().contains(pressed))
            return command;
    return nullptr;
}

void EditSteps::continueOn(QObject* control) {
    // A control taken up right after a press continues the step that press began: the grid
    // hands a typed digit on to its frequency editor.
    if (continuing_ && continuing_ != control)
        history_.checkpoint();
    continuing_ = control;
}

} // namespace ktr::app
