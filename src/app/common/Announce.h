#pragma once

#include <QAccessible>
#include <functional>

class QAccessibleEvent;
class QObject;

namespace ktr::app {

// What the program itself tells a screen reader, beyond the events Qt's widgets send on their
// own: a transfer's progress, stages and result, and the notices. Every such event goes
// through announce().
void announce(QAccessibleEvent& event);

// An event of the given type on object (a widget): NameChanged for a status line whose text
// changed, Alert for a result or notice the user must hear.
void announceEvent(QObject* object, QAccessible::Event type);
// A new value of a gauge or other value control.
void announceValue(QObject* object, int value);

// Sees every announcement before Qt passes it on. Qt drops accessibility events while no
// assistive technology listens (always so on the offscreen platform), so tests watch here.
// Empty: none.
void setAnnouncementSpy(std::function<void(const QAccessibleEvent&)> spy);

} // namespace ktr::app
