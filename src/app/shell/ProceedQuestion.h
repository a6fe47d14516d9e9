#pragma once

#include <QMessageBox>
#include <QString>

namespace ktr::app {

// A question whose answer is to go on or not: a button that goes on, and Cancel, which is the
// default and Escape. The names are the box's and its buttons' objectNames.
struct ProceedQuestion {
    QMessageBox::Icon icon;
    QString caption;
    QString text;
    QString proceedText;
    QString cancelText;
    const char* boxName;
    const char* proceedName;
    const char* cancelName;
};

// Asks over parent; true when the user chose to go on.
bool askToProceed(QWidget* parent, const ProceedQuestion& question);

} // namespace ktr::app
