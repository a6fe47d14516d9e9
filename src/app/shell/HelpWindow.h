#pragma once

#include <QDialog>

class QTextBrowser;

namespace ktr::app {

// The user manual in a window of the program's own: the manual is plain HTML, so it shows
// the same on every desktop, with or without a browser or a launcher for HTML files. Links
// inside the manual stay in the window; links to web pages go to the desktop's browser.
class HelpWindow : public QDialog {
    Q_OBJECT

public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // Shows the manual at path (a local HTML file) under title, and brings the window up.
    void showManual(const QString& path, const QString& title);

    QTextBrowser* browser() const { return browser_; }

private:
    QTextBrowser* browser_ = nullptr;
};

} // namespace ktr::app
