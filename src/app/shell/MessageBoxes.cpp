/*
 * Shows an error in a critical message box captioned with the application's name.
 */
#include "shell/MessageBoxes.h"

#include <QApplication>
#include <QMessageBox>

namespace ktr::app {

void showErrorMessage(QWidget* parent, const QString& message) {
    QMessageBox::critical(parent, QApplication::applicationName(), message);
}

} // namespace ktr::app
