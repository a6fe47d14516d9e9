#pragma once

#include "exchange/SkippedRow.h"
#include "model/ChannelRecord.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace ktr {
struct Codeplug;
}

namespace ktr::exchange {

// Where the rows of a file go.
enum class Placement {
    byLocation,  // every row's Location names a channel of its own
    inFileOrder, // from channel 1 on
    afterLast,   // the free channels after the last programmed one (the append choice)
};

// Why a whole file is refused.
enum class Refusal {
    notText,           // neither UTF-8 nor code page 936
    noFrequencyColumn, // no header naming a Frequency column
    noUsableRow,       // every row skipped (see skipped)
};

struct ImportedChannel {
    int line = 0;
    int channel = 0; // 1..128
    ChannelRecord record;
};

// What an import would do, decided whole before anything changes.
struct ImportPlan {
    std::vector<ImportedChannel> channels; // in file order
    std::vector<SkippedRow> skipped;       // in file order
    Placement placement = Placement::inFileOrder;
    int replaced = 0;               // programmed channels the import overwrites
    std::optional<Refusal> refusal; // set: the import must not be applied
};

struct ImportOptions {
    bool append = false;
};

// A CSV file far larger than any channel list or repeater directory.
inline constexpr std::size_t kMaxCsvBytes = std::size_t{16} << 20;

// Reads a CSV file's bytes against the codeplug as it stands: the selected band's receive
// range, the programmed channels, the language of its value texts.
ImportPlan planImport(std::string_view bytes, const Codeplug& codeplug, ImportOptions options);
// The same from a file; throws std::runtime_error naming the path when it cannot be read.
ImportPlan planImportFile(const std::filesystem::path& path, const Codeplug& codeplug,
                          ImportOptions options);

// Writes the planned channels into the codeplug in one go; a refused plan changes nothing.
void applyImport(const ImportPlan& plan, Codeplug& codeplug);

} // namespace ktr::exchange
