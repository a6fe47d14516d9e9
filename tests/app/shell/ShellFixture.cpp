/*
 * Implements the shell fixture: each test gets a scratch program directory, writes myini.ini and
 * language packs into it, then start() creates and shows MainWindow there and lets the queued page
 * building run. onceShown polls with a timer owned by the application, so its action runs from
 * inside the nested event loop of a modal window or menu; onNextModal and runTransfer build on it.
 * The destructor drops the window before resetting the application palette that a skin may have
 * changed.
 */
#include "ShellFixture.h"

#include "app/transfer/TransferDialog.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <memory>

namespace ktr::app::testing {

void onceShown(std::function<QWidget*()> find, std::function<void(QWidget&)> action,
               std::function<void()> giveUp) {
    // Parented to qApp rather than the caller, so the timer outlives this call and keeps firing
    // inside whatever modal loop starts next; it deletes itself once it has acted or given up.
    auto* timer = new QTimer(qApp);
    // The lambda is not mutable, so the tick count lives in shared storage the lambda can
    // increment.
    auto ticks = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, timer,
                     [timer, ticks, find = std::move(find), action = std::move(action),
                      giveUp = std::move(giveUp)] {
                         if (QWidget* shown = find()) {
                             // Stopping comes before the action because the action may start its
                             // own event loop, such as a transfer click. A running timer would
                             // then find the same window again and run the action twice.
                             timer->stop();
                             timer->deleteLater();
                             action(*shown);
                             return;
                         }
                         // 500 ticks at 10 ms give about five seconds before giveUp runs.
                         if (++*ticks > 500) {
                             timer->stop();
                             timer->deleteLater();
                             giveUp();
                         }
                     });
    timer->start(10);
}

ShellFixture::ShellFixture() {
    EXPECT_TRUE(dir.isValid());
}

ShellFixture::~ShellFixture() {
    form.reset();
    QApplication::setPalette(QApplication::style()->standardPalette()); // skins are app-wide
}

void ShellFixture::writeConfig(const QStringList& lines) const {
    QFile file(path(QStringLiteral("myini.ini")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Lines are written as Latin-1, each ended by CR LF; characters outside Latin-1 are not kept.
    for (const QString& line : lines)
        file.write(line.toLatin1() + "\r\n");
}

void ShellFixture::copyLanguagePacks(std::initializer_list<const char*> packs) const {
    for (const char* pack : packs) {
        const QString file = QLatin1String(pack) + QStringLiteral(".lang");
        // A pack missing from the build's language directory fails with its name. The ASSERT only
        // ends this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(QFile::copy(QDir(QStringLiteral(KTR640_LANG_DIR)).filePath(file), path(file)))
            << pack;
    }
}

AppConfig ShellFixture::storedConfig() const {
    // encodeName turns the path into the file system's 8-bit form for loadConfig's std::string
    // path.
    return loadConfig(QFile::encodeName(path(QStringLiteral("myini.ini"))).toStdString());
}

MainWindow& ShellFixture::start() {
    form = std::make_unique<MainWindow>(dir.path());
    form->show();
    // As on a desktop: the first frame, then the pages behind the first one.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    QCoreApplication::processEvents();
    return *form;
}

void ShellFixture::runTransfer(QAction* command) {
    onNextModal<TransferDialog>([](TransferDialog& dialog) {
        dialog.transferButton()->click();
        dialog.closeButton()->click();
    });
    command->trigger();
    // Once the dialog has closed, the form is made active again so later key clicks reach it.
    QApplication::setActiveWindow(form.get());
}

QLineEdit* ShellFixture::openCallListEditor() const {
    pageControl()->setCurrentIndex(kDtmfPage);
    auto* grid = control<QWidget>("callListGrid");
    grid->setFocus();
    // A digit typed on the focused grid opens the grid's editor, so the editor must be visible
    // afterwards.
    QTest::keyClick(grid, '5');
    auto* editor = control<QLineEdit>("callListEditor");
    EXPECT_TRUE(editor->isVisible());
    return editor;
}

} // namespace ktr::app::testing
