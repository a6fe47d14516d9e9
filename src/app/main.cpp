#include "app/common/ProductInfo.h"
#include "app/shell/CloseOnSignals.h"
#include "app/shell/MainWindow.h"
#include "app/shell/ProgramFiles.h"
#include "app/shell/ProgramIcon.h"
#include "app/shell/StartArguments.h"

#include <QApplication>
#include <QFile>
#include <QTimer>
#include <iostream>
#include <vector>

namespace {

// The name of the installed desktop entry (packaging/), so desktops match windows to it.
constexpr const char* kDesktopFileName = "org.ktr640.Programmer";

// --version: the version, then where this program finds its files.
int printVersion(int argc, char** argv) {
    const QCoreApplication app(argc, argv); // for the program's own folder; needs no display
    std::cout << ktr::app::startVersion()
              << ktr::app::ProgramFiles::ofRunningProgram().describe().toLocal8Bit().constData();
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    using namespace ktr::app;
    using Action = StartArguments::Action;
    // The command line is answered before any window system is touched.
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    const StartArguments start = parseStartArguments(args);
    switch (start.action) {
    case Action::Help:
        std::cout << startUsage();
        return 0;
    case Action::Version:
        return printVersion(argc, argv);
    case Action::UsageError:
        std::cerr << "ktr640: " << start.error << "\n\n" << startUsage();
        return 2;
    case Action::Run:
        break;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(product::kApplicationTitle));
    QApplication::setDesktopFileName(QString::fromLatin1(kDesktopFileName));
    QApplication::setWindowIcon(programIcon());

    MainWindow form(ProgramFiles::ofRunningProgram());
    new CloseOnSignals(form);
    form.show();
    if (!start.file.empty()) {
        // Opened once the window is up, so its message (if any) has the window as parent.
        QTimer::singleShot(0, &form, [&form, file = QFile::decodeName(start.file.c_str())] {
            form.openFile(file);
        });
    }
    return app.exec();
}
