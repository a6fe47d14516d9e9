/*
 * Helpers shared by the install tests. installed resolves a path under the prefix the build was
 * installed into. runProcess runs a program and returns its exit code and both outputs. filesBelow
 * lists a tree so a test can compare it before and after a run.
 */
#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace ktr::install::testing {

// The prefix the build was installed into (the install_tree test fixture).
inline QString installed(const QString& relative) {
    return QDir(QStringLiteral(KTR640_TEST_PREFIX)).filePath(relative);
}

// QProcess needs a QCoreApplication. The static one is made on the first call and reused
// afterwards. argc and argv are static because QCoreApplication requires them to outlive it.
inline void ensureApplication() {
    static int argc = 1;
    static char name[] = "install_tests";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
}

struct ProcessResult {
    int exitCode = -1; // -1: crashed or did not finish
    QString out, err;
};

inline ProcessResult
runProcess(const QString& program, const QStringList& args,
           const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment()) {
    ensureApplication();
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(program, args);
    // Waits up to two minutes. A timeout or crash reports -1, but whatever output there was is
    // still returned.
    const bool finished = process.waitForFinished(120000);
    return {finished && process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromLocal8Bit(process.readAllStandardOutput()),
            QString::fromLocal8Bit(process.readAllStandardError())};
}

// Every file below folder, as relative paths.
inline QStringList filesBelow(const QString& folder) {
    QStringList files;
    // Hidden files count too. The paths are relative and sorted, so two listings of an unchanged
    // tree compare equal.
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    files.sort();
    return files;
}

} // namespace ktr::install::testing
