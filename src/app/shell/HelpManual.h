#pragma once

#include <QString>
#include <QStringList>

namespace ktr::app {

// The user manual in the first data folder that has one: "KTR640.html", or the manual of the
// interface language ("KTR640_en.html" for English, "KTR640_tw.html" for Traditional Chinese)
// where that folder has it. Empty when there is none.
QString manualPath(const QStringList& folders, int language);

} // namespace ktr::app
