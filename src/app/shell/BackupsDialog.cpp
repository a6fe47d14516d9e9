/*
 * Builds the dialog that lists the automatic backups and reports the user's choice back to the
 * window. fill turns each file the folder lists into a tree row and stores the file's path in item
 * data on column 0. A "radio before write" backup also gets a flag, its date and its time there.
 * The current item decides which buttons are enabled. Open and itemActivated store the row's path
 * and accept the dialog. Write back first asks, then sets writeBack_ before taking the same path.
 * Show folder passes the folder to a replaceable opener and shows a note when that fails.
 */
#include "app/shell/BackupsDialog.h"

#include "app/common/QtText.h"
#include "app/common/TabChain.h"
#include "app/shell/ProceedQuestion.h"
#include "core/files/Backups.h"
#include "core/i18n/UiTexts.h"
#include "core/util/TextFormat.h"

#include <QDesktopServices>
#include <QDir>
#include <QFont>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace ktr::app {
namespace {

// All four roles are set on column 0 only. kRadioRole alone enables Write back, and
// writeBackChosen checks it again. kDateRole and kTimeRole fill the two blanks of the write-back
// question.
constexpr int kPathRole = Qt::UserRole;
constexpr int kRadioRole = Qt::UserRole + 1; // a "radio before write" backup
constexpr int kDateRole = Qt::UserRole + 2;
constexpr int kTimeRole = Qt::UserRole + 3;

// The return after the switch gives the read text for any value outside the four enumerators, so
// every path returns a text.
TextId kindText(BackupKind kind) {
    switch (kind) {
    case BackupKind::Read:
        return TextId::backupKindRead;
    case BackupKind::Write:
        return TextId::backupKindWrite;
    case BackupKind::Exit:
        return TextId::backupKindExit;
    case BackupKind::RadioBeforeWrite:
        return TextId::backupKindRadio;
    }
    return TextId::backupKindRead;
}

// Qt's parent chain makes parent own the button. The object name is fixed and does not depend on
// the language of the caption.
QPushButton* makeButton(const UiTexts& texts, TextId caption, const char* objectName,
                        QWidget* parent) {
    auto* button = new QPushButton(toQString(texts.text(caption)), parent);
    button->setObjectName(QLatin1String(objectName));
    return button;
}

} // namespace

// The initializers run in the order the members are declared, which is the order listed here.
// folder_ keeps the path as fromNativePath gives it. The default opener first creates the folder,
// with any missing parents, then returns whether the desktop accepted the folder's URL.
BackupsDialog::BackupsDialog(const BackupFolder& folder, const UiTexts& texts, QWidget* parent)
    : QDialog(parent), list_(new QTreeWidget(this)),
      openButton_(makeButton(texts, TextId::backupOpenButton, "backupOpenButton", this)),
      showFolderButton_(
          makeButton(texts, TextId::backupShowFolderButton, "backupShowFolderButton", this)),
      writeBackButton_(makeButton(texts, TextId::restoreButton, "backupWriteBackButton", this)),
      folderPath_(new QLabel(this)), folderNote_(new QLabel(this)),
      folder_(fromNativePath(folder.path())),
      notShownText_(toQString(texts.text(TextId::backupFolderNotShown))),
      openFolder_([](const QString& path) {
          QDir().mkpath(path);
          return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
      }) {
    setObjectName(QStringLiteral("BackupsDialog"));
    setWindowTitle(toQString(texts.text(TextId::backupsTitle)));
    list_->setObjectName(QStringLiteral("backupList"));
    list_->setRootIsDecorated(false);
    list_->setUniformRowHeights(true);
    list_->setHeaderLabels({toQString(texts.text(TextId::backupDateColumn)),
                            toQString(texts.text(TextId::backupKindColumn)),
                            toQString(texts.text(TextId::backupChannelsColumn)),
                            toQString(texts.text(TextId::backupAliasesColumn))});
    // fill runs before the header's resize modes are set, and it makes the first row current when
    // the list has any rows.
    fill(folder, texts);
    list_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    list_->header()->setStretchLastSection(true);

    auto* closeButton = makeButton(texts, TextId::backupCloseButton, "backupCloseButton", this);
    openButton_->setDefault(true);
    // Open needs any current row, and Write back needs a row with kRadioRole set. With an empty
    // list, both buttons stay disabled.
    const auto follow = [this](const QTreeWidgetItem* item) {
        openButton_->setEnabled(item != nullptr);
        writeBackButton_->setEnabled(item && item->data(0, kRadioRole).toBool());
    };
    // Called once by hand because the first row was made current before this connection existed,
    // so no currentItemChanged will report it.
    follow(list_->currentItem());
    connect(list_, &QTreeWidget::currentItemChanged, this, follow);
    // texts is captured by reference and read on each click, so it must outlive the dialog.
    connect(writeBackButton_, &QPushButton::clicked, this,
            [this, &texts] { writeBackChosen(texts); });
    connect(list_, &QTreeWidget::itemActivated, this, &BackupsDialog::openChosen);
    connect(openButton_, &QPushButton::clicked, this, &BackupsDialog::openChosen);
    connect(showFolderButton_, &QPushButton::clicked, this, &BackupsDialog::showFolder);
    // Close rejects the dialog, so chosen_ stays empty and writeBack_ stays false.
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(showFolderButton_);
    buttons->addStretch();
    buttons->addWidget(writeBackButton_);
    buttons->addWidget(openButton_);
    buttons->addWidget(closeButton);
    // The path as text: it can be selected and copied where no file manager helps.
    auto* folderLabel = new QLabel(toQString(texts.text(TextId::backupFolderLabel)), this);
    folderLabel->setObjectName(QStringLiteral("backupFolderLabel"));
    folderPath_->setObjectName(QStringLiteral("backupFolderPath"));
    // Only the label shows native separators; folder_ itself is passed to the opener unchanged.
    folderPath_->setText(QDir::toNativeSeparators(folder_));
    folderPath_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    folderPath_->setTextFormat(Qt::PlainText);
    folderPath_->setWordWrap(true);
    folderNote_->setObjectName(QStringLiteral("backupFolderNote"));
    folderNote_->setWordWrap(true);
    // Stays hidden until showFolder finds that the opener failed.
    folderNote_->setVisible(false);
    auto* folderLine = new QHBoxLayout;
    folderLine->addWidget(folderLabel);
    folderLine->addWidget(folderPath_, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_);
    layout->addLayout(folderLine);
    layout->addWidget(folderNote_);
    layout->addLayout(buttons);
    // The tab order follows the layout, from the list down to the buttons.
    setTabChain(
        {list_, folderPath_, showFolderButton_, writeBackButton_, openButton_, closeButton});
    resize(620, 420);
}

// Adds one row per file, in the order folder.list() returns them. summariseBackup opens each file.
// When a file cannot be read, the channels column shows the unreadable text instead of a count.
// The first aliases are joined with ", ", so {"A", "B"} becomes "A, B". The channels column
// (column 2) is right-aligned. Rows of a radio-before-write backup get the flag, the date and
// time, and a bold kind column.
void BackupsDialog::fill(const BackupFolder& folder, const UiTexts& texts) {
    for (const BackupFile& file : folder.list()) {
        const BackupSummary summary = summariseBackup(file.path);
        QStringList aliases;
        for (const std::string& alias : summary.firstAliases)
            aliases << toQString(alias);
        auto* item = new QTreeWidgetItem(
            list_,
            {toQString(file.date + ' ' + file.time), toQString(texts.text(kindText(file.kind))),
             summary.readable ? QString::number(summary.programmedChannels)
                              : toQString(texts.text(TextId::backupUnreadable)),
             aliases.join(QStringLiteral(", "))});
        item->setData(0, kPathRole, fromNativePath(file.path));
        item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
        if (file.kind == BackupKind::RadioBeforeWrite) {
            item->setData(0, kRadioRole, true);
            item->setData(0, kDateRole, toQString(file.date));
            item->setData(0, kTimeRole, toQString(file.time));
            QFont bold = item->font(1);
            bold.setBold(true);
            item->setFont(1, bold);
        }
    }
    // Leaves the list with no current item only when the folder listed no files.
    if (list_->topLevelItemCount() > 0)
        list_->setCurrentItem(list_->topLevelItem(0));
}

// Returns without asking when no row is current or the current row lacks the radio flag. The
// question's two blanks get the stored date and time, in that order. If the user declines,
// writeBack_ stays false and the dialog stays open.
void BackupsDialog::writeBackChosen(const UiTexts& texts) {
    const QTreeWidgetItem* item = list_->currentItem();
    if (!item || !item->data(0, kRadioRole).toBool())
        return;
    if (!askToProceed(this,
                      {QMessageBox::Question, toQString(texts.text(TextId::restoreCaption)),
                       toQString(formatText(texts.text(TextId::restoreQuestion),
                                            {item->data(0, kDateRole).toString().toStdString(),
                                             item->data(0, kTimeRole).toString().toStdString()})),
                       toQString(texts.text(TextId::restoreCaption)),
                       toQString(texts.text(TextId::cancelButton)), "writeBackQuestion",
                       "writeBackButton", "cancelWriteBackButton"}))
        return;
    // Set before openChosen so that accept() already finds it true; openChosen reads the current
    // row again for its path.
    writeBack_ = true;
    openChosen();
}

// A success clears the note and hides it, and a failure shows notShownText_. Each click replaces
// the result of the one before.
void BackupsDialog::showFolder() {
    const bool shown = openFolder_(folder_);
    folderNote_->setText(shown ? QString() : notShownText_);
    folderNote_->setVisible(!shown);
}

// Without a current row nothing happens and the dialog stays open. Otherwise the row's stored path
// becomes chosenFile() and the dialog is accepted.
void BackupsDialog::openChosen() {
    const QTreeWidgetItem* item = list_->currentItem();
    if (!item)
        return;
    chosen_ = item->data(0, kPathRole).toString();
    accept();
}

} // namespace ktr::app
