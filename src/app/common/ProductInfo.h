#pragma once

#include <QString>

namespace ktr::app {

// The built-in texts that name the product; a language pack may replace them.
namespace product {

inline constexpr const char* kApplicationTitle = "KTR640";
// The product line of the status bars (main window and transfer dialog).
inline constexpr const char* kProductLine = "VELDAN Electronics   VELDAN 对讲机编程软件";
// The about box, top to bottom.
inline constexpr const char* kAboutTitle = "KTR640 对讲机编程软件";
inline constexpr const char* kMakerNotice = "本软件仅用于 KTR640 对讲机的编程。";
inline constexpr const char* kMakerName = "VELDAN Electronics";

// Status bar panels show the product line after five spaces.
inline QString statusLine(const QString& productLine) {
    return QStringLiteral("     ") + productLine;
}
inline QString statusLine() {
    return statusLine(QString::fromUtf8(kProductLine));
}

} // namespace product
} // namespace ktr::app
