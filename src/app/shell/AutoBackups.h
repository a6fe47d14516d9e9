#pragma once

#include "core/files/Backups.h"
#include "core/model/CodeplugState.h"

#include <QString>
#include <chrono>
#include <functional>
#include <optional>
#include <string>

class QStatusBar;

namespace ktr {
class EditHistory;
struct Codeplug;
} // namespace ktr

namespace ktr::app {

// The window's automatic backups: what a radio held after every successful read, what is about
// to be sent before every write, and unsaved work at exit. A backup that cannot be written
// stops nothing: the status bar says so (at exit, the standard error output, as the window is
// going).
class AutoBackups {
public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    AutoBackups(const Codeplug& codeplug, EditHistory& history, BackupFolder folder,
                QStatusBar& statusBar);

    void afterRead();
    void beforeWrite();
    // What the radio held, read before a write in the write's own connection: saved as a
    // "radio before write" backup, told on the status bar with its file. Why it could not be
    // saved otherwise (the write then does not begin).
    std::optional<std::string> keepRadio(const Codeplug& radio);
    // Only when the codeplug differs from what was last saved, opened, read or backed up.
    void atExit();

    const BackupFolder& folder() const { return folder_; }
    // Tests give the time.
    void setClock(Clock clock) { clock_ = std::move(clock); }

private:
    // The reason, when the backup could not be written.
    std::optional<QString> save(BackupKind kind);
    void reportOnStatusBar(BackupKind kind);

    const Codeplug& codeplug_;
    EditHistory& history_;
    const BackupFolder folder_;
    QStatusBar& statusBar_;
    Clock clock_;
    // What the last backup holds. The history's saved mark stays the user's (saved, opened,
    // read): a backup is no reason to call the work saved.
    std::optional<CodeplugState> backedUp_;
};

} // namespace ktr::app
