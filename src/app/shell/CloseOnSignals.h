#pragma once

#include <QObject>

class QWidget;

namespace ktr::app {

// Closes the window as Exit does when the program gets SIGTERM, SIGINT or SIGHUP (the session
// ends, Ctrl+C in the terminal that started it), so myini.ini is still written. One at a time.
class CloseOnSignals : public QObject {
public:
    explicit CloseOnSignals(QWidget& window);
};

} // namespace ktr::app
