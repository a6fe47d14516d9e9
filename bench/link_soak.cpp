// Transfers through ktr640-sim on a pseudo-terminal, paced at 9600 baud with 5 ms of radio
// latency, over a line that makes faults at random (late, lost, doubled and corrupted replies,
// noise, busy) at each of several rates. Reads and writes take turns; each is judged against
// the radio's memory image: succeeded, failed with a message, or silently wrong (success
// reported while the file and the radio's memory differ). Prints the share that succeeds at
// each rate.
//
//   link_soak [--transfers N] [--rates R,R,...] [--standard] [--single-head] [--seed S]
//
// N transfers per rate (40 when not given); rates in faults per 1000 bytes the radio sends
// (1,3 when not given); the fast link unless --standard.
#include "core/i18n/LanguagePack.h"
#include "core/i18n/PackTexts.h"
#include "core/link/LinkTexts.h"
#include "core/link/LinkTransfer.h"
#include "core/link/StartChannel.h"
#include "core/model/Codeplug.h"
#include "serial/SerialLink.h"
#include "sim/CleanTransfer.h"
#include "sim/FactoryImage.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace {

using ktr::TransferDirection;
using Image = ktr::sim::VirtualRadio::Image;

// Defaults match the usage line: 40 transfers per rate, rates 1 and 3, the fast link, the
// dual-head cable and seed 1.
struct Options {
    int transfers = 40;
    std::vector<double> rates{1.0, 3.0};
    bool fast = true;
    bool singleHead = false;
    unsigned seed = 1;
};

// Walks the arguments from index 1, past the program's name; a flag that takes a value reads the
// argument after it and skips it with ++i, and an argument it does not know is passed over.
Options parse(const QStringList& args) {
    Options options;
    for (int i = 1; i < args.size(); ++i) {
        const QString& arg = args[i];
        // Empty when the flag is the last argument.
        const QString value = i + 1 < args.size() ? args[i + 1] : QString();
        if (arg == "--transfers") {
            options.transfers = value.toInt();
            ++i;
        } else if (arg == "--rates") {
            options.rates.clear();
            // For example --rates 0.5,2,10 replaces the defaults with three rates, 0.5, 2 and 10,
            // run in that order.
            for (const QString& r : value.split(','))
                options.rates.push_back(r.toDouble());
            ++i;
        } else if (arg == "--seed") {
            options.seed = value.toUInt();
            ++i;
        } else if (arg == "--standard") {
            options.fast = false;
        } else if (arg == "--single-head") {
            options.singleHead = true;
        }
    }
    return options;
}

// Reads the memory image file that ktr640-sim keeps; gives nothing when the file cannot be opened
// or its length is not exactly that of an Image.
std::optional<Image> readImage(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    Image image{};
    if (static_cast<std::size_t>(bytes.size()) != image.size())
        return std::nullopt;
    std::copy(bytes.begin(), bytes.end(), image.begin());
    return image;
}

// Two codeplugs that differ in every channel record and alias, so each write changes the radio.
void prepareCodeplugs(ktr::Codeplug& first, ktr::Codeplug& second) {
    // Both start from cleanRead of the factory image, and only the second is then changed: for n =
    // 1 its frequency is 431.00625, for n = 30 it is 430.18750.
    ktr::sim::cleanRead(ktr::sim::factoryImage()).restoreInto(first);
    ktr::sim::cleanRead(ktr::sim::factoryImage()).restoreInto(second);
    for (int n = 1; n <= ktr::ChannelTable::kChannels; ++n) {
        char frequency[16];
        std::snprintf(frequency, sizeof frequency, "%03d.%05d", 430 + n % 30, n * 625 % 100000);
        second.channels.setField(n, ktr::ChannelField::rxFrequency, frequency);
        second.channels.applyNewChannelValues(n);
        second.channels.setField(n, ktr::ChannelField::alias, "CH" + std::to_string(n));
    }
}

// Failure lines in English, as ktr640-cli writes them.
ktr::UiTexts englishTexts() {
    // The default texts stay in place when the english pack cannot be loaded.
    ktr::UiTexts texts;
    if (const auto pack = ktr::LanguagePack::load(KTR640_LANG_DIR, "english"))
        ktr::applyPackToTexts(*pack, texts);
    return texts;
}

// One rate's results; seconds sums the transfer times, so the mean printed is seconds divided by
// total().
struct Tally {
    int succeeded = 0;
    int failed = 0;
    int silentlyWrong = 0;
    double seconds = 0;
    int total() const { return succeeded + failed + silentlyWrong; }
};

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const Options options = parse(app.arguments());
    const auto mode = options.singleHead ? ktr::CommMode::SingleHead : ktr::CommMode::DualHead;
    ktr::Codeplug codeplugs[2];
    prepareCodeplugs(codeplugs[0], codeplugs[1]);
    const ktr::UiTexts english = englishTexts();

    std::printf("ktr640-sim at 9600 baud, 5 ms latency, %s cable, %s link, seed %u\n",
                options.singleHead ? "single-head" : "dual-head",
                options.fast ? "fast" : "standard", options.seed);
    std::printf("%-12s %9s %9s %8s %8s %9s %8s\n", "faults/1000", "transfers", "succeeded", "share",
                "failed", "wrong", "mean s");
    std::fflush(stdout);
    // Becomes false once any rate has a silently wrong transfer, and decides the exit status.
    bool noneWrong = true;
    for (const double rate : options.rates) {
        // Each rate gets its own folder and simulator process, so one rate's memory image does not
        // carry into the next.
        QTemporaryDir dir;
        const QString imagePath = dir.filePath("radio.img");
        QProcess sim;
        QStringList simArgs{"--baud",    "9600",
                            "--latency", "5",
                            "--image",   imagePath,
                            "--seed",    QString::number(options.seed),
                            "--faults",  QString::number(rate)};
        if (options.singleHead)
            simArgs << "--single-head";
        sim.start(KTR640_SIM, simArgs);
        // The simulator's first output line names the pseudo-terminal that is read below.
        if (!sim.waitForStarted(5000) || !sim.waitForReadyRead(5000)) {
            std::fprintf(stderr, "link_soak: ktr640-sim did not start\n");
            return 1;
        }
        ktr::SerialLink comm;
        comm.setDevice(QString::fromUtf8(sim.readLine()).trimmed());

        Tally tally;
        Image radio = ktr::sim::factoryImage(); // what the radio holds between transfers
        for (int i = 0; i < options.transfers; ++i) {
            // Even transfers read and odd ones write, so 40 transfers give 20 of each.
            const auto direction = i % 2 == 0 ? TransferDirection::Read : TransferDirection::Write;
            ktr::Codeplug read;
            ktr::Codeplug& codeplug =
                direction == TransferDirection::Read ? read : codeplugs[i / 2 % 2];
            // The same start channel goes to the transfer and to cleanWrite, so the expected image
            // is built with the same choice.
            const std::optional<int> startChannel = ktr::link::prepareStartChannel(codeplug);
            ktr::LinkTransfer transfer(comm, codeplug, mode);
            transfer.setFast(options.fast);
            transfer.setStartChannel(startChannel);
            // The port opens for each transfer and closes after it; the clock covers run() alone.
            comm.setOpen(true);
            QElapsedTimer clock;
            clock.start();
            const bool ok = transfer.run(direction);
            tally.seconds += static_cast<double>(clock.elapsed()) / 1000.0;
            comm.setOpen(false);

            // The image the simulator holds after the transfer is what both directions are judged
            // against.
            const auto after = readImage(imagePath);
            if (!after) {
                std::fprintf(stderr, "link_soak: no memory image from ktr640-sim\n");
                return 1;
            }
            // A read must give the same state as cleanRead of that image; a write must leave
            // exactly the image cleanWrite builds from the codeplug, the previous image and the
            // start channel.
            const bool exact = direction == TransferDirection::Read
                                   ? ktr::CodeplugState::of(codeplug) == ktr::sim::cleanRead(*after)
                                   : *after == ktr::sim::cleanWrite(codeplug, radio, startChannel);
            // Taken whatever the outcome, so the next write's expected image starts from what the
            // radio really holds, a partly written one included.
            radio = *after;
            // A failed transfer counts as failed whether or not the memory matches; only a
            // reported success with a mismatch is silently wrong.
            if (ok && exact) {
                ++tally.succeeded;
            } else if (ok) {
                ++tally.silentlyWrong;
                std::printf("  transfer %d (%s): SILENTLY WRONG\n", i + 1,
                            direction == TransferDirection::Read ? "read" : "write");
            } else {
                ++tally.failed;
                std::printf("  transfer %d (%s) failed: %s\n", i + 1,
                            direction == TransferDirection::Read ? "read" : "write",
                            ktr::failureLine(transfer.failure(), english).c_str());
            }
            std::fflush(stdout);
        }
        sim.terminate();
        sim.waitForFinished(5000);
        // Share is succeeded over total, so 38 of 40 prints 95.0%; max(1, ...) keeps a run of 0
        // transfers from dividing by zero.
        std::printf("%-12.1f %9d %9d %7.1f%% %8d %9d %8.1f\n", rate, tally.total(), tally.succeeded,
                    100.0 * tally.succeeded / std::max(1, tally.total()), tally.failed,
                    tally.silentlyWrong, tally.seconds / std::max(1, tally.total()));
        std::fflush(stdout);
        noneWrong = noneWrong && tally.silentlyWrong == 0;
    }
    return noneWrong ? 0 : 1;
}
