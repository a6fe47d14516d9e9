#pragma once

#include <QString>
#include <memory>

class QWidget;

namespace ktr {
class EditHistory;
struct Codeplug;
} // namespace ktr

namespace ktr::app {

class Confirmations;
class FileDialogs;
class WindowCaption;
struct FileKind;
struct MainPages;

// New, Open and Save of the File menu and the first three tool-bar buttons, the question about
// unsaved work, and the folder every file dialog starts in.
class FileCommands {
public:
    FileCommands(QWidget& window, Codeplug& codeplug, EditHistory& history, const MainPages& pages,
                 Confirmations& confirmations, WindowCaption& caption);
    ~FileCommands();

    void newFile();
    void open();
    // Open without the dialog: the file named on the command line, a backup.
    void openFile(const QString& path);
    // True when the file was written.
    bool save();

    // When the codeplug differs from what was last saved, opened or read: Save (through the
    // save dialog), Don't Save or Cancel. True when the command that asks may go on.
    bool settleUnsavedWork();

    // Replaces the desktop's file dialogs (tests answer them directly); null: the desktop's.
    void setDialogs(std::shared_ptr<FileDialogs> dialogs);
    // Every file command asks through these: the dialog starts in the current file's folder,
    // else in the last folder a dialog was answered in, which they remember.
    QString askOpenFileName(const FileKind& kind);
    QString askSaveFileName(const FileKind& kind);

    // The folder a file dialog was last answered in (kept in myini.ini); empty for none.
    const QString& lastFolder() const { return lastFolder_; }
    void setLastFolder(const QString& folder) { lastFolder_ = folder; }

    // The file the codeplug was last opened from or saved to; empty after New, and after the
    // codeplug was read from the radio (forgetCurrentFile).
    const QString& currentFile() const { return currentFile_; }
    void forgetCurrentFile() { setCurrentFile({}); }

private:
    // Page 0 shown, a row being edited completed, the frequency editor closed. False when the
    // row could not be completed (the error has been shown).
    bool prepare();
    // Reads the file (nothing when path is empty) and closes the frequency editor.
    void readFile(const QString& path);
    void setCurrentFile(const QString& path);
    // Where a dialog of this kind starts.
    FileKind located(const FileKind& kind) const;
    void remember(const QString& chosen);

    QWidget& window_;
    Codeplug& codeplug_;
    EditHistory& history_;
    const MainPages& pages_;
    Confirmations& confirmations_;
    WindowCaption& caption_;
    std::shared_ptr<FileDialogs> dialogs_;
    QString currentFile_;
    QString lastFolder_;
};

} // namespace ktr::app
