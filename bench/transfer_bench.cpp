// A full read and a full write through ktr640-sim on a pseudo-terminal, at the real timing,
// against the time the bytes alone would take on a 9600 baud line.
//
//   transfer_bench [--single-head]
#include "CountingPort.h"
#include "MSComm.h"
#include "link/LinkTransfer.h"
#include "link/StartChannel.h"
#include "model/Codeplug.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <cstdio>
#include <cstring>

namespace {

constexpr double kBitsPerByte = 10.0; // start bit, 8 data bits, stop bit
constexpr double kBaud = 9600.0;

struct Figures {
    bool ok = false;
    double seconds = 0;
    std::size_t sent = 0;
    std::size_t received = 0;
};

Figures measure(ktr::bench::CountingPort& port, ktr::Codeplug& codeplug, ktr::CommMode mode,
                ktr::TransferDirection direction) {
    port.resetCounts();
    ktr::LinkTransfer transfer(port, codeplug, mode);
    transfer.setStartChannel(ktr::link::prepareStartChannel(codeplug));
    port.setPortOpen(true);
    QElapsedTimer clock;
    clock.start();
    const bool ok = transfer.run(direction);
    const double seconds = static_cast<double>(clock.elapsed()) / 1000.0;
    port.setPortOpen(false);
    return {ok, seconds, port.sent(), port.received()};
}

void print(const char* name, const Figures& f) {
    const std::size_t bytes = f.sent + f.received;
    const double floor = static_cast<double>(bytes) * kBitsPerByte / kBaud;
    std::printf("%-6s %-6s %10.2f %7zu %11zu %7zu %13.2f %6.1fx\n", name, f.ok ? "ok" : "FAILED",
                f.seconds, f.sent, f.received, bytes, floor, floor > 0 ? f.seconds / floor : 0.0);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const bool singleHead = argc > 1 && std::strcmp(argv[1], "--single-head") == 0;

    QProcess sim;
    sim.start(KTR640_SIM, singleHead ? QStringList{"--single-head"} : QStringList{});
    if (!sim.waitForStarted(5000) || !sim.waitForReadyRead(5000)) {
        std::fprintf(stderr, "transfer_bench: ktr640-sim did not start\n");
        return 1;
    }
    const QString device = QString::fromUtf8(sim.readLine()).trimmed();

    ktr::MSComm comm;
    comm.setDevice(device);
    ktr::bench::CountingPort port(comm);
    const auto mode = singleHead ? ktr::CommMode::SingleHead : ktr::CommMode::DualHead;

    std::printf("ktr640-sim on %s, %s cable\n", qPrintable(device),
                singleHead ? "single-head" : "dual-head");
    std::printf("%-6s %-6s %10s %7s %11s %7s %13s %7s\n", "", "result", "elapsed s", "sent B",
                "received B", "wire B", "9600 floor s", "ratio");
    ktr::Codeplug codeplug;
    const Figures read = measure(port, codeplug, mode, ktr::TransferDirection::Read);
    print("read", read);
    const Figures write = measure(port, codeplug, mode, ktr::TransferDirection::Write);
    print("write", write);

    sim.terminate();
    sim.waitForFinished(5000);
    return read.ok && write.ok ? 0 : 1;
}
