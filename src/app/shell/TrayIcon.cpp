/*
 * Hides the main window behind a tray icon and brings it back when the icon is clicked or
 * double-clicked. The icon shows only while the window is hidden. This object owns the icon and is
 * itself a child of the window.
 */
#include "app/shell/TrayIcon.h"

#include "app/shell/ProgramIcon.h"

#include <QApplication>
#include <QSystemTrayIcon>
#include <QWidget>

namespace ktr::app {

TrayIcon::TrayIcon(QWidget& window)
    : QObject(&window), window_(window), icon_(new QSystemTrayIcon(this)) {
    icon_->setObjectName(QStringLiteral("trayIcon"));
    icon_->setIcon(programIcon());
    icon_->setToolTip(QApplication::applicationName());
    connect(icon_, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                // Other activations, such as a context-menu request, leave the window hidden.
                if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick)
                    restoreWindow();
            });
}

bool TrayIcon::available() {
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void TrayIcon::minimiseToTray() {
    if (!available())
        return;
    icon_->show();
    window_.hide();
}

void TrayIcon::restoreWindow() {
    window_.showNormal();
    window_.raise();
    window_.activateWindow();
    icon_->hide();
}

bool TrayIcon::iconVisible() const {
    return icon_->isVisible();
}

} // namespace ktr::app
