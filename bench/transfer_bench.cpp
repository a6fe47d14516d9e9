// A full read (what Compare with radio costs), a full write, a write verified by reading it back
// and a write that keeps the radio's programming first, through ktr640-sim on a pseudo-terminal,
// paced at 9600 baud with 5 ms of radio latency, with the standard timing and with the fast link,
// against the floor: every byte's wire time plus the radio's latency once per reply.
//
//   transfer_bench [--single-head] [--fast-only]
#include "CountingPort.h"
#include "core/link/LinkTexts.h"
#include "core/link/LinkTransfer.h"
#include "core/link/StartChannel.h"
#include "core/model/Codeplug.h"
#include "serial/SerialLink.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

namespace {

// Ten bits on the wire per byte, so 9600 baud carries 960 bytes a second.
constexpr double kBitsPerByte = 10.0; // start bit, 8 data bits, stop bit
constexpr int kBaud = 9600;
constexpr int kLatencyMs = 5;

struct Figures {
    bool ok = false;
    double seconds = 0;
    double floor = 0;    // seconds
    std::string failure; // why it failed, for the line after the figures
};

// Counts since the last resetCounts: 10 000 bytes and 200 frames give 10 000 × 10 / 9600 ≈ 10.42 s
// of wire time plus 200 × 5 ms = 1.00 s, a floor of about 11.42 s.
double floorSeconds(const ktr::bench::CountingPort& port) {
    const auto bytes = static_cast<double>(port.sent() + port.received());
    return bytes * kBitsPerByte / kBaud + port.frames() * kLatencyMs / 1000.0;
}

Figures measure(ktr::bench::CountingPort& port, ktr::Codeplug& codeplug, ktr::CommMode mode,
                ktr::TransferDirection direction, bool fast, bool verify = false,
                bool keepRadio = false) {
    // Reset first so the floor counts this transfer's bytes and frames only.
    port.resetCounts();
    // A fresh transfer object per measurement, so no setting carries from one measurement to the
    // next.
    ktr::LinkTransfer transfer(port, codeplug, mode);
    transfer.setStartChannel(ktr::link::prepareStartChannel(codeplug));
    transfer.setFast(fast);
    transfer.setVerify(verify);
    if (keepRadio)
        transfer.setKeepRadio([](const ktr::Codeplug&) { return std::optional<std::string>(); });
    // The clock starts after the port is open and stops before it closes, so opening and closing
    // are not timed.
    port.setOpen(true);
    QElapsedTimer clock;
    clock.start();
    const bool ok = transfer.run(direction);
    const double seconds = static_cast<double>(clock.elapsed()) / 1000.0;
    port.setOpen(false);
    // Failure text only on failure, in the codeplug's own texts.
    return {ok, seconds, floorSeconds(port),
            ok ? "" : failureLine(transfer.failure(), codeplug.texts)};
}

void print(const char* path, bool fast, const char* direction, const Figures& f) {
    std::printf("%-5s %-10s %-13s %-7s %8.2f %8.2f %7.2fx\n", path, fast ? "fast" : "standard",
                direction, f.ok ? "ok" : "FAILED", f.seconds, f.floor,
                f.floor > 0 ? f.seconds / f.floor : 0.0);
    if (!f.ok)
        std::printf("      %s\n", f.failure.c_str());
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const bool singleHead = args.contains(QStringLiteral("--single-head"));
    const bool fastOnly = args.contains(QStringLiteral("--fast-only"));

    QProcess sim;
    QStringList simArgs{"--baud", QString::number(kBaud), "--latency", QString::number(kLatencyMs)};
    if (singleHead)
        simArgs << "--single-head";
    sim.start(KTR640_SIM, simArgs);
    if (!sim.waitForStarted(5000) || !sim.waitForReadyRead(5000)) {
        std::fprintf(stderr, "transfer_bench: ktr640-sim did not start\n");
        return 1;
    }
    // The simulator's first output line is the device path.
    const QString device = QString::fromUtf8(sim.readLine()).trimmed();

    ktr::SerialLink comm;
    comm.setDevice(device);
    // Every transfer goes through the counting wrapper, which forwards to the serial link.
    ktr::bench::CountingPort port(comm);
    const auto mode = singleHead ? ktr::CommMode::SingleHead : ktr::CommMode::DualHead;

    std::printf("ktr640-sim on %s at %d baud, %d ms latency, %s cable\n", qPrintable(device), kBaud,
                kLatencyMs, singleHead ? "single-head" : "dual-head");
    std::printf("%-5s %-10s %-13s %-7s %8s %8s %8s\n", "path", "link", "", "result", "time s",
                "floor s", "ratio");
    bool allOk = true;
    // Standard timing first, then the fast link; --fast-only leaves out the standard pass.
    for (const bool fast : {false, true}) {
        if (fastOnly && !fast)
            continue;
        // One codeplug per link: the read fills it and the three writes send back what was read.
        ktr::Codeplug codeplug;
        const Figures read = measure(port, codeplug, mode, ktr::TransferDirection::Read, fast);
        print("core", fast, "read", read);
        const Figures write = measure(port, codeplug, mode, ktr::TransferDirection::Write, fast);
        print("core", fast, "write", write);
        const Figures verified =
            measure(port, codeplug, mode, ktr::TransferDirection::Write, fast, true);
        print("core", fast, "write+verify", verified);
        const Figures kept =
            measure(port, codeplug, mode, ktr::TransferDirection::Write, fast, false, true);
        print("core", fast, "keep+write", kept);
        // Any failed transfer makes the exit status 1.
        allOk = allOk && read.ok && write.ok && verified.ok && kept.ok;
    }

    sim.terminate();
    sim.waitForFinished(5000);
    return allOk ? 0 : 1;
}
