// CSV import: whatever a file holds, it is refused and changes nothing, or it is imported so that
// an export of the result, imported again, gives the same channels without a word.
#include "FuzzCheck.h"
#include "core/exchange/CsvExport.h"
#include "core/exchange/CsvImport.h"
#include "core/files/ChannelFile.h"
#include "core/model/Codeplug.h"

using namespace ktr;
using namespace ktr::exchange;

namespace {

using F = ChannelField;

void program(Codeplug& plug, int row, const char* frequency, const char* alias) {
    plug.channels.setField(row, F::rxFrequency, frequency);
    plug.channels.applyNewChannelValues(row);
    plug.channels.setField(row, F::alias, alias);
}

// A codeplug in band 400-470 MHz, transmitting in 430-450 MHz, with channels for rows to
// replace: one of them with every switch the CSV has no column for set the other way.
void fillBase(Codeplug& plug) {
    plug.settings.selectOrAddBand(BandField::band1Rx, "400-470MHz");
    plug.settings.selectOrAddBand(BandField::band1Tx, "430-450MHz");
    program(plug, 1, "438.50000", "HILL");
    for (const F f : {F::dtmf, F::pttId, F::vox, F::busyLock, F::showAlias})
        plug.channels.setField(1, f, plug.texts.onText());
    plug.channels.setField(1, F::tailElimination, plug.texts.offText());
    plug.channels.setField(1, F::voiceMode, plug.texts.scrambleText());
    program(plug, 5, "446.00625", "");
    program(plug, 128, "430.02525", "END");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    // The first byte chooses how the file is read and placed; the rest is the file.
    const unsigned choice = data[0];
    const ImportOptions options{static_cast<csv::Encoding>(choice % 4),
                                static_cast<Placement>(choice / 4 % 3),
                                1 + static_cast<int>(choice / 12) * 6};
    const std::string_view file = fuzz::asText(data + 1, size - 1);

    Codeplug plug;
    fillBase(plug);
    const std::string before = channelfile::encode(plug);
    const ImportPlan plan = planImport(file, plug, options);
    applyImport(plan, plug);
    if (plan.refusal) {
        fuzz::require(channelfile::encode(plug) == before, "a refused file changes nothing");
        return 0;
    }
    fuzz::require(!plan.channels.empty(), "an import that is not refused takes a row");

    const std::string imported = channelfile::encode(plug);
    const ImportPlan again = planImport(exportCsv(plug), plug, {});
    fuzz::require(!again.refusal && again.skipped.empty() && again.renamed.empty(),
                  "an export imports again without a skipped row or a changed name");
    Codeplug copy;
    channelfile::decode(imported, "imported.vkx", copy);
    applyImport(again, copy);
    fuzz::require(channelfile::encode(copy) == imported,
                  "import, export, import gives the same channels");
    return 0;
}
