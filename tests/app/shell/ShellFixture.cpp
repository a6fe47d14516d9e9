#include "ShellFixture.h"

#include "transfer/TR_and_W.h"

#include <QAction>
#include <QFile>
#include <QPushButton>
#include <QTest>

namespace ktr::app::testing {

ShellFixture::ShellFixture() {
    EXPECT_TRUE(dir.isValid());
}

ShellFixture::~ShellFixture() {
    form.reset();
    qApp->setStyleSheet(QString()); // skins are application-wide
}

void ShellFixture::writeConfig(const QStringList& lines) const {
    QFile file(path(QStringLiteral("myini.ini")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    for (const QString& line : lines)
        file.write(line.toLatin1() + "\r\n");
}

AppConfig ShellFixture::storedConfig() const {
    return loadConfig(QFile::encodeName(path(QStringLiteral("myini.ini"))).toStdString());
}

Tform1& ShellFixture::start() {
    form = std::make_unique<Tform1>(dir.path());
    form->show();
    return *form;
}

void ShellFixture::runTransfer(QAction* command) {
    onNextModal<TR_and_W>([](TR_and_W& dialog) {
        dialog.transferButton()->click();
        dialog.closeButton()->click();
    });
    command->trigger();
    QApplication::setActiveWindow(form.get());
}

QLineEdit* ShellFixture::openCallListEditor() const {
    pageControl()->setCurrentIndex(kDtmfPage);
    auto* grid = control<QWidget>("bsSkinStringGrid1");
    grid->setFocus();
    QTest::keyClick(grid, '5');
    auto* editor = control<QLineEdit>("callListEditor");
    EXPECT_TRUE(editor->isVisible());
    return editor;
}

} // namespace ktr::app::testing
