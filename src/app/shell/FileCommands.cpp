#include "shell/FileCommands.h"

#include "files/ChannelFile.h"
#include "model/Codeplug.h"
#include "shell/Confirmations.h"
#include "shell/FileDialogs.h"
#include "shell/MainPages.h"
#include "shell/MessageBoxes.h"
#include "shell/WindowCaption.h"
#include "util/ConversionError.h"

#include <QFile>
#include <QTabWidget>
#include <QWidget>
#include <filesystem>
#include <stdexcept>

namespace ktr::app {
namespace {

std::filesystem::path nativePath(const QString& path) {
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

} // namespace

FileCommands::FileCommands(QWidget& window, Codeplug& codeplug, const MainPages& pages,
                           QTabWidget& tabs, Confirmations& confirmations, WindowCaption& caption)
    : window_(window), codeplug_(codeplug), pages_(pages), tabs_(tabs),
      confirmations_(confirmations), caption_(caption),
      dialogs_(std::make_unique<QtFileDialogs>()) {}

FileCommands::~FileCommands() = default;

void FileCommands::setDialogs(std::unique_ptr<FileDialogs> dialogs) {
    dialogs_ = dialogs ? std::move(dialogs) : std::make_unique<QtFileDialogs>();
}

void FileCommands::newFile() {
    pages_.channelEdit->hideToneList();
    pages_.dtmf->hideCallListEditor();
    confirmations_.ask(PendingAction::New);
}

bool FileCommands::prepare() {
    tabs_.setCurrentIndex(kChannelEditPage);
    try {
        pages_.channelEdit->completeRowIfEditing();
    } catch (const ConversionError& e) {
        showErrorMessage(&window_, QString::fromStdString(e.what()));
        return false;
    }
    pages_.channelEdit->hideFrequencyEditor();
    return true;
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
        try {
            // The file is checked whole before anything is applied: a bad file changes nothing.
            if (channelfile::open(nativePath(path), codeplug_) == channelfile::OpenResult::Opened) {
                caption_.recompute();
                pages_.loadAll();
            }
        } catch (const std::exception& e) {
            showErrorMessage(&window_, QString::fromStdString(e.what()));
        }
    }
    pages_.channelEdit->hideFrequencyEditor();
}

void FileCommands::save() {
    if (!prepare())
        return;
    const QString path = withChannelFileSuffix(dialogs_->saveFileName(&window_));
    if (path.isEmpty())
        return;
    try {
        channelfile::save(nativePath(path), codeplug_);
    } catch (const std::exception& e) {
        showErrorMessage(&window_, QString::fromStdString(e.what()));
    }
}

} // namespace ktr::app
