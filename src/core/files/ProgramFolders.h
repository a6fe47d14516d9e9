#pragma once

#include <filesystem>
#include <vector>

namespace ktr {

// Where the programs find their files. A portable folder (the build folder, or a folder the
// user unpacked) keeps everything next to the executable. An installed program (bin/ beside
// share/ktr640/) finds its language packs and manual in its data folder and keeps myini.ini
// in the user's own configuration folder, since it cannot or should not write beside itself.

inline constexpr const char* kConfigFileName = "myini.ini";

// The installed data folder as seen from the executable's folder (bin/ -> share/ktr640/).
std::filesystem::path installedDataFolder(const std::filesystem::path& programFolder);

// The folders searched for language packs and the manual, in order: the program's own folder
// (a portable folder wins), then the installed data folder.
std::vector<std::filesystem::path> dataFolders(const std::filesystem::path& programFolder);

// The per-user configuration folder: $XDG_CONFIG_HOME/ktr640, else ~/.config/ktr640 (the XDG
// base directory rule). Empty when there is no home folder at all.
std::filesystem::path userConfigFolder();
// The per-user data folder, by the same rule: $XDG_DATA_HOME/ktr640, else
// ~/.local/share/ktr640. Empty when there is no home folder at all.
std::filesystem::path userDataFolder();
// Where the automatic backups are kept: backups/ in the per-user data folder.
std::filesystem::path userBackupFolder();

// Where myini.ini is read and written, decided in this order:
// 1. next to the program when a myini.ini is already there;
// 2. in userFolder when the program is installed (its data folder exists);
// 3. next to the program when that folder is writable (a portable folder);
// 4. in userFolder.
// The user folder itself is created only when the file is first written.
std::filesystem::path configFilePath(const std::filesystem::path& programFolder,
                                     const std::filesystem::path& userFolder);
// The same with userConfigFolder(); ktr640 and ktr640-cli both look it up so.
std::filesystem::path configFilePath(const std::filesystem::path& programFolder);

} // namespace ktr
