#pragma once

#include <QObject>

namespace ktr::app {

class MainWindow;

// Closes the window as Exit does when the program gets SIGTERM, SIGINT or SIGHUP (the session
// ends, Ctrl+C in the terminal that started it), so myini.ini is still written; what cannot
// be written is reported on standard error. One at a time.
class CloseOnSignals : public QObject {
public:
    explicit CloseOnSignals(MainWindow& window);
};

} // namespace ktr::app
