/*
 * A non-modal dialog with a text browser over a hidden find bar. The constructor wires Ctrl+F to
 * startFind and typing to findNext, and filters the line edit's keys so Enter, Shift+Enter and
 * Escape reach eventFilter. findNext searches from the browser's cursor and goes round the page
 * once; the status label gets its words from texts_ each time it is set.
 */
#include "app/shell/HelpWindow.h"

#include "app/common/QtText.h"
#include "core/i18n/UiTexts.h"
#include "core/util/TextFormat.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>
#include <QTextBrowser>
#include <QTextCursor>
#include <QUrl>
#include <QVBoxLayout>

namespace ktr::app {

HelpWindow::HelpWindow(const UiTexts& texts, QWidget* parent) : QDialog(parent), texts_(texts) {
    setObjectName(QStringLiteral("HelpWindow"));
    setModal(false);
    // Adds the maximize button and drops the context-help button of a dialog's title bar.
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    browser_ = new QTextBrowser(this);
    browser_->setObjectName(QStringLiteral("helpBrowser"));
    // Links to web pages open in the desktop's browser.
    browser_->setOpenExternalLinks(true);

    findBar_ = new QWidget(this);
    findBar_->setObjectName(QStringLiteral("helpFindBar"));
    findEdit_ = new QLineEdit(findBar_);
    findEdit_->setObjectName(QStringLiteral("helpFindEdit"));
    findEdit_->setClearButtonEnabled(true);
    // The filter sees the edit's key presses before the edit does, so Enter and Escape can be
    // taken over.
    findEdit_->installEventFilter(this);
    findStatus_ = new QLabel(findBar_);
    findStatus_->setObjectName(QStringLiteral("helpFindStatus"));
    auto* barLayout = new QHBoxLayout(findBar_);
    barLayout->setContentsMargins(6, 4, 6, 4);
    barLayout->addWidget(findEdit_, 1);
    barLayout->addWidget(findStatus_);
    findBar_->setVisible(false);
    // A new text is looked for from where the page's selection begins, as the user types.
    connect(findEdit_, &QLineEdit::textEdited, this, [this] {
        QTextCursor cursor = browser_->textCursor();
        cursor.setPosition(cursor.selectionStart());
        browser_->setTextCursor(cursor);
        findNext();
    });

    // The shortcut belongs to the dialog, so Ctrl+F works from the page as well as from the edit.
    auto* find = new QShortcut(QKeySequence::Find, this);
    find->setObjectName(QStringLiteral("helpFindShortcut"));
    connect(find, &QShortcut::activated, this, &HelpWindow::startFind);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(browser_);
    layout->addWidget(findBar_);
    resize(800, 600);
}

void HelpWindow::showManual(const QString& path, const QString& title) {
    setWindowTitle(title);
    const QUrl manual = QUrl::fromLocalFile(path);
    // setSource only when the path differs; the same path is reloaded instead.
    if (browser_->source() != manual)
        browser_->setSource(manual);
    else
        browser_->reload(); // a manual replaced meanwhile shows as it is now
    show();
    raise();
    activateWindow();
}

void HelpWindow::startFind() {
    // Looked up each time the bar opens, so a language changed since construction shows.
    findEdit_->setPlaceholderText(toQString(texts_.text(TextId::helpFindPlaceholder)));
    findBar_->setVisible(true);
    findEdit_->setFocus();
    findEdit_->selectAll();
}

bool HelpWindow::findNext(bool backwards) {
    const QString text = findEdit_->text();
    findStatus_->clear();
    if (text.isEmpty())
        return false;
    const QTextDocument::FindFlags flags =
        backwards ? QTextDocument::FindBackward : QTextDocument::FindFlags();
    // find starts at the browser's cursor and selects the match it reaches.
    if (browser_->find(text, flags))
        return true;
    // Round the end (or the beginning) of the page, once.
    const QTextCursor before = browser_->textCursor();
    QTextCursor cursor = before;
    cursor.movePosition(backwards ? QTextCursor::End : QTextCursor::Start);
    browser_->setTextCursor(cursor);
    if (browser_->find(text, flags)) {
        findStatus_->setText(toQString(texts_.text(TextId::helpFindWrapped)));
        return true;
    }
    // Nothing found even from the other end: the cursor and selection go back to where they were,
    // and the status names the text.
    browser_->setTextCursor(before);
    findStatus_->setText(
        toQString(formatText(texts_.text(TextId::helpFindNotFound), {text.toStdString()})));
    return false;
}

void HelpWindow::closeFind() {
    findBar_->setVisible(false);
    findStatus_->clear();
    browser_->setFocus();
}

bool HelpWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == findEdit_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            // Shift+Enter searches backwards.
            findNext(key->modifiers() & Qt::ShiftModifier);
            return true;
        }
        if (key->key() == Qt::Key_Escape) {
            // Taking the key here keeps it from reaching the dialog.
            closeFind(); // not the window: Escape would close the dialog
            return true;
        }
    }
    // Other watched objects and events go on to the base class.
    return QDialog::eventFilter(watched, event);
}

} // namespace ktr::app
