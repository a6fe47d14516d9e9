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
struct MainPages;

// New, Open and Save of the File menu and the first three tool-bar buttons.
class FileCommands {
public:
    FileCommands(QWidget& window, Codeplug& codeplug, EditHistory& history, const MainPages& pages,
                 Confirmations& confirmations, WindowCaption& caption);
    ~FileCommands();

    void newFile();
    void open();
    // Open without the dialog: the file named on the command line.
    void openFile(const QString& path);
    void save();

    // Replaces the desktop's file dialogs (tests answer them directly); null: the desktop's.
    void setDialogs(std::shared_ptr<FileDialogs> dialogs);
    // The dialogs every file command asks with.
    FileDialogs& dialogs() const { return *dialogs_; }

    // The file the codeplug was last opened from or saved to; empty after New, and after the
    // codeplug was read from the radio (forgetCurrentFile).
    const QString& currentFile() const { return currentFile_; }
    void forgetCurrentFile() { currentFile_.clear(); }

private:
    // Page 0 shown, a row being edited completed, the frequency editor closed. False when the
    // row could not be completed (the error has been shown).
    bool prepare();
    // Reads the file (nothing when path is empty) and closes the frequency editor.
    void readFile(const QString& path);

    QWidget& window_;
    Codeplug& codeplug_;
    EditHistory& history_;
    const MainPages& pages_;
    Confirmations& confirmations_;
    WindowCaption& caption_;
    std::shared_ptr<FileDialogs> dialogs_;
    QString currentFile_;
};

} // namespace ktr::app
