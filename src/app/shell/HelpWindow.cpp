#include "shell/HelpWindow.h"

#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace ktr::app {

HelpWindow::HelpWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("helpWindow"));
    setModal(false);
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    browser_ = new QTextBrowser(this);
    browser_->setObjectName(QStringLiteral("helpBrowser"));
    browser_->setOpenExternalLinks(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    resize(800, 600);
}

void HelpWindow::showManual(const QString& path, const QString& title) {
    setWindowTitle(title);
    const QUrl manual = QUrl::fromLocalFile(path);
    if (browser_->source() != manual)
        browser_->setSource(manual);
    else
        browser_->reload(); // a manual replaced meanwhile shows as it is now
    show();
    raise();
    activateWindow();
}

} // namespace ktr::app
