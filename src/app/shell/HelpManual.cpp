/*
 * Finds the manual file for a language index by trying, folder by folder in the given order, the
 * language's own name before the common "KTR640.html".
 */
#include "app/shell/HelpManual.h"

#include <QDir>
#include <QFileInfo>

namespace ktr::app {
namespace {

constexpr int kEnglish = 2;
constexpr int kTraditionalChinese = 3;

} // namespace

QString manualPath(const QStringList& folders, int language) {
    QStringList candidates;
    if (language == kEnglish)
        candidates << QStringLiteral("KTR640_en.html");
    else if (language == kTraditionalChinese)
        candidates << QStringLiteral("KTR640_tw.html");
    candidates << QStringLiteral("KTR640.html");
    // Folders come first: a folder with only the common manual wins over a later folder that has
    // the language manual; languages other than 2 and 3 try only the common name.
    for (const QString& folder : folders) {
        const QDir dir(folder);
        for (const QString& name : candidates) {
            const QFileInfo file(dir.filePath(name));
            if (file.isFile())
                return file.absoluteFilePath();
        }
    }
    return {};
}

} // namespace ktr::app
