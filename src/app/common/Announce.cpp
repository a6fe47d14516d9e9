/*
 * Each announcement passes through announce, which shows the event to the spy, if one is set,
 * before handing it to Qt; the two helpers build the event on the stack.
 */
#include "app/common/Announce.h"

#include <QAccessibleEvent>

namespace ktr::app {
namespace {

std::function<void(const QAccessibleEvent&)>& spy() {
    static std::function<void(const QAccessibleEvent&)> watcher;
    return watcher;
}

} // namespace

void announce(QAccessibleEvent& event) {
    // An empty watcher is skipped, since calling an empty std::function throws.
    if (spy())
        spy()(event);
    QAccessible::updateAccessibility(&event);
}

void announceEvent(QObject* object, QAccessible::Event type) {
    QAccessibleEvent event(object, type);
    announce(event);
}

void announceValue(QObject* object, int value) {
    QAccessibleValueChangeEvent event(object, value);
    announce(event);
}

void setAnnouncementSpy(std::function<void(const QAccessibleEvent&)> watcher) {
    spy() = std::move(watcher);
}

} // namespace ktr::app
