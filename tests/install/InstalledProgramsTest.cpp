// The installed programs, run as a user would run them from /usr/bin: a scratch home folder,
// nothing written next to the executables.
#include "InstallTree.h"

#include <QFile>
#include <QThread>
#include <chrono>
#include <csignal>

namespace ktr::install::testing {
namespace {

// Every test gets a fresh temporary home with its config folder inside it and the offscreen Qt
// platform. SetUp snapshots the installed tree and TearDown compares it again, so any file a
// program writes under the prefix fails the test.
class InstalledPrograms : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(home.isValid());
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        before = filesBelow(installed(QString()));
    }
    void TearDown() override {
        EXPECT_EQ(filesBelow(installed(QString())), before)
            << "nothing is written into the installed folders";
    }

    // The programs are expected to read and write the user's myini.ini under
    // XDG_CONFIG_HOME/ktr640.
    QString configHome() const { return home.filePath(QStringLiteral("config")); }
    QString userConfig() const { return configHome() + QStringLiteral("/ktr640/myini.ini"); }
    ProcessResult runInstalled(const char* program, const QStringList& args) const {
        return runProcess(installed(QStringLiteral("bin/")) + QLatin1String(program), args, env);
    }

    QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    QStringList before;
};

// Whether the process has a handler for the signal (the SigCgt mask of /proc/PID/status).
bool catchesSignal(qint64 pid, int signal) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("SigCgt:"))
            return (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (signal - 1)) & 1U;
    return false;
}

TEST_F(InstalledPrograms, TheDesktopProgramFindsItsFilesAndKeepsItsSettingsPerUser) {
    // --version prints where the program found its configuration, language packs and manuals. Each
    // expected line must appear whole.
    const ProcessResult version = runInstalled("ktr640", {QStringLiteral("--version")});
    ASSERT_EQ(version.exitCode, 0) << version.err.toStdString();
    const QString data = QDir::cleanPath(installed(QStringLiteral("share/ktr640")));
    for (const QString& line :
         {QStringLiteral("configuration: ") + userConfig(),
          QStringLiteral("language pack Chinese: ") + data,
          QStringLiteral("language pack english: ") + data,
          QStringLiteral("language pack Taiwan: ") + data,
          QStringLiteral("manual: ") + data + QStringLiteral("/KTR640.html"),
          QStringLiteral("English manual: ") + data + QStringLiteral("/KTR640_en.html"),
          QStringLiteral("Traditional Chinese manual: ") + data +
              QStringLiteral("/KTR640_tw.html")})
        EXPECT_TRUE(version.out.split('\n').contains(line)) << line.toStdString() << "\nin:\n"
                                                            << version.out.toStdString();

    // Started as the menu entry starts it, then ended as a session ends it.
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(installed(QStringLiteral("bin/ktr640")), {});
    ASSERT_TRUE(program.waitForStarted(10000));
    // Polls every 50 ms until the program has a SIGTERM handler, gives up after 60 s, and stops
    // early if the program exits. Without a handler, terminate would end the process by the
    // signal's default action and the normal-exit checks below would fail.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!catchesSignal(program.processId(), SIGTERM) && program.state() == QProcess::Running &&
           std::chrono::steady_clock::now() < deadline)
        QThread::msleep(50);
    // If the program died during startup, its stderr goes into the failure message.
    ASSERT_EQ(program.state(), QProcess::Running) << program.readAllStandardError().toStdString();
    program.terminate();
    ASSERT_TRUE(program.waitForFinished(60000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();

    QFile config(userConfig());
    ASSERT_TRUE(config.open(QIODevice::ReadOnly)) << "written at exit into the per-user folder";
    // The file written at exit starts with the [open] section and uses CRLF line ends.
    EXPECT_TRUE(config.readAll().startsWith("[open]\r\ncom=1\r\n"));
}

TEST_F(InstalledPrograms, TheCommandLineToolShowsAFileAndMapsPortsPerUser) {
    const ProcessResult show = runInstalled(
        "ktr640-cli", {QStringLiteral("show"), QStringLiteral(KTR640_FIXTURES "/codeplug.vkx")});
    EXPECT_EQ(show.exitCode, 0) << show.err.toStdString();
    // The fixture's band text must appear in show's output.
    EXPECT_TRUE(show.out.contains(QStringLiteral("400-470MHz"))) << show.out.toStdString();

    // COM2 goes where the user's own myini.ini says.
    QDir().mkpath(configHome() + QStringLiteral("/ktr640"));
    QFile config(userConfig());
    ASSERT_TRUE(config.open(QIODevice::WriteOnly));
    config.write("[serial]\r\ncom2=/nonexistent/ktr640-cable\r\n");
    config.close();
    const ProcessResult read = runInstalled(
        "ktr640-cli", {QStringLiteral("read"), QStringLiteral("--port"), QStringLiteral("COM2"),
                       QStringLiteral("--out"), home.filePath(QStringLiteral("radio.vkx"))});
    EXPECT_EQ(read.exitCode, 1);
    // The message is in the interface language of that myini.ini; it names the device.
    EXPECT_TRUE(read.err.contains(QStringLiteral("/nonexistent/ktr640-cable")))
        << read.err.toStdString();
}

TEST_F(InstalledPrograms, UsageErrorsAndHelpNeedNoDisplay) {
    // With no display variables at all, the usage error, --help and --version must still work.
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        env.remove(QLatin1String(name));
    const ProcessResult bogus = runInstalled("ktr640", {QStringLiteral("--bogus")});
    // An unknown option exits with 2, leaves stdout empty and puts the error first and then the
    // usage on stderr.
    EXPECT_EQ(bogus.exitCode, 2);
    EXPECT_TRUE(bogus.out.isEmpty());
    EXPECT_TRUE(bogus.err.startsWith(QStringLiteral("ktr640: unknown option --bogus\n")))
        << bogus.err.toStdString();
    EXPECT_TRUE(bogus.err.contains(QStringLiteral("Usage: ktr640 [FILE.vkx]")));

    const ProcessResult help = runInstalled("ktr640", {QStringLiteral("--help")});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.startsWith(QStringLiteral("Usage: ktr640 [FILE.vkx]")));
    const ProcessResult version = runInstalled("ktr640", {QStringLiteral("--version")});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_TRUE(version.out.startsWith(QStringLiteral("ktr640 1.")));
    EXPECT_FALSE(QFile::exists(userConfig())) << "only the window writes the configuration";
}

} // namespace
} // namespace ktr::install::testing
