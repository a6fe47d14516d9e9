#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QTextBrowser;

namespace ktr {
class UiTexts;
}

namespace ktr::app {

// The user manual in a window of the program's own: the manual is plain HTML, so it shows
// the same on every desktop, with or without a browser or a launcher for HTML files. Links
// inside the manual stay in the window; links to web pages go to the desktop's browser.
// Ctrl+F opens a find bar over the page: Enter finds the next place, Shift+Enter the one
// before, going round the ends of the page; Escape closes the bar.
class HelpWindow : public QDialog {
    Q_OBJECT

public:
    // texts: the find bar's words, in the interface language as it is when the bar opens.
    explicit HelpWindow(const UiTexts& texts, QWidget* parent = nullptr);

    // Shows the manual at path (a local HTML file) under title, and brings the window up.
    void showManual(const QString& path, const QString& title);

    QTextBrowser* browser() const { return browser_; }
    QLineEdit* findEdit() const { return findEdit_; }
    QLabel* findStatus() const { return findStatus_; }

    // Shows the find bar and puts the cursor in it (Ctrl+F).
    void startFind();
    // The next place of the find bar's text (backwards: the one before). False when the page
    // has none.
    bool findNext(bool backwards = false);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void closeFind();

    const UiTexts& texts_;
    QTextBrowser* browser_ = nullptr;
    QWidget* findBar_ = nullptr;
    QLineEdit* findEdit_ = nullptr;
    QLabel* findStatus_ = nullptr;
};

} // namespace ktr::app
