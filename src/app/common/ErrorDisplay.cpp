#include "common/ErrorDisplay.h"

#include <QApplication>
#include <QMessageBox>

namespace ktr::app {

void showError(QWidget* parent, const std::exception& error) {
    QMessageBox::critical(parent, QApplication::applicationName(),
                          QString::fromStdString(error.what()));
}

} // namespace ktr::app
