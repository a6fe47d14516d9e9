#pragma once

class QWidget;

namespace ktr {
class UiTexts;
}

namespace ktr::app {

enum class UnsavedAnswer { Save, Discard, Cancel };

// Asks what becomes of changes that are not saved before a command replaces the codeplug or the
// program ends: Save, Don't Save or Cancel, in the interface language. Closing the question
// any other way is Cancel.
UnsavedAnswer askAboutUnsavedWork(QWidget* parent, const UiTexts& texts);

} // namespace ktr::app
