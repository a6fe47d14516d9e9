/*
 * Writes backup copies of the codeplug to a BackupFolder after a read, before a write and at exit,
 * each stamped with the clock's time. save records the state it wrote, so atExit can skip a backup
 * that would only repeat that state or the last saved file. keepRadio saves a codeplug read from
 * the radio instead of the edited one and returns any failure text to its caller. The other paths
 * report failures themselves: on the status bar, or on standard error at exit.
 */
#include "app/shell/AutoBackups.h"

#include "app/common/QtText.h"
#include "core/model/Codeplug.h"
#include "core/model/EditHistory.h"
#include "core/util/TextFormat.h"

#include <QStatusBar>
#include <iostream>

namespace ktr::app {
namespace {

// Status bar messages stay for 15 seconds.
constexpr int kMessageMs = 15000;

} // namespace

AutoBackups::AutoBackups(const Codeplug& codeplug, EditHistory& history, BackupFolder folder,
                         QStatusBar& statusBar)
    : codeplug_(codeplug), history_(history), folder_(std::move(folder)), statusBar_(statusBar),
      clock_([] { return std::chrono::system_clock::now(); }) {}

void AutoBackups::afterRead() {
    reportOnStatusBar(BackupKind::Read);
}

void AutoBackups::beforeWrite() {
    reportOnStatusBar(BackupKind::Write);
}

std::optional<std::string> AutoBackups::keepRadio(const Codeplug& radio) {
    try {
        // The passed codeplug is saved, not the edited one; on success the message names the
        // file's path.
        const auto path = folder_.save(radio, BackupKind::RadioBeforeWrite, clock_());
        statusBar_.showMessage(
            toQString(formatText(codeplug_.texts.text(TextId::radioKeptIn), {path.string()})),
            kMessageMs);
        return std::nullopt;
    } catch (const std::exception& error) {
        // The raw error text is returned and nothing is shown; the caller decides how to report
        // it.
        return error.what();
    }
}

void AutoBackups::atExit() {
    // No backup if the edit history matches what was saved, or if this object's last backup has
    // the same state as the codeplug now.
    if (history_.matchesSaved() || (backedUp_ && *backedUp_ == CodeplugState::of(codeplug_)))
        return;
    if (const auto why = save(BackupKind::Exit))
        std::cerr << "ktr640: " << why->toStdString() << '\n';
}

std::optional<QString> AutoBackups::save(BackupKind kind) {
    try {
        folder_.save(codeplug_, kind, clock_());
        // Recorded only after the folder has written the file.
        backedUp_ = CodeplugState::of(codeplug_);
        return std::nullopt;
    } catch (const std::exception& error) {
        return toQString(
            formatText(codeplug_.texts.text(TextId::backupNotWritten), {error.what()}));
    }
}

void AutoBackups::reportOnStatusBar(BackupKind kind) {
    // Only failures are shown; a successful backup leaves the status bar as it is.
    if (const auto why = save(kind))
        statusBar_.showMessage(*why, kMessageMs);
}

} // namespace ktr::app
