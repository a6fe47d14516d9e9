#include "shell/FileCommands.h"

#include "common/ErrorDisplay.h"
#include "common/QtText.h"
#include "editor/ChannelEditPage.h"
#include "files/ChannelFile.h"
#include "model/Codeplug.h"
#include "model/EditHistory.h"
#include "settings/DtmfPage.h"
#include "shell/Confirmations.h"
#include "shell/FileDialogs.h"
#include "shell/MainPages.h"
#include "shell/WindowCaption.h"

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
    dialogs_ = dialogs ? std::move(dialogs) : std::make_shared<QtFileDialogs>();
}

void FileCommands::newFile() {
    pages_.channelEdit->hideToneList();
    pages_.dtmf->hideCallListEditor();
    confirmations_.ask(PendingAction::New);
    if (confirmations_.pendingAction() != PendingAction::New) // done, not cancelled
        currentFile_.clear();
}

bool FileCommands::prepare() {
    return pages_.finishChannelEditing(ChannelGridOverlays::Closing::FrequencyEditor);
}

void FileCommands::open() {
    if (prepare())
        readFile(dialogs_->openFileName(&window_));
}

void FileCommands::openFile(const QString& path) {
    if (prepare())
        readFile(path);
}

void FileCommands::readFile(const QString& path) {
    if (!path.isEmpty()) {
        const EditHistory::Hold oneStep(history_);
        runShowingError(&window_, [this, &path] {
            // The file is checked whole before anything is applied: a bad file changes nothing.
            channelfile::open(nativePath(path), codeplug_);
            history_.markSaved();
            currentFile_ = path;
            caption_.recompute();
            pages_.loadAll();
        });
    }
    pages_.channelEdit->hideFrequencyEditor();
}

void FileCommands::save() {
    if (!prepare())
        return;
    const QString path = withChannelFileSuffix(dialogs_->saveFileName(&window_));
    if (path.isEmpty())
        return;
    runShowingError(&window_, [this, &path] {
        channelfile::save(nativePath(path), codeplug_);
        history_.markSaved();
        currentFile_ = path;
    });
}

} // namespace ktr::app
