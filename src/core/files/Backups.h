#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace ktr {

struct Codeplug;

// Automatic backups: ordinary channel files in one folder, named by the local date and time
// they were made and their kind, "2026-05-01_14-03-22_read.vkx" (a second backup within the
// same second gets "-2", and so on, after the kind). What a radio held before a write also
// carries its first aliases, "2026-05-01_14-03-22_radio_CALL_RPT-2.vkx".
enum class BackupKind {
    Read,             // what a radio held, after a successful read
    Write,            // what is about to be sent, before a write
    Exit,             // unsaved work, when the program ends
    RadioBeforeWrite, // what a radio held, read in the write's connection before it wrote
};
std::string_view backupKindName(BackupKind kind); // "read", "write", "exit", "radio"

struct BackupFile {
    std::filesystem::path path;
    std::string date; // "2026-05-01"
    std::string time; // "14:03:22"
    BackupKind kind = BackupKind::Read;
    int sequence = 1;  // within the same second
    std::string label; // RadioBeforeWrite: the first aliases, as the name gives them
};

class BackupFolder {
public:
    static constexpr int kKept = 200;

    explicit BackupFolder(std::filesystem::path folder, int kept = kKept);

    const std::filesystem::path& path() const { return folder_; }

    // Saves the codeplug as a backup of the kind made at `when`, creating the folder, then
    // removes the oldest backups beyond the number kept. Returns the new file, whose name no
    // other backup had (two programs saving at once included). Throws std::runtime_error
    // naming the path when the folder or the file cannot be written.
    std::filesystem::path save(const Codeplug& codeplug, BackupKind kind,
                               std::chrono::system_clock::time_point when) const;

    // The backups in the folder, newest first. Files named otherwise are no backups: they
    // are neither listed nor ever removed. A missing folder has none.
    std::vector<BackupFile> list() const;

private:
    std::filesystem::path folder_;
    std::size_t kept_;
};

// What a backup holds, for choosing one.
struct BackupSummary {
    bool readable = false; // false: the file cannot be opened as a channel file
    int programmedChannels = 0;
    std::vector<std::string> firstAliases; // the first non-empty aliases, in channel order
};
BackupSummary summariseBackup(const std::filesystem::path& path, int aliases = 3);
// The first non-empty aliases of programmed channels, in channel order.
std::vector<std::string> firstAliases(const Codeplug& codeplug, int aliases = 3);

} // namespace ktr
