#pragma once

#include <QString>

class QWidget;

namespace ktr::app {

// A conversion error or a file error stops the command at its edge and is shown like this.
void showErrorMessage(QWidget* parent, const QString& message);

} // namespace ktr::app
