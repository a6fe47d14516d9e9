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
// manager, and the dialog says so when none could open it. A "radio before write" backup (its
// kind shown in bold) can be written back: once the user confirms the backup's date, the dialog
// closes accepted with writeBackChosen(), and the window opens it and starts a write.
class BackupsDialog : public QDialog {
    Q_OBJECT
public:
    // True when a file manager shows the folder.
    using FolderOpener = std::function<bool(const QString& folder)>;

    BackupsDialog(const BackupFolder& folder, const UiTexts& texts, QWidget* parent = nullptr);

    // The chosen backup once the dialog was accepted.
    QString chosenFile() const { return chosen_; }
    // The chosen backup is to be written back to the radio.
    bool writeBackChosen() const { return writeBack_; }

    QTreeWidget* list() const { return list_; }
    QPushButton* openButton() const { return openButton_; }
    QPushButton* showFolderButton() const { return showFolderButton_; }
    QPushButton* writeBackButton() const { return writeBackButton_; }
    QLabel* folderPath() const { return folderPath_; }
    // Empty and hidden until "Show folder" found no file manager.
    QLabel* folderNote() const { return folderNote_; }
    // Tests look instead of the desktop.
    void setFolderOpener(FolderOpener opener) { openFolder_ = std::move(opener); }

private:
    void fill(const BackupFolder& folder, const UiTexts& texts);
    void openChosen();
    void writeBackChosen(const UiTexts& texts);
    void showFolder();

    QTreeWidget* list_;
    QPushButton* openButton_;
    QPushButton* showFolderButton_;
    QPushButton* writeBackButton_;
    QLabel* folderPath_;
    QLabel* folderNote_;
    QString folder_;
    QString notShownText_;
    QString chosen_;
    bool writeBack_ = false;
    FolderOpener openFolder_;
};

} // namespace ktr::app
