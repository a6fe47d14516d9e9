// Channel grid figures, offscreen: how long the grid takes to repaint all 128 channel rows, and
// how long a full read's 128 channel updates take to reach the grid and its screen.
#include "app/editor/ChannelEditPage.h"
#include "app/widgets/TextGrid.h"
#include "core/model/Codeplug.h"

#include <QApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using ktr::ChannelField;

// Milliseconds per run: the median and the fastest of `runs`.
struct Figure {
    double median;
    double fastest;
};

Figure measure(int runs, const std::function<void()>& run) {
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        const auto start = Clock::now();
        run();
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    std::sort(ms.begin(), ms.end());
    return {ms[ms.size() / 2], ms.front()};
}

void print(const char* what, const Figure& f) {
    std::printf("%-52s median %8.3f ms   fastest %8.3f ms\n", what, f.median, f.fastest);
}

// 128 complete channels as a read from the radio leaves them; `variant` changes every field
// that can change, so each update really rewrites the cells.
std::vector<ktr::ChannelRecord> readChannels(int variant) {
    ktr::Codeplug scratch;
    std::vector<ktr::ChannelRecord> records;
    for (int row = 1; row <= ktr::ChannelTable::kChannels; ++row) {
        char rx[16];
        std::snprintf(rx, sizeof rx, "%03d.%05d", 400 + row % 70, (row * 125 + variant) % 100000);
        scratch.channels.setField(row, ChannelField::rxFrequency, rx);
        scratch.channels.applyNewChannelValues(row);
        ktr::ChannelRecord r = scratch.channels.record(row);
        r[ChannelField::rxTone] = variant ? "67.0" : "D023N";
        r[ChannelField::txPower] = variant ? "低功率" : "高功率";
        r[ChannelField::alias] = variant ? "CH" + std::to_string(row) : "";
        records.push_back(std::move(r));
    }
    return records;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    ktr::Codeplug plug;
    plug.settings.selectOrAddBand(ktr::BandField::band1Rx, "400-470MHz");
    plug.channels.fillLinkColumn();
    ktr::app::ChannelEditPage page(plug);
    ktr::TextGrid& grid = *page.grid();
    // Tall enough that every channel row is in view at once.
    page.resize(900, grid.rowCount() * (grid.rowHeight(1) + grid.gridLineWidth()) + 120);
    page.show();
    QApplication::processEvents();
    std::printf("channel rows in view: %d of %d\n", grid.visibleRowCount(),
                ktr::ChannelTable::kChannels);

    const std::vector<ktr::ChannelRecord> reads[] = {readChannels(0), readChannels(1)};
    int next = 0;
    const auto loadRead = [&] {
        const auto& records = reads[next];
        next = 1 - next;
        for (int row = 1; row <= ktr::ChannelTable::kChannels; ++row)
            plug.channels.setRecord(row, records[static_cast<std::size_t>(row - 1)]);
    };
    loadRead();
    QApplication::processEvents();

    constexpr int kRuns = 60;
    const auto repaint = [&] { grid.viewport()->repaint(); };
    plug.channels.clearAllChannels();
    QApplication::processEvents();
    print("repaint of all 128 rows, empty channels", measure(kRuns, repaint));
    loadRead();
    QApplication::processEvents();
    print("repaint of all 128 rows, complete channels", measure(kRuns, repaint));
    print("128 channel updates reaching the grid", measure(kRuns, loadRead));
    print("128 channel updates, then the repaint they cause", measure(kRuns, [&] {
              loadRead();
              QApplication::processEvents();
          }));
    return 0;
}
