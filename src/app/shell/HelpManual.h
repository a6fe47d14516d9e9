#pragma once

#include <QString>
#include <QStringList>

namespace ktr::app {

// The user manual in the first data folder that has one: "KTR640.html", or "KTR640_en.html"
// while the interface is English. Empty when there is none.
QString manualPath(const QStringList& folders, int language);

} // namespace ktr::app
