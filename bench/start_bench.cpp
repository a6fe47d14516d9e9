// Start-up figures: the time from exec to the main window being mapped, for the program, for
// its window frame alone (frame_window.cpp) and for a bare Qt main window of the same size,
// run by turns on the same machine.
//
//     start_bench [runs] [language]     runs: 15 by default; language as myini.ini's lang, 1
//
// The program is ktr640's own main with a probe linked in (StartProbe.cpp) that reports when
// the main window is first exposed and ends it there. It runs from a folder of its own with
// the language packs and manuals beside it and a myini.ini that holds only the language, so
// no file of the user's takes part. Without a display the offscreen platform is used.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <optional>
#include <vector>

namespace {

long long monotonicNs() {
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec;
}

struct Mapped {
    double ms;
    QString width, height;
};

// Runs the program once; the milliseconds from just before exec to its main window's first
// exposure.
std::optional<Mapped> timeStart(const QString& program, const QStringList& args,
                                const QProcessEnvironment& env) {
    QProcess process;
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const long long started = monotonicNs();
    process.start(program, args);
    if (!process.waitForFinished(60'000))
        return std::nullopt;
    const QStringList said = QString::fromLatin1(process.readAllStandardOutput())
                                 .split(QLatin1Char('\n'))
                                 .filter(QStringLiteral("mapped "));
    if (said.isEmpty())
        return std::nullopt;
    const QStringList parts = said.last().split(QLatin1Char(' '));
    if (parts.size() != 4)
        return std::nullopt;
    return Mapped{static_cast<double>(parts[1].toLongLong() - started) / 1e6, parts[2], parts[3]};
}

struct Figures {
    double min, median, max;
};

Figures figuresOf(std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    return {ms.front(), ms[ms.size() / 2], ms.back()};
}

void print(const char* what, const Figures& f) {
    std::printf("%-28s min %7.1f ms   median %7.1f ms   max %7.1f ms\n", what, f.min, f.median,
                f.max);
}

// The probe program in a folder of its own, with what the program finds beside it.
bool prepareFolder(const QDir& from, const QDir& to, int language) {
    if (!QFile::copy(from.filePath(QStringLiteral("ktr640_start_probe")),
                     to.filePath(QStringLiteral("ktr640_start_probe"))))
        return false;
    for (const QString& name : from.entryList(
             {QStringLiteral("*.lang"), QStringLiteral("*.html"), QStringLiteral("*.css")},
             QDir::Files))
        QFile::copy(from.filePath(name), to.filePath(name));
    QFile config(to.filePath(QStringLiteral("myini.ini")));
    if (!config.open(QIODevice::WriteOnly))
        return false;
    config.write(QStringLiteral("[open]\r\nlang=%1\r\n").arg(language).toLatin1());
    return true;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    const int language = argc > 2 ? std::atoi(argv[2]) : 1;
    const QDir here(QCoreApplication::applicationDirPath());
    QTemporaryDir folder;
    if (!folder.isValid() || !prepareFolder(here, QDir(folder.path()), language)) {
        std::fprintf(stderr, "start_bench: cannot prepare the program's folder\n");
        return 1;
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!env.contains(QStringLiteral("QT_QPA_PLATFORM")) &&
        !env.contains(QStringLiteral("DISPLAY")) &&
        !env.contains(QStringLiteral("WAYLAND_DISPLAY")))
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    const QString program = QDir(folder.path()).filePath(QStringLiteral("ktr640_start_probe"));
    const QString frame = here.filePath(QStringLiteral("ktr640_frame_window"));
    const QString bare = here.filePath(QStringLiteral("ktr640_bare_window"));

    // One start of each first, unmeasured: the libraries and fonts come into the page cache.
    const auto first = timeStart(program, {}, env);
    if (!first) {
        std::fprintf(stderr, "start_bench: the program did not show its main window\n");
        return 1;
    }
    const QStringList size{first->width, first->height};
    if (!timeStart(frame, size, env) || !timeStart(bare, size, env)) {
        std::fprintf(stderr, "start_bench: a yardstick window did not show\n");
        return 1;
    }
    std::vector<double> programMs, frameMs, bareMs;
    for (int i = 0; i < runs; ++i) {
        const auto p = timeStart(program, {}, env);
        const auto f = timeStart(frame, size, env);
        const auto b = timeStart(bare, size, env);
        if (!p || !f || !b) {
            std::fprintf(stderr, "start_bench: run %d failed\n", i + 1);
            return 1;
        }
        programMs.push_back(p->ms);
        frameMs.push_back(f->ms);
        bareMs.push_back(b->ms);
    }
    std::printf(
        "exec to main window mapped, %d runs each by turns, %s x %s, language %d, "
        "platform %s\n",
        runs, qPrintable(size[0]), qPrintable(size[1]), language,
        qPrintable(env.value(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("default"))));
    const Figures p = figuresOf(programMs);
    const Figures f = figuresOf(frameMs);
    const Figures b = figuresOf(bareMs);
    print("ktr640", p);
    print("window frame, no pages", f);
    print("bare QMainWindow", b);
    std::printf("median ratio %.2f (goal: at most 1.5); the frame alone %.2f\n",
                p.median / b.median, f.median / b.median);
    return 0;
}
