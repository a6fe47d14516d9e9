/*
 * Shows an error in a message box or on standard error, in the texts of the newest living
 * MessageLanguage. Each one swaps its texts into a shared pointer and puts the previous one back
 * when destroyed, so they must end in reverse order.
 */
#include "app/common/ErrorDisplay.h"

#include "app/common/QtText.h"
#include "core/i18n/TextError.h"
#include "core/i18n/UiTexts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <iostream>

namespace ktr::app {
namespace {

const UiTexts* messageTexts = nullptr;

// A TextError uses the current texts only when some are set; any other error, or no texts at all,
// gives what().
QString messageOf(const std::exception& error) {
    if (const auto* composed = dynamic_cast<const TextError*>(&error); composed && messageTexts)
        return toQString(composed->message(*messageTexts));
    return QString::fromStdString(error.what());
}

} // namespace

MessageLanguage::MessageLanguage(const UiTexts& texts)
    : previous_(std::exchange(messageTexts, &texts)) {}

MessageLanguage::~MessageLanguage() {
    messageTexts = previous_;
}

void showError(QWidget* parent, const std::exception& error) {
    QMessageBox box(QMessageBox::Critical, QApplication::applicationName(), messageOf(error),
                    QMessageBox::Ok, parent);
    if (messageTexts)
        box.button(QMessageBox::Ok)->setText(toQString(messageTexts->text(TextId::messageBoxOk)));
    box.exec();
}

void printError(const std::exception& error) {
    std::cerr << "ktr640: " << messageOf(error).toStdString() << std::endl;
}

} // namespace ktr::app
