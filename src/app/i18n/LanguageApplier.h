#pragma once

#include <QString>

namespace ktr::app {

class Tform1;

// Loads the language pack `name` from the program's directory and applies it to the main
// window, its pages and its dialogs. A missing pack changes nothing.
void applyLanguage(Tform1& form, const QString& name);

} // namespace ktr::app
