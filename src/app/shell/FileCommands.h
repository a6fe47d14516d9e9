#pragma once

#include <memory>

class QString;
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

    // Replaces the desktop's file dialogs (tests answer them directly).
    void setDialogs(std::unique_ptr<FileDialogs> dialogs);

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
    std::unique_ptr<FileDialogs> dialogs_;
};

} // namespace ktr::app
