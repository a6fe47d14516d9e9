#pragma once

#include <QObject>

class QSocketNotifier;

namespace ktr {

// SIGTERM, SIGINT and SIGHUP (kill, Ctrl+C, the terminal closing) as an event of the event
// loop: the handler only writes to a pipe, and `received` is emitted from the loop, so a
// transfer's wait sees it like any other event. One at a time; the signals get their default
// action back when it goes.
class SignalEvents : public QObject {
    Q_OBJECT
public:
    explicit SignalEvents(QObject* parent = nullptr);
    ~SignalEvents() override;

    // A signal has arrived since this was made.
    bool anyReceived() const { return received_; }

signals:
    void received();

private:
    QSocketNotifier* notifier_ = nullptr;
    bool received_ = false;
};

} // namespace ktr
