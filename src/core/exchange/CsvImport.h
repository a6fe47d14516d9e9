#pragma once

#include "core/exchange/CsvEncoding.h"
#include "core/exchange/SkippedRow.h"
#include "core/model/ChannelRecord.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ktr {
struct Codeplug;
}

namespace ktr::exchange {

// Where the rows of a file go.
enum class Placement {
    byLocation,    // each row to the channel its Location names
    inFileOrder,   // one channel after the other from the first channel
    emptyChannels, // the empty channels from the first channel on, in channel order
};

// Why a whole file is refused.
enum class Refusal {
    notText,           // automatic: neither UTF-8 nor code page 936
    notInEncoding,     // not text of the encoding chosen
    noFrequencyColumn, // no header naming a Frequency column
    noUsableRow,       // every row skipped (see skipped)
};

struct ImportedChannel {
    int line = 0;
    int channel = 0; // 1..128
    ChannelRecord record;
};

// A programmed channel a row replaces.
struct ReplacedChannel {
    int channel = 0;
    std::string alias;    // the channel's alias before
    std::string newAlias; // after
};

// A row whose name is stored otherwise than the file has it.
struct RenamedRow {
    int line = 0;
    std::string name;  // in the file
    std::string alias; // stored
};

// What an import would do, decided whole before anything changes.
struct ImportPlan {
    std::vector<ImportedChannel> channels;             // in file order
    std::vector<SkippedRow> skipped;                   // in file order
    std::vector<ReplacedChannel> replaced;             // in channel order
    std::vector<RenamedRow> renamed;                   // in file order, of the rows imported
    std::vector<std::string> firstNames;               // the first names of the file as read
    csv::Encoding encoding = csv::Encoding::automatic; // the one the file was read in
    Placement placement = Placement::inFileOrder;
    int first = 1;                  // inFileOrder, emptyChannels: the first channel taken
    bool bandKnown = false;         // false: frequencies checked against the radio's coverage only
    std::optional<Refusal> refusal; // set: the import must not be applied
};

struct ImportOptions {
    csv::Encoding encoding = csv::Encoding::automatic;
    // byLocation: in file order from channel 1 when no row has a Location number.
    Placement placement = Placement::byLocation;
    int first = 1; // inFileOrder, emptyChannels: 1..128
};

// How many names the plan keeps for checking the encoding.
inline constexpr std::size_t kFirstNames = 5;

// A CSV file far larger than any channel list or repeater directory.
inline constexpr std::size_t kMaxCsvBytes = std::size_t{16} << 20;

// Reads a CSV file's bytes against the codeplug as it stands: the selected band's ranges, the
// programmed channels, the language of its value texts.
ImportPlan planImport(std::string_view bytes, const Codeplug& codeplug, ImportOptions options);
// The same from a file; throws std::runtime_error naming the path when it cannot be read.
ImportPlan planImportFile(const std::filesystem::path& path, const Codeplug& codeplug,
                          ImportOptions options);

// Writes the planned channels into the codeplug in one go; a refused plan changes nothing.
void applyImport(const ImportPlan& plan, Codeplug& codeplug);

} // namespace ktr::exchange
