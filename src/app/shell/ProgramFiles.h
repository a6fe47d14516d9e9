#pragma once

#include "core/i18n/LanguagePack.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace ktr::app {

// Where the main window reads and writes its files.
struct ProgramFiles {
    QString configFile;      // myini.ini
    QStringList dataFolders; // searched in order for the language packs and the manual
    QString backupFolder;    // the automatic backups

    // Everything in one folder (backups in its backups/): a scratch folder in tests.
    static ProgramFiles inFolder(const QString& folder);
    // The running program's, by the rule of files/ProgramFolders.h from its own folder.
    static ProgramFiles ofRunningProgram();

    // The pack `name` from the first data folder that has it (its folder into foundIn). Throws
    // std::runtime_error naming the file when the first one found cannot be read.
    std::optional<LanguagePack> loadPack(const QString& name, QString* foundIn = nullptr) const;
    // Where myini.ini, each language pack, the manual and the backups are, one per line, for
    // --version.
    QString describe() const;
};

} // namespace ktr::app
