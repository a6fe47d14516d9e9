/*
 * Runs a modal message box with a proceed button and a Cancel button, and reports whether proceed
 * was the button clicked.
 */
#include "app/shell/ProceedQuestion.h"

#include <QPushButton>

namespace ktr::app {

bool askToProceed(QWidget* parent, const ProceedQuestion& question) {
    QMessageBox box(question.icon, question.caption, question.text, QMessageBox::NoButton, parent);
    box.setObjectName(QLatin1String(question.boxName));
    QPushButton* proceed = box.addButton(question.proceedText, QMessageBox::AcceptRole);
    proceed->setObjectName(QLatin1String(question.proceedName));
    QPushButton* cancel = box.addButton(question.cancelText, QMessageBox::RejectRole);
    cancel->setObjectName(QLatin1String(question.cancelName));
    // Enter and Escape both land on Cancel, so a stray key never proceeds.
    box.setDefaultButton(cancel);
    box.setEscapeButton(cancel);
    box.exec();
    return box.clickedButton() == proceed;
}

} // namespace ktr::app
