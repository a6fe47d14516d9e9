#pragma once

#include <QString>

namespace ktr::app {

// The user manual next to the executable: "KTR640.html", or "KTR640_en.html" while the
// interface is English. Empty when the file is missing.
QString manualPath(const QString& appDir, int language);

// Help: opens the manual with the desktop's handler. A missing manual is ignored.
// Returns whether a manual was handed to the desktop.
bool openManual(const QString& appDir, int language);

} // namespace ktr::app
