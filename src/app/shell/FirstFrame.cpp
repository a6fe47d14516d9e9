#include "app/shell/FirstFrame.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace ktr::app {
namespace {

// Watches the native window for its first exposure, then hands the work to the event loop.
class FirstExposure : public QObject {
public:
    FirstExposure(QWidget& owner, std::function<void()> work)
        : QObject(&owner), work_(std::move(work)) {}

    void start(QWindow* window) {
        if (window && !window->isExposed())
            window->installEventFilter(this);
        else
            post(); // nothing to wait for
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose) {
            if (auto* window = qobject_cast<QWindow*>(watched); window && window->isExposed()) {
                window->removeEventFilter(this);
                post(); // the expose itself draws the frame before the posted work runs
            }
        }
        return false;
    }

private:
    void post() {
        QMetaObject::invokeMethod(
            this,
            [this] {
                const auto work = std::move(work_);
                deleteLater();
                work();
            },
            Qt::QueuedConnection);
    }

    std::function<void()> work_;
};

} // namespace

void afterFirstFrame(QWidget& window, std::function<void()> work) {
    (new FirstExposure(window, std::move(work)))->start(window.windowHandle());
}

} // namespace ktr::app
