#pragma once

#include <QObject>

class QSystemTrayIcon;
class QWidget;

namespace ktr::app {

// Minimise to the tray: the window hides behind a tray icon, which is hidden otherwise.
// Clicking the icon brings the window back.
class TrayIcon : public QObject {
    Q_OBJECT
public:
    explicit TrayIcon(QWidget& window);

    // Without a system tray the window would have no way back, so the command is not offered.
    static bool available();

    void minimiseToTray();
    void restoreWindow();
    bool iconVisible() const;

private:
    QWidget& window_;
    QSystemTrayIcon* icon_;
};

} // namespace ktr::app
