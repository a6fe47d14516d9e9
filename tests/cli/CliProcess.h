#pragma once

// ktr640-cli and ktr640-sim as child processes, for the end-to-end tests.
#include <QCoreApplication>
#include <QProcess>
#include <filesystem>
#include <fstream>
#include <grp.h>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace ktr::test {

namespace fs = std::filesystem;

inline void ensureApplication() {
    static int argc = 1;
    static char name[] = "cli_tests";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
}

inline QStringList toArgs(std::initializer_list<std::string> args) {
    QStringList list;
    for (const auto& a : args)
        list << QString::fromStdString(a);
    return list;
}

// ktr640-sim as a child process; stopped with SIGTERM, as a user would.
class Simulator {
public:
    explicit Simulator(const QStringList& args) {
        process_.setProgram(KTR640_SIM);
        process_.setArguments(args);
        process_.start();
        if (process_.waitForStarted(5000) && process_.waitForReadyRead(5000))
            device_ = QString::fromUtf8(process_.readLine()).trimmed().toStdString();
    }
    ~Simulator() { stop(); }

    const std::string& device() const { return device_; }
    // What the simulator said on standard error so far.
    std::string said() {
        process_.waitForReadyRead(100);
        return process_.readAllStandardError().toStdString();
    }
    int stop() {
        if (process_.state() != QProcess::NotRunning) {
            process_.terminate();
            if (!process_.waitForFinished(5000))
                process_.kill();
        }
        return process_.exitCode();
    }

private:
    QProcess process_;
    std::string device_;
};

struct CliRun {
    int exitCode = -1;
    std::string out, err;
};

// ordinaryUser: as root, the tool runs as "nobody" (root may write any file).
inline CliRun runCli(const QStringList& args, const QString& program = KTR640_CLI,
                     bool ordinaryUser = false) {
    QProcess cli;
    if (ordinaryUser && ::geteuid() == 0)
        cli.setChildProcessModifier([] {
            constexpr id_t kNobody = 65534;
            if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)
                ::_exit(126);
        });
    cli.start(program, args);
    cli.waitForFinished(120000);
    return {cli.exitStatus() == QProcess::NormalExit ? cli.exitCode() : -1,
            cli.readAllStandardOutput().toStdString(), cli.readAllStandardError().toStdString()};
}

class CliEndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        ensureApplication();
        dir = fs::temp_directory_path() / ("ktr640-cli-test-" + std::to_string(::getpid()));
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // A copy of ktr640-cli in dir with the English pack beside it, as an installed tool finds
    // it; myini.ini beside it maps the ports of serial ("com2=/dev/..." lines).
    QString englishCli(const std::string& serial = {}) const {
        const fs::path cli = dir / "ktr640-cli";
        if (!fs::exists(cli)) {
            fs::copy_file(KTR640_CLI, cli);
            fs::copy_file(fs::path(KTR640_LANG_DIR) / "english.lang", dir / "english.lang");
        }
        std::ofstream(dir / "myini.ini", std::ios::binary) << "[open]\r\nlang=2\r\n[serial]\r\n"
                                                           << serial;
        return QString::fromStdString(cli.string());
    }

    fs::path dir;
    const fs::path fixture = fs::path(KTR640_FIXTURES) / "codeplug.vkx";
};

} // namespace ktr::test
