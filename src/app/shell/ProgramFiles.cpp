/*
 * Works out where the configuration, the language packs, the manuals and the backups live, either
 * all in one given folder or laid out from the running program's directory. A language pack is
 * loaded by searching the data folders in order. describe gathers those locations into text, one
 * per line. It probes every start-up pack and manual, so a missing or unreadable one shows up as
 * such.
 */
#include "app/shell/ProgramFiles.h"

#include "app/common/QtText.h"
#include "app/shell/HelpManual.h"
#include "app/shell/ShellOptions.h"
#include "core/files/ProgramFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <stdexcept>

namespace ktr::app {

ProgramFiles ProgramFiles::inFolder(const QString& folder) {
    const QDir dir(folder);
    // The folder itself is the only data folder, so packs and manuals are looked up there alone.
    return {dir.filePath(QString::fromLatin1(kConfigFileName)),
            {folder},
            dir.filePath(QStringLiteral("backups"))};
}

ProgramFiles ProgramFiles::ofRunningProgram() {
    const std::filesystem::path program = nativePath(QCoreApplication::applicationDirPath());
    ProgramFiles files{
        fromNativePath(configFilePath(program)), {}, fromNativePath(userBackupFolder())};
    // The folders keep the order ktr::dataFolders returns them in, and that order is the search
    // order of loadPack.
    for (const auto& folder : ktr::dataFolders(program))
        files.dataFolders << fromNativePath(folder);
    return files;
}

std::optional<LanguagePack> ProgramFiles::loadPack(const QString& name, QString* foundIn) const {
    for (const QString& folder : dataFolders) {
        if (auto pack =
                LanguagePack::load(nativePath(folder), QFile::encodeName(name).toStdString())) {
            if (foundIn)
                *foundIn = folder;
            return pack;
        }
    }
    return std::nullopt;
}

QString ProgramFiles::describe() const {
    const QString notFound = QStringLiteral("not found");
    QString lines = QStringLiteral("configuration: %1\n").arg(configFile);
    for (int language = 1; language <= 3; ++language) {
        const QString name = ShellOptions::startupPackName(language);
        QString folder;
        // A thrown error's text takes the place of the folder, so an unusable pack is reported
        // with its reason instead of as not found.
        try {
            loadPack(name, &folder);
        } catch (const std::exception& e) { // found, but not usable: say why
            folder = QString::fromStdString(e.what());
        }
        lines += QStringLiteral("language pack %1: %2\n")
                     .arg(name, folder.isEmpty() ? notFound : folder);
    }
    for (const auto& [language, label] : {std::pair{1, "manual"}, std::pair{2, "English manual"},
                                          std::pair{3, "Traditional Chinese manual"}}) {
        const QString manual = manualPath(dataFolders, language);
        lines += QStringLiteral("%1: %2\n")
                     .arg(QLatin1String(label), manual.isEmpty() ? notFound : manual);
    }
    return lines + QStringLiteral("backups: %1\n").arg(backupFolder);
}

} // namespace ktr::app
