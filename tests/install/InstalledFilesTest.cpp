// The installed desktop entry, metainfo, file type and man pages, checked by the tools the
// desktops and Debian check them with, and every option of each program found in its page.
#include "InstallTree.h"

#include <QRegularExpression>

namespace ktr::install::testing {
namespace {

// Each program must answer --help and have a gzipped page in man1.
const QStringList kPrograms{QStringLiteral("ktr640"), QStringLiteral("ktr640-cli"),
                            QStringLiteral("ktr640-sim")};

QString manPage(const QString& program) {
    return installed(QStringLiteral("share/man/man1/%1.1.gz").arg(program));
}

// The page's roff source without font changes and escapes, so "\fB\-\-port\fR" reads "--port".
QString manPageText(const QString& program) {
    const ProcessResult page =
        runProcess(QStringLiteral("gzip"), {QStringLiteral("-dc"), manPage(program)});
    // EXPECT rather than ASSERT, because gtest's ASSERT only works in functions that return void.
    EXPECT_EQ(page.exitCode, 0) << page.err.toStdString();
    QString text = page.out;
    // Removes \f followed by a bracketed name, by ( and two characters, or by one character. These
    // are the three forms of a roff font change. Then \- becomes a plain dash and the \&
    // zero-width mark is dropped.
    text.remove(QRegularExpression(QStringLiteral(R"(\\f(\[[^\]]*\]|\(..|.))")));
    text.replace(QStringLiteral("\\-"), QStringLiteral("-"));
    text.remove(QStringLiteral("\\&"));
    return text;
}

// What --help names: its options, and the commands its usage lines start with.
QStringList namedInHelp(const QString& program, const QString& help) {
    QStringList names;
    // An option is one or two dashes and a letter, preceded by the line start, whitespace or one
    // of [ | , (. This keeps hyphenated prose words out.
    static const QRegularExpression option(QStringLiteral(R"((?:^|[\s\[|,(])(--?[A-Za-z][\w-]*))"));
    for (auto it = option.globalMatch(help); it.hasNext();)
        names << it.next().captured(1);
    // In multiline mode ^ matches at each line start. The lower-case word after the program name,
    // with or without "Usage:", is taken as a command, for example show in "ktr640-cli show".
    const QRegularExpression command(QStringLiteral(R"(^\s*(?:Usage:)?\s*%1\s+([a-z][a-z-]*)\b)")
                                         .arg(QRegularExpression::escape(program)),
                                     QRegularExpression::MultilineOption);
    for (auto it = command.globalMatch(help); it.hasNext();)
        names << it.next().captured(1);
    names.removeDuplicates();
    return names;
}

TEST(ManPages, EveryOptionAndCommandOfAProgramIsInItsPage) {
    for (const QString& program : kPrograms) {
        const ProcessResult help =
            runProcess(installed(QStringLiteral("bin/") + program), {QStringLiteral("--help")});
        ASSERT_EQ(help.exitCode, 0) << program.toStdString();
        const QStringList names = namedInHelp(program, help.out);
        // At least two names are required, so help text that yields nothing fails instead of
        // passing with no checks.
        EXPECT_GE(names.size(), 2) << program.toStdString() << ": " << help.out.toStdString();
        const QString page = manPageText(program);
        for (const QString& name : names) {
            // The lookarounds reject a match inside a longer word or option. For example "--port"
            // does not count when the page only has "--portable", and "-p" does not count inside
            // "--port".
            const QRegularExpression word(
                QStringLiteral(R"((?<![\w-])%1(?![\w-]))").arg(QRegularExpression::escape(name)));
            EXPECT_TRUE(word.match(page).hasMatch())
                << program.toStdString() << "(1) does not mention " << name.toStdString();
        }
    }
}

TEST(ManPages, GroffFormatsThemWithoutAWarning) {
    for (const QString& program : kPrograms) {
        // The page path is the first argument after the -c script, so inside the script it is
        // "$0". -ww turns on all warnings and -z discards the formatted output, so only stderr is
        // judged.
        const ProcessResult groff = runProcess(
            QStringLiteral("sh"),
            {QStringLiteral("-c"), QStringLiteral("gzip -dc \"$0\" | groff -man -Tutf8 -ww -z"),
             manPage(program)});
        EXPECT_EQ(groff.exitCode, 0) << program.toStdString();
        EXPECT_TRUE(groff.err.isEmpty()) << program.toStdString() << ":\n"
                                         << groff.err.toStdString();
    }
}

TEST(DesktopFiles, TheMenuEntryAndTheMetainfoValidate) {
    const ProcessResult desktop =
        runProcess(QStringLiteral("desktop-file-validate"),
                   {installed(QStringLiteral("share/applications/org.ktr640.Programmer.desktop"))});
    // desktop-file-validate reports on stdout, hence the check of out for error and warning lines.
    EXPECT_EQ(desktop.exitCode, 0) << desktop.out.toStdString();
    // Hints (such as another possible category) are advice; errors and warnings are not.
    EXPECT_FALSE(desktop.out.contains(QStringLiteral("error:")) ||
                 desktop.out.contains(QStringLiteral("warning:")))
        << desktop.out.toStdString();

    // --no-net keeps the validation from fetching anything over the network.
    const ProcessResult metainfo = runProcess(
        QStringLiteral("appstreamcli"),
        {QStringLiteral("validate"), QStringLiteral("--no-net"),
         installed(QStringLiteral("share/metainfo/org.ktr640.Programmer.metainfo.xml"))});
    EXPECT_EQ(metainfo.exitCode, 0) << metainfo.out.toStdString() << metainfo.err.toStdString();
}

// Installs only the program's MIME package into a scratch data folder and rebuilds that folder's
// database. It then expects globs2 to map *.vkx to the channel file type.
TEST(DesktopFiles, ChannelFilesGetTheirOwnType) {
    QTemporaryDir data;
    ASSERT_TRUE(QDir(data.path()).mkpath(QStringLiteral("mime/packages")));
    ASSERT_TRUE(QFile::copy(installed(QStringLiteral("share/mime/packages/ktr640.xml")),
                            data.filePath(QStringLiteral("mime/packages/ktr640.xml"))));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_DATA_DIRS"), data.path());
    const ProcessResult update = runProcess(QStringLiteral("update-mime-database"),
                                            {data.filePath(QStringLiteral("mime"))}, env);
    ASSERT_EQ(update.exitCode, 0) << update.err.toStdString();
    EXPECT_TRUE(update.err.isEmpty()) << update.err.toStdString();
    QFile globs(data.filePath(QStringLiteral("mime/globs2")));
    ASSERT_TRUE(globs.open(QIODevice::ReadOnly));
    // globs2 lines read weight:type:glob, so the search string leaves out the weight.
    EXPECT_TRUE(globs.readAll().contains("application/x-ktr640-channels:*.vkx"));
}

} // namespace
} // namespace ktr::install::testing
