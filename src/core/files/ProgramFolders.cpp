/*
 * Works out the program's data folders, the per-user folders by the XDG rule, and the path of the
 * configuration file. Per-user folders come from an absolute XDG variable, or else from the home
 * folder found through HOME or the password database. With neither, they are empty paths, which
 * configFilePath takes as having no user folder.
 */
#include "core/files/ProgramFolders.h"

#include <cstdlib>
#include <pwd.h>
#include <string_view>
#include <system_error>
#include <unistd.h>

namespace ktr {
namespace fs = std::filesystem;

namespace {

// Set by the build from the install rules' layout, so the two always agree.
constexpr std::string_view kDataFromProgram = KTR640_DATA_FROM_BIN;

constexpr std::string_view kUserFolderName = "ktr640";

fs::path homeFolder() {
    // An empty HOME counts as unset, so the password database is asked next.
    if (const char* home = std::getenv("HOME"); home && *home)
        return home;
    if (const passwd* user = ::getpwuid(::getuid()); user && user->pw_dir)
        return user->pw_dir;
    return {};
}

// $variable/ktr640, else ~/fallback/ktr640 (the XDG base directory rule). A relative value
// of the variable is invalid and ignored, as the rule says.
fs::path userFolder(const char* variable, std::string_view fallback) {
    // With XDG_CONFIG_HOME=/x this gives /x/ktr640; with it unset and home /home/u, it gives
    // /home/u/.config/ktr640.
    if (const char* xdg = std::getenv(variable); xdg && fs::path(xdg).is_absolute())
        return fs::path(xdg) / kUserFolderName;
    const fs::path home = homeFolder();
    return home.empty() ? fs::path() : home / fallback / kUserFolderName;
}

bool isWritableFolder(const fs::path& folder) {
    std::error_code ec;
    return fs::is_directory(folder, ec) && ::access(folder.c_str(), W_OK) == 0;
}

} // namespace

fs::path installedDataFolder(const fs::path& programFolder) {
    // lexically_normal folds any ".." steps of the relative part on the path text alone, without
    // touching the disk.
    return (programFolder / kDataFromProgram).lexically_normal();
}

std::vector<fs::path> dataFolders(const fs::path& programFolder) {
    return {programFolder, installedDataFolder(programFolder)};
}

fs::path userConfigFolder() {
    return userFolder("XDG_CONFIG_HOME", ".config");
}

fs::path userDataFolder() {
    return userFolder("XDG_DATA_HOME", ".local/share");
}

fs::path userBackupFolder() {
    const fs::path data = userDataFolder();
    return data.empty() ? fs::path() : data / "backups";
}

fs::path configFilePath(const fs::path& programFolder, const fs::path& userFolder) {
    const fs::path besideProgram = programFolder / kConfigFileName;
    std::error_code ec;
    // Errors from these checks go to ec and count as false. With no user folder, the program's
    // folder is used even when it is not writable.
    if (fs::exists(besideProgram, ec) || userFolder.empty())
        return besideProgram;
    if (fs::is_directory(installedDataFolder(programFolder), ec))
        return userFolder / kConfigFileName;
    return isWritableFolder(programFolder) ? besideProgram : userFolder / kConfigFileName;
}

fs::path configFilePath(const fs::path& programFolder) {
    return configFilePath(programFolder, userConfigFolder());
}

} // namespace ktr
