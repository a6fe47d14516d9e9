// ktr640-cli's link commands as a user runs them: several radios at once, a transfer stopped by
// a signal, the cable test and the port list, against ktr640-sim (the transfers in fast mode).
#include "CliProcess.h"
#include "core/files/ChannelFile.h"
#include "core/model/Codeplug.h"

#include <QSerialPort>
#include <csignal>
#include <fstream>

namespace ktr::test {
namespace {

// `CliLink` reuses the end-to-end fixture: `dir`, `fixture`, `Simulator`, `runCli` and
// `englishCli`.
class CliLink : public CliEndToEnd {
protected:
    // A fast read of the radio on device gives the channel file written into it.
    void expectReadsBackTheFixture(const std::string& device, const QString& cli) {
        const fs::path back = dir / "back.vkx";
        const CliRun read =
            runCli(toArgs({"read", "--port", device, "--out", back.string(), "--fast"}), cli);
        ASSERT_EQ(read.exitCode, 0) << read.err;
        Codeplug written, readBack;
        channelfile::open(fixture, written);
        channelfile::open(back, readBack);
        EXPECT_EQ(channelfile::compose(readBack), channelfile::compose(written));
    }
};

std::string fileText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A ktr640-cli that keeps running while the test watches its standard error.
class RunningCli {
public:
    // The start is waited for up to 5 seconds; its result is not checked.
    RunningCli(const QString& program, const QStringList& args) {
        process_.start(program, args);
        process_.waitForStarted(5000);
    }
    // Waits until standard error holds text (at most timeoutMs).
    bool waitFor(const std::string& text, int timeoutMs = 30000) {
        for (int waited = 0; err_.find(text) == std::string::npos && waited < timeoutMs;
             waited += 50) {
            process_.waitForReadyRead(50);
            err_ += process_.readAllStandardError().toStdString();
        }
        return err_.find(text) != std::string::npos;
    }
    // The signal goes to the process id `QProcess` reports.
    void signal(int number) { ::kill(static_cast<pid_t>(process_.processId()), number); }
    // Stdout is read only here, after the process ends. A death by signal gives status -1.
    CliRun finish() {
        process_.waitForFinished(30000);
        err_ += process_.readAllStandardError().toStdString();
        return {process_.exitStatus() == QProcess::NormalExit ? process_.exitCode() : -1,
                process_.readAllStandardOutput().toStdString(), err_};
    }

private:
    QProcess process_;
    std::string err_;
};

// The last frame a --verbose log shows the simulator saw from the program.
std::string lastFrameIn(const std::string& log) {
    const auto at = log.rfind("PC    -> ");
    return at == std::string::npos ? "" : log.substr(at + 9, log.find('\n', at) - at - 9);
}

std::string lastFrameSeen(Simulator& radio) {
    return lastFrameIn(radio.said());
}

// One radio answers and one stays silent, so the write exits 1 even though the first port
// succeeded. Each port gets its own summary line and its own progress line.
TEST_F(CliLink, OneFileIntoTwoRadiosAtOnceWithASummaryLinePerPort) {
    const std::string image = (dir / "radio.img").string();
    Simulator radio(toArgs({"--image", image}));
    Simulator silent(toArgs({"--silent"}));
    ASSERT_FALSE(radio.device().empty());
    ASSERT_FALSE(silent.device().empty());
    const QString cli = englishCli();

    const CliRun write = runCli(toArgs({"write", "--port", radio.device(), "--port",
                                        silent.device(), "--fast", fixture.string()}),
                                cli);
    EXPECT_EQ(write.exitCode, 1) << write.err;
    EXPECT_NE(write.err.find(radio.device() + ": wrote " + fixture.string() + " into the radio\n"),
              std::string::npos)
        << write.err;
    EXPECT_NE(
        write.err.find(silent.device() + ": write failed: Handshake: no answer in 6 attempts"),
        std::string::npos)
        << write.err;
    EXPECT_NE(write.err.find(radio.device() + " write: 100% (148/148)"), std::string::npos)
        << "a progress line per port";

    // What the first radio got reads back, again in fast mode.
    expectReadsBackTheFixture(radio.device(), cli);
}

// Compare tells what a write would change; a write that keeps the radio first saves what it
// held where the window keeps its backups and prints the path; then compare finds nothing.
TEST_F(CliLink, CompareAndAWriteThatKeepsTheRadioFirst) {
    // `XDG_DATA_HOME` points into `dir`, so the backup is expected under
    // `dir/data/ktr640/backups`. The radio's contents are read first, so the backup can be
    // compared with them.
    Simulator radio(toArgs({}));
    ASSERT_FALSE(radio.device().empty());
    const QString cli = englishCli();
    const fs::path data = dir / "data";
    ::setenv("XDG_DATA_HOME", data.c_str(), 1);
    const fs::path before = dir / "before.vkx";
    ASSERT_EQ(
        runCli(toArgs({"read", "--port", radio.device(), "--out", before.string(), "--fast"}), cli)
            .exitCode,
        0);

    const CliRun different =
        runCli(toArgs({"compare", "--port", radio.device(), "--fast", fixture.string()}), cli);
    // Compare exits 1 when the write would change something, and lists each change on stdout.
    EXPECT_EQ(different.exitCode, 1) << different.err;
    EXPECT_NE(different.out.find("channel 1 RX Freq: in the radio 400.12500, after the write "),
              std::string::npos)
        << different.out;

    const CliRun write = runCli(
        toArgs({"write", "--port", radio.device(), "--fast", "--keep-radio", fixture.string()}),
        cli);
    ASSERT_EQ(write.exitCode, 0) << write.err;
    ASSERT_FALSE(write.out.empty());
    // The backup path is the first line of stdout.
    const fs::path kept = write.out.substr(0, write.out.find('\n'));
    EXPECT_EQ(kept.parent_path(), data / "ktr640" / "backups");
    EXPECT_TRUE(kept.filename().string().ends_with("_radio_CALL_RPT-1_GMRS.vkx")) << kept;
    EXPECT_TRUE(fs::exists(kept));
    EXPECT_NE(write.err.find("; what it held before is kept in " + kept.string()),
              std::string::npos)
        << write.err;
    EXPECT_NE(write.err.find("write: 100% (286/286)"), std::string::npos) << write.err;
    Codeplug held, keptPlug;
    channelfile::open(before, held);
    channelfile::open(kept, keptPlug);
    EXPECT_EQ(channelfile::compose(keptPlug), channelfile::compose(held));

    // After the write, compare finds nothing, so it exits 0 with empty output.
    const CliRun same =
        runCli(toArgs({"compare", "--port", radio.device(), "--fast", fixture.string()}), cli);
    EXPECT_EQ(same.exitCode, 0) << same.out << same.err;
    EXPECT_TRUE(same.out.empty()) << same.out;

    // A missing port gives compare status 2, while the end-to-end tests expect status 1 for a
    // missing port in read.
    const CliRun noPort = runCli(
        toArgs({"compare", "--port", (dir / "no-such-tty").string(), fixture.string()}), cli);
    EXPECT_EQ(noPort.exitCode, 2) << noPort.err;
    ::unsetenv("XDG_DATA_HOME");
}

// A radio that answers a channel record 160 ms late, and busy at a later block: the fast link
// writes and reads the file exactly, never one reply behind.
TEST_F(CliLink, ALateReplyAndABusyOneLaterLeaveTheRightDataInBothDirections) {
    // The write and the read run against two simulators sharing one image, each with a late reply
    // at the same address and a busy reply at a different one.
    const std::string image = (dir / "radio.img").string();
    const QString cli = englishCli();
    {
        Simulator radio(toArgs(
            {"--image", image, "--late-at", "0x0030", "--late-by", "160", "--busy-at", "0x0280"}));
        const CliRun write =
            runCli(toArgs({"write", "--port", radio.device(), "--fast", fixture.string()}), cli);
        ASSERT_EQ(write.exitCode, 0) << write.err;
    }
    Simulator radio(toArgs(
        {"--image", image, "--late-at", "0x0030", "--late-by", "160", "--busy-at", "0x0D90"}));
    expectReadsBackTheFixture(radio.device(), cli);
}

TEST_F(CliLink, ASignalStopsTheTransferAfterTheExchangeInProgress) {
    Simulator radio(toArgs({"--verbose"}));
    ASSERT_FALSE(radio.device().empty());
    const QString cli = englishCli();
    const fs::path out = dir / "kept.vkx";
    std::ofstream(out, std::ios::binary) << "kept";

    // The simulator runs with `--verbose` so its log shows the frames it received.
    RunningCli read(cli, toArgs({"read", "--port", radio.device(), "--out", out.string()}));
    // The signal is sent once the progress has reached 25%.
    ASSERT_TRUE(read.waitFor("read: 25%"));
    read.signal(SIGINT);
    const CliRun stopped = read.finish();
    // Both SIGINT here and SIGTERM below give exit status 130. The output file keeps its old
    // content, and the end command is still the last frame the radio saw.
    EXPECT_EQ(stopped.exitCode, 130);
    EXPECT_NE(stopped.err.find("ktr640-cli: read stopped: Cancelled after channel "),
              std::string::npos)
        << stopped.err;
    EXPECT_EQ(fileText(out), "kept") << "the output file stays as it was";
    EXPECT_EQ(lastFrameSeen(radio), "64 01 6F 0A") << "the end command is the last frame";

    // SIGTERM to a write into several radios reaches each of them.
    Simulator second(toArgs({}));
    // A two-port write, stopped by SIGTERM, must report a stop for each port and warn about the
    // partly written radio.
    RunningCli write(cli, toArgs({"write", "--port", radio.device(), "--port", second.device(),
                                  fixture.string()}));
    ASSERT_TRUE(write.waitFor("write: 25%"));
    write.signal(SIGTERM);
    const CliRun both = write.finish();
    EXPECT_EQ(both.exitCode, 130);
    EXPECT_NE(both.err.find(radio.device() + ": write stopped: Cancelled after channel "),
              std::string::npos)
        << both.err;
    EXPECT_NE(both.err.find("The radio now holds a partly written codeplug"), std::string::npos);
    EXPECT_NE(both.err.find(second.device() + ": write stopped: "), std::string::npos);
    EXPECT_EQ(lastFrameSeen(radio), "64 01 6F 0A");
}

// A reader of the tool's output that goes away does not stop the transfer before its end
// command; a parent that is killed leaves no radio in programming mode either.
TEST_F(CliLink, AClosedPipeOrAKilledParentStillEndsEveryTransfer) {
    Simulator radio(toArgs({"--verbose"}));
    ASSERT_FALSE(radio.device().empty());
    const QString cli = englishCli();
    // Bash receives the tool's path as `$0`, the device as `$1` and the file as `$2`. `head -c 20`
    // exits after 20 bytes and closes the pipe, and `PIPESTATUS[0]` prints the tool's own status.
    const CliRun piped =
        runCli(toArgs({"-c",
                       "\"$0\" write --port \"$1\" \"$2\" --fast 2>&1 | head -c 20 >/dev/null; "
                       "echo ${PIPESTATUS[0]}",
                       cli.toStdString(), radio.device(), fixture.string()}),
               "/bin/bash");
    EXPECT_EQ(piped.out, "0\n") << "not killed by SIGPIPE (141)";
    EXPECT_EQ(lastFrameSeen(radio), "64 01 6F 0A");

    Simulator second(toArgs({"--verbose"}));
    RunningCli write(cli, toArgs({"write", "--port", radio.device(), "--port", second.device(),
                                  fixture.string()}));
    ASSERT_TRUE(write.waitFor("write: 25%"));
    // SIGKILL cannot be handled, so the end frame can reach both simulators only if the transfers
    // continue outside the killed process.
    write.signal(SIGKILL);
    write.finish();
    for (Simulator* sim : {&radio, &second}) {
        std::string log;
        // The log is gathered for up to 5000 in steps of 100 until the end frame shows, since it
        // may come after the process has been reaped.
        for (int waited = 0; waited < 5000 && lastFrameIn(log) != "64 01 6F 0A"; waited += 100)
            log += sim->said();
        EXPECT_EQ(lastFrameIn(log), "64 01 6F 0A") << "the child ended its transfer";
    }
}

// The faulty simulator alters a byte of channel 3's transmit frequency. Only `--verify` reads the
// radio back and reports the field with both values.
TEST_F(CliLink, WriteVerifyExitsOneWhenTheRadioHoldsOtherBytes) {
    Simulator clean(toArgs({}));
    // Channel 3's transmit frequency 431.67500 is 43 16 75 00 at 0x0034.
    Simulator faulty(toArgs({"--corrupt-at", "0x0036"}));
    ASSERT_FALSE(clean.device().empty());
    ASSERT_FALSE(faulty.device().empty());
    const QString cli = englishCli();

    const CliRun ok = runCli(
        toArgs({"write", "--port", clean.device(), "--fast", "--verify", fixture.string()}), cli);
    EXPECT_EQ(ok.exitCode, 0) << ok.err;
    EXPECT_NE(ok.err.find("wrote " + fixture.string() + " into the radio and verified it\n"),
              std::string::npos)
        << ok.err;

    const CliRun bad = runCli(
        toArgs({"write", "--port", faulty.device(), "--fast", "--verify", fixture.string()}), cli);
    EXPECT_EQ(bad.exitCode, 1) << bad.err;
    EXPECT_NE(bad.err.find("ktr640-cli: write failed: the radio does not hold what was written: "
                           "channel 3 TX Freq: in the program 431.67500, in the radio 431.67400"),
              std::string::npos)
        << bad.err;

    // Without --verify the same radio acknowledges every block: the write looks done.
    const CliRun unchecked =
        runCli(toArgs({"write", "--port", faulty.device(), "--fast", fixture.string()}), cli);
    EXPECT_EQ(unchecked.exitCode, 0) << unchecked.err;
}

// Probe prints exactly one line on stdout. It exits 0 only when a radio answers in the mode that
// was set, and exits 1 for a mode mismatch or an absent, held or silent port.
TEST_F(CliLink, TheCableTestSaysWhatAnswers) {
    Simulator radio(toArgs({}));
    Simulator singleHead(toArgs({"--single-head"}));
    Simulator off(toArgs({"--silent"}));
    Simulator offSingleHead(toArgs({"--silent", "--single-head"}));
    Simulator busy(toArgs({}));
    // Holding the port open makes the probe find it held by another program.
    QSerialPort holder(QString::fromStdString(busy.device()));
    ASSERT_TRUE(holder.open(QIODevice::ReadWrite)) << "another program holds the port";
    const QString cli = englishCli();
    const std::string none = "/dev/ktr640-no-such-port";

    const struct {
        std::string port;
        std::vector<std::string> extra;
        int status;
        std::string line;
    } cases[] = {
        {radio.device(), {}, 0, "a KTR640 answers on " + radio.device()},
        {singleHead.device(), {"--single-head"}, 0, "a KTR640 answers on " + singleHead.device()},
        // It answers, but a read or write in this mode would fail.
        {singleHead.device(),
         {},
         1,
         "a KTR640 answers on " + singleHead.device() +
             ": the cable echoes every frame (a single-head cable) but dual-head mode is set"},
        {radio.device(),
         {"--single-head"},
         1,
         "a KTR640 answers on " + radio.device() + ": single-head mode is set"},
        {none, {}, 1, "the device " + none + " does not exist"},
        {busy.device(), {}, 1, busy.device() + " is held by another program"},
        {off.device(), {}, 1, "no bytes at all on " + off.device()},
        {offSingleHead.device(), {"--single-head"}, 1, "only an echo on " + offSingleHead.device()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.port);
        QStringList args = toArgs({"probe", "--port", c.port});
        for (const std::string& e : c.extra)
            args << QString::fromStdString(e);
        const CliRun probe = runCli(args, cli);
        EXPECT_EQ(probe.exitCode, c.status) << probe.err;
        EXPECT_EQ(probe.out.rfind(c.line, 0), 0u) << probe.out;
        EXPECT_EQ(std::count(probe.out.begin(), probe.out.end(), '\n'), 1) << "one line";
    }

    // An ordinary user may not open a root's terminal.
    if (::geteuid() == 0) {
        const CliRun denied = runCli(toArgs({"probe", "--port", radio.device()}), cli, true);
        EXPECT_EQ(denied.exitCode, 1);
        EXPECT_EQ(denied.out.rfind("no permission to open " + radio.device(), 0), 0u)
            << denied.out << denied.err;
    }
}

// The ini maps com1 to a device that does not exist, and the port list must say how to fix it. A
// read on COM1 must then fail with a hint naming `--port` but without the usage text.
TEST_F(CliLink, ThePortListShowsThePortsWhoseDeviceIsMissing) {
    const QString cli = englishCli("com1=/dev/ktr640-none\r\n");
    const CliRun ports = runCli(toArgs({"ports"}), cli);
    EXPECT_EQ(ports.exitCode, 0) << ports.err;
    EXPECT_EQ(ports.out.rfind("Device", 0), 0u) << ports.out;
    // The tool's own way to mend it, not the window's menu.
    EXPECT_NE(ports.out.find("COM1: the device /dev/ktr640-none does not exist: plug in the "
                             "cable and name its device with --port, or map it in the [serial] "
                             "section of myini.ini"),
              std::string::npos)
        << ports.out;
    const CliRun read =
        runCli(toArgs({"read", "--port", "COM1", "--out", (dir / "r.vkx").string()}), cli);
    EXPECT_EQ(read.exitCode, 1);
    EXPECT_NE(read.err.find("--port"), std::string::npos) << read.err;
    EXPECT_EQ(read.err.find("Options"), std::string::npos) << read.err;

    // The tool speaks English whatever interface language the window was left in.
    std::ofstream(dir / "myini.ini", std::ios::binary)
        << "[open]\r\nlang=0\r\n[serial]\r\ncom1=/dev/ktr640-none\r\n";
    const CliRun chinese = runCli(toArgs({"ports"}), cli);
    EXPECT_EQ(chinese.out, ports.out);
}

} // namespace
} // namespace ktr::test
