#pragma once

#include "app/shell/FileDialogs.h"
#include "app/shell/MainWindow.h"
#include "core/files/ConfigFile.h"
#include "core/model/Codeplug.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>

namespace ktr::app::testing {

// Looks every 10 ms for the widget find gives and runs action on it once. The loop that shows
// it (a modal window's, a popup menu's) is still running meanwhile, so the action can drive
// and close it. Nothing found within a few seconds: giveUp runs, which fails the test.
void onceShown(std::function<QWidget*()> find, std::function<void(QWidget&)> action,
               std::function<void()> giveUp);

// Runs action on the next modal window of type T once it is shown. A window that never shows
// up is a test failure, and whatever modal window is open then is closed so the test does not
// hang.
template <typename T> void onNextModal(std::function<void(T&)> action) {
    onceShown(
        []() -> QWidget* {
            auto* window = qobject_cast<T*>(QApplication::activeModalWidget());
            return window && window->isVisible() ? window : nullptr;
        },
        [action = std::move(action)](QWidget& window) { action(static_cast<T&>(window)); },
        [] {
            ADD_FAILURE() << "no modal " << T::staticMetaObject.className() << " appeared";
            if (QWidget* other = QApplication::activeModalWidget())
                other->close();
        });
}

// Answers the open and save dialogs with a fixed path (empty: the user cancels).
class AnsweredDialogs : public FileDialogs {
public:
    explicit AnsweredDialogs(QString answer) : answer_(std::move(answer)) {}
    QString openFileName(QWidget*, const FileKind&) override { return answer_; }
    QString saveFileName(QWidget*, const FileKind&) override { return answer_; }

private:
    QString answer_;
};

// A main window started in a scratch program directory, as main() starts it: created, shown.
class ShellFixture : public ::testing::Test {
protected:
    ShellFixture();
    ~ShellFixture() override;

    QString path(const QString& name) const { return dir.filePath(name); }
    // myini.ini with these lines (CR LF added).
    void writeConfig(const QStringList& lines) const;
    // Language packs beside the program, by name without ".lang": all three by default.
    void copyLanguagePacks(std::initializer_list<const char*> packs = {"english", "Chinese",
                                                                       "Taiwan"}) const;
    AppConfig storedConfig() const;

    MainWindow& start();
    // Exit: the window is destroyed and writes myini.ini.
    void exitProgram() { form.reset(); }

    template <typename T> T* control(const char* objectName) const {
        T* found = form->findChild<T*>(QLatin1String(objectName));
        EXPECT_NE(found, nullptr) << objectName;
        return found;
    }
    // A menu item or a menu's own action, by objectName.
    QAction* action(const char* objectName) const { return control<QAction>(objectName); }
    QTabWidget* pageControl() const { return control<QTabWidget>("pageTabs"); }
    Codeplug& codeplug() const { return form->codeplug(); }
    // Opens the transfer dialog with the command, presses the transfer button once and closes
    // the dialog; the window gets the focus back, as the desktop gives it.
    void runTransfer(QAction* command);
    // Types a digit on the DTMF page's call list, which opens its editor; returns the editor.
    QLineEdit* openCallListEditor() const;

    QTemporaryDir dir;
    std::unique_ptr<MainWindow> form;
};

} // namespace ktr::app::testing
