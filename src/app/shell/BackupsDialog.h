#pragma once

#include <QDialog>
#include <functional>

class QLabel;
class QPushButton;
class QTreeWidget;

namespace ktr {
class BackupFolder;
class UiTexts;
} // namespace ktr

namespace ktr::app {

// File > Backups...: the automatic backups, newest first, each with its date and time, kind,
// number of programmed channels and first aliases. Open (or a double click) closes the dialog
// accepted with the chosen file, which the window then opens as Open does. The folder's path is
// shown as text to select and copy; the folder itself can be shown in the desktop's file
// manager, and the dialog says so when none could open it.
class BackupsDialog : public QDialog {
    Q_OBJECT
public:
    // True when a file manager shows the folder.
    using FolderOpener = std::function<bool(const QString& folder)>;

    BackupsDialog(const BackupFolder& folder, const UiTexts& texts, QWidget* parent = nullptr);

    // The chosen backup once the dialog was accepted.
    QString chosenFile() const { return chosen_; }

    QTreeWidget* list() const { return list_; }
    QPushButton* openButton() const { return openButton_; }
    QPushButton* showFolderButton() const { return showFolderButton_; }
    QLabel* folderPath() const { return folderPath_; }
    // Empty and hidden until "Show folder" found no file manager.
    QLabel* folderNote() const { return folderNote_; }
    // Tests look instead of the desktop.
    void setFolderOpener(FolderOpener opener) { openFolder_ = std::move(opener); }

private:
    void fill(const BackupFolder& folder, const UiTexts& texts);
    void openChosen();
    void showFolder();

    QTreeWidget* list_;
    QPushButton* openButton_;
    QPushButton* showFolderButton_;
    QLabel* folderPath_;
    QLabel* folderNote_;
    QString folder_;
    QString notShownText_;
    QString chosen_;
    FolderOpener openFolder_;
};

} // namespace ktr::app
