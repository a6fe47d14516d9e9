// Linked into a program that the start bench runs: when the program's main window is first
// exposed (mapped, on a desktop), prints the monotonic clock and the window's size, and ends
// the program at once, before anything of its exit runs.
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QMainWindow>
#include <QWindow>
#include <cstdio>
#include <ctime>
#include <unistd.h>

namespace {

long long monotonicNs() {
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec;
}

class MappedWatch : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Expose)
            return false;
        auto* window = qobject_cast<QWindow*>(watched);
        if (!window || !window->isExposed())
            return false;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (qobject_cast<QMainWindow*>(widget) && widget->windowHandle() == window) {
                std::printf("mapped %lld %d %d\n", monotonicNs(), widget->width(),
                            widget->height());
                std::fflush(stdout);
                ::_exit(0);
            }
        return false;
    }
};

void watchForTheMainWindow() {
    QCoreApplication::instance()->installEventFilter(new MappedWatch(QCoreApplication::instance()));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(watchForTheMainWindow)
