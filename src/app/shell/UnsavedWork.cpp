/*
 * Runs a modal Save, Discard or Cancel question with captions in the interface language and maps
 * the button clicked to an UnsavedAnswer.
 */
#include "app/shell/UnsavedWork.h"

#include "app/common/QtText.h"
#include "core/i18n/UiTexts.h"

#include <QMessageBox>
#include <QPushButton>

namespace ktr::app {

UnsavedAnswer askAboutUnsavedWork(QWidget* parent, const UiTexts& texts) {
    QMessageBox box(QMessageBox::Question, toQString(texts.text(TextId::unsavedCaption)),
                    toQString(texts.text(TextId::unsavedQuestion)), QMessageBox::NoButton, parent);
    box.setObjectName(QStringLiteral("unsavedQuestion"));
    // Each button gets a role and an object name, so it can be found by name.
    const auto add = [&box, &texts](TextId caption, QMessageBox::ButtonRole role,
                                    const char* objectName) {
        QPushButton* button = box.addButton(toQString(texts.text(caption)), role);
        button->setObjectName(QLatin1String(objectName));
        return button;
    };
    QPushButton* save =
        add(TextId::unsavedSaveButton, QMessageBox::AcceptRole, "saveChangesButton");
    QPushButton* discard =
        add(TextId::unsavedDiscardButton, QMessageBox::DestructiveRole, "discardChangesButton");
    QPushButton* cancel = add(TextId::cancelButton, QMessageBox::RejectRole, "cancelCommandButton");
    // Enter saves and Escape cancels.
    box.setDefaultButton(save);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == save)
        return UnsavedAnswer::Save;
    if (box.clickedButton() == discard)
        return UnsavedAnswer::Discard;
    // Anything other than Save or Discard, the Escape key included, counts as Cancel.
    return UnsavedAnswer::Cancel;
}

} // namespace ktr::app
