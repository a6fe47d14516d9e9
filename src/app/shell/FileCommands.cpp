/*
 * Carries out New, Open and Save on the shared codeplug and its edit history, and keeps the
 * current file name and the folder the last file dialog was answered in. Each command first
 * completes the row being edited (prepare), then settles unsaved work, then asks through dialogs_,
 * whose start folder comes from located and whose answer's folder remember keeps. A read or write
 * runs inside runShowingError together with the markSaved and setCurrentFile that follow it, so
 * those steps go with the read or write.
 */
#include "app/shell/FileCommands.h"

#include "app/common/ErrorDisplay.h"
#include "app/common/QtText.h"
#include "app/editor/ChannelEditPage.h"
#include "app/settings/DtmfPage.h"
#include "app/shell/Confirmations.h"
#include "app/shell/FileDialogs.h"
#include "app/shell/MainPages.h"
#include "app/shell/UnsavedWork.h"
#include "app/shell/WindowCaption.h"
#include "core/files/ChannelFile.h"
#include "core/model/Codeplug.h"
#include "core/model/EditHistory.h"

#include <QFileInfo>
#include <QWidget>

namespace ktr::app {

FileCommands::FileCommands(QWidget& window, Codeplug& codeplug, EditHistory& history,
                           const MainPages& pages, Confirmations& confirmations,
                           WindowCaption& caption)
    : window_(window), codeplug_(codeplug), history_(history), pages_(pages),
      confirmations_(confirmations), caption_(caption),
      dialogs_(std::make_shared<QtFileDialogs>()) {}

FileCommands::~FileCommands() = default;

void FileCommands::setDialogs(std::shared_ptr<FileDialogs> dialogs) {
    // A null argument falls back to fresh desktop dialogs, which keeps dialogs_ non-null, so the
    // ask methods call it without a check.
    dialogs_ = dialogs ? std::move(dialogs) : std::make_shared<QtFileDialogs>();
}

void FileCommands::newFile() {
    // The tone list and call-list editor are hidden before the question, so they stay hidden even
    // when the user then cancels.
    pages_.channelEdit->hideToneList();
    pages_.hideCallListEditor();
    if (!settleUnsavedWork())
        return;
    confirmations_.ask(PendingAction::New);
    // Only when the pending action no longer reads New are the history marked saved and the file
    // name cleared, so the caption shows no file.
    if (confirmations_.pendingAction() != PendingAction::New) { // done, not cancelled
        history_.markSaved();                                   // a new codeplug is nothing to lose
        setCurrentFile({});
    }
}

bool FileCommands::prepare() {
    return pages_.finishChannelEditing(ChannelGridOverlays::Closing::FrequencyEditor);
}

void FileCommands::open() {
    // Short-circuit order: a row that cannot be completed stops before the unsaved-work question;
    // a cancelled dialog gives an empty name, which readFile skips.
    if (prepare() && settleUnsavedWork())
        readFile(askOpenFileName(FileDialogs::openChannelFile()));
}

void FileCommands::openFile(const QString& path) {
    if (prepare() && settleUnsavedWork())
        readFile(path);
}

void FileCommands::readFile(const QString& path) {
    if (!path.isEmpty()) {
        // The hold spans the read and the page reload, and ends when oneStep leaves scope.
        const EditHistory::Hold oneStep(history_);
        runShowingError(&window_, [this, &path] {
            // The file is checked whole before anything is applied: a bad file changes nothing.
            channelfile::open(nativePath(path), codeplug_);
            // Marked saved and the file set before recompute, so the caption is computed from the
            // freshly read, unmodified state.
            history_.markSaved();
            setCurrentFile(path);
            caption_.recompute();
            pages_.loadAll();
        });
    }
    // Runs whether the path was empty, the read succeeded or it failed.
    pages_.channelEdit->hideFrequencyEditor();
}

bool FileCommands::save() {
    if (!prepare())
        return false;
    // A typed "radio" becomes "radio.vkx"; a cancel stays empty and returns false below.
    const QString path = withChannelFileSuffix(askSaveFileName(FileDialogs::saveChannelFile()));
    if (path.isEmpty())
        return false;
    // The result of runShowingError is what the header's "true when written" rests on.
    return runShowingError(&window_, [this, &path] {
        channelfile::save(nativePath(path), codeplug_);
        history_.markSaved();
        setCurrentFile(path);
    });
}

bool FileCommands::settleUnsavedWork() {
    if (history_.matchesSaved())
        return true;
    switch (askAboutUnsavedWork(&window_, codeplug_.texts)) {
    case UnsavedAnswer::Save:
        // Save goes through the save dialog, so cancelling that dialog or a failed write also
        // stops the command that asked.
        return save();
    case UnsavedAnswer::Discard:
        return true;
    case UnsavedAnswer::Cancel:
        break;
    }
    return false;
}

void FileCommands::setCurrentFile(const QString& path) {
    // The stored name and the caption's file are always set together here.
    currentFile_ = path;
    caption_.setFile(path);
}

// Example: currentFile_ "/a/b/x.vkx" gives folder "/a/b"; with no current file, lastFolder_ is
// used only while it still is a directory; otherwise the kind's own folder stays.
FileKind FileCommands::located(const FileKind& kind) const {
    FileKind located = kind;
    if (!currentFile_.isEmpty())
        located.folder = QFileInfo(currentFile_).absolutePath();
    else if (!lastFolder_.isEmpty() && QFileInfo(lastFolder_).isDir())
        located.folder = lastFolder_;
    return located;
}

void FileCommands::remember(const QString& chosen) {
    // A cancelled dialog returns empty and leaves the last folder as it was.
    if (!chosen.isEmpty())
        lastFolder_ = QFileInfo(chosen).absolutePath();
}

QString FileCommands::askOpenFileName(const FileKind& kind) {
    // The dialog starts in the located folder, and the folder of the answer is remembered.
    QString chosen = dialogs_->openFileName(&window_, located(kind));
    remember(chosen);
    return chosen;
}

QString FileCommands::askSaveFileName(const FileKind& kind) {
    QString chosen = dialogs_->saveFileName(&window_, located(kind));
    remember(chosen);
    return chosen;
}

} // namespace ktr::app
