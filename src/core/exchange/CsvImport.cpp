#include "exchange/CsvImport.h"

#include "exchange/CsvChannelRow.h"
#include "exchange/CsvColumns.h"
#include "files/FileIo.h"
#include "model/Codeplug.h"

#include <algorithm>
#include <charconv>
#include <set>

namespace ktr::exchange {
namespace {

constexpr int kChannels = ChannelTable::kChannels;

std::optional<int> wholeNumber(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() ||
        text.front() == '-')
        return std::nullopt;
    return value;
}

// The channel numbers the Location column gives every data row, when it names a channel of
// its own for each: 1..128, or 0..127 counted from zero; nullopt otherwise.
std::optional<std::vector<int>> locations(const CsvHeader& header,
                                          std::span<const csv::Record> rows) {
    std::vector<int> numbers;
    for (const csv::Record& row : rows) {
        const auto n = wholeNumber(header.field(row, CsvColumn::Location));
        if (!n)
            return std::nullopt;
        numbers.push_back(*n);
    }
    if (numbers.empty())
        return numbers;
    if (std::set<int>(numbers.begin(), numbers.end()).size() != numbers.size())
        return std::nullopt;
    const auto [lowest, highest] = std::minmax_element(numbers.begin(), numbers.end());
    if (*lowest >= 1 && *highest <= kChannels)
        return numbers;
    if (*lowest >= 0 && *highest <= kChannels - 1) {
        for (int& n : numbers)
            ++n;
        return numbers;
    }
    return std::nullopt;
}

int lastProgrammed(const ChannelTable& channels) {
    for (int row = kChannels; row >= 1; --row)
        if (!channels.isEmpty(row))
            return row;
    return 0;
}

} // namespace

ImportPlan planImport(std::string_view bytes, const Codeplug& codeplug, ImportOptions options) {
    ImportPlan plan;
    const auto text = csv::toUtf8(bytes);
    if (!text) {
        plan.refusal = Refusal::notText;
        return plan;
    }
    const std::vector<csv::Record> records = csv::parse(*text);
    if (records.empty()) {
        plan.refusal = Refusal::noFrequencyColumn;
        return plan;
    }
    const CsvHeader header(records.front().fields);
    if (!header.has(CsvColumn::Frequency)) {
        plan.refusal = Refusal::noFrequencyColumn;
        return plan;
    }
    const std::span<const csv::Record> rows = std::span(records).subspan(1);

    // Which row goes where is a property of the whole file, skipped rows included.
    const auto numbers = options.append ? std::nullopt : locations(header, rows);
    plan.placement = options.append ? Placement::afterLast
                     : numbers      ? Placement::byLocation
                                    : Placement::inFileOrder;
    int next = options.append ? lastProgrammed(codeplug.channels) + 1 : 1;

    const RowContext context{codeplug.settings.activeRxRange(), codeplug.texts};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const csv::Record& row = rows[i];
        if (!row.closed) {
            plan.skipped.push_back({row.line, {SkipReason::unclosedQuote, {}}});
            continue;
        }
        auto channel = readChannel(CsvRow(header, row), context);
        if (const auto* problem = std::get_if<RowProblem>(&channel)) {
            plan.skipped.push_back({row.line, *problem});
            continue;
        }
        const int target = numbers ? (*numbers)[i] : next++;
        if (target > kChannels) {
            plan.skipped.push_back({row.line, {SkipReason::noFreeChannel, {}}});
            continue;
        }
        plan.replaced += codeplug.channels.isEmpty(target) ? 0 : 1;
        plan.channels.push_back({row.line, target, std::move(std::get<ChannelRecord>(channel))});
    }
    if (plan.channels.empty())
        plan.refusal = Refusal::noUsableRow;
    return plan;
}

ImportPlan planImportFile(const std::filesystem::path& path, const Codeplug& codeplug,
                          ImportOptions options) {
    return planImport(fileio::readFile(path, kMaxCsvBytes), codeplug, options);
}

void applyImport(const ImportPlan& plan, Codeplug& codeplug) {
    if (plan.refusal)
        return;
    for (const ImportedChannel& imported : plan.channels)
        codeplug.channels.setRecord(imported.channel, imported.record);
}

} // namespace ktr::exchange
