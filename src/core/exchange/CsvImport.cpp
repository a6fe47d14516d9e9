/*
 * Plans a channel CSV import against the codeplug without changing it, and applies a finished
 * plan. planImport decodes the bytes, parses them into records, drops blank ones, takes the first
 * as the header and requires a Frequency column. Each later row is read by readChannel, given a
 * channel by Placer and kept as a Candidate; a later row for the same channel marks the earlier
 * one replaced. finish turns the surviving candidates into records and the replaced and renamed
 * lists, and applyImport writes the plan only when nothing refused it.
 */
#include "core/exchange/CsvImport.h"

#include "core/exchange/CsvChannelRow.h"
#include "core/exchange/CsvColumns.h"
#include "core/files/FileIo.h"
#include "core/model/Codeplug.h"

#include <algorithm>
#include <charconv>
#include <map>

namespace ktr::exchange {
namespace {

constexpr int kChannels = ChannelTable::kChannels;

// Accepts only a plain non-negative decimal: empty text, trailing characters, a minus sign and
// values too large for int all give nullopt. "-0" is caught by the front check, since from_chars
// reads it as 0.
std::optional<int> wholeNumber(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() ||
        text.front() == '-')
        return std::nullopt;
    return value;
}

// A row of nothing but separators (and spaces).
bool isBlank(const csv::Record& record) {
    return std::all_of(record.fields.begin(), record.fields.end(),
                       [](const std::string& field) { return trimmed(field).empty(); });
}

// Gives each row that makes a channel the channel it goes to.
class Placer {
public:
    Placer(const ImportOptions& options, const CsvHeader& header, std::span<const csv::Record> rows,
           const ChannelTable& channels)
        : placement_(options.placement), next_(std::clamp(options.first, 1, kChannels)),
          channels_(channels) {
        if (placement_ != Placement::byLocation)
            return;
        // Counted from zero when some row names channel 0; by Location at all when any row
        // names a channel.
        std::optional<int> lowest;
        for (const csv::Record& row : rows)
            if (const auto n = wholeNumber(header.field(row, CsvColumn::Location)))
                lowest = std::min(*n, lowest.value_or(*n));
        // No row has a usable Location, so the rows fill channels one after another from next_
        // instead.
        if (!lowest)
            placement_ = Placement::inFileOrder;
        // With a row naming 0, every Location is shifted up by one: Location 0 goes to channel 1,
        // and a Location equal to kChannels lands past the end and is refused.
        zeroBased_ = lowest == 0;
    }

    Placement placement() const { return placement_; }

    // Called only for rows that read successfully, so in the sequential placements a skipped row
    // uses no channel.
    RowResult<int> place(const CsvRow& row) {
        switch (placement_) {
        case Placement::byLocation:
            return byLocation(row[CsvColumn::Location]);
        case Placement::inFileOrder:
            break;
        case Placement::emptyChannels:
            // Skips the channels already programmed in the codeplug as it stands. Because next_
            // only grows, two rows never get the same channel here.
            while (next_ <= kChannels && !channels_.isEmpty(next_))
                ++next_;
            break;
        }
        if (next_ > kChannels)
            return RowProblem{SkipReason::noFreeChannel, {}};
        return next_++;
    }

private:
    RowResult<int> byLocation(std::string_view location) const {
        const auto n = wholeNumber(location);
        // Computed in long long so that a Location at the top of int's range cannot overflow when
        // shifted. A missing or unreadable Location becomes 0 and is refused, reporting its text.
        const long long channel = n ? *n + (zeroBased_ ? 1LL : 0LL) : 0;
        if (channel < 1 || channel > kChannels)
            return RowProblem{SkipReason::badLocation, std::string(location)};
        return static_cast<int>(channel);
    }

    Placement placement_;
    int next_;
    bool zeroBased_ = false;
    const ChannelTable& channels_;
};

struct Candidate {
    int line = 0;
    int channel = 0;
    RowChannel row;
    bool replaced = false; // by a later row with the same Location
};

// Candidates are visited in file order, so plan.channels and plan.renamed keep file order.
// placeRow gets the channel's current record together with the row, and the old alias is reported
// whenever that record was not empty.
void finish(std::vector<Candidate>& candidates, const Codeplug& codeplug, ImportPlan& plan) {
    for (const Candidate& c : candidates) {
        if (c.replaced)
            continue;
        const ChannelRecord current = codeplug.channels.record(c.channel);
        plan.channels.push_back({c.line, c.channel, placeRow(c.row, current, codeplug.texts)});
        const std::string& alias = plan.channels.back().record[ChannelField::alias];
        if (!current.isEmpty())
            plan.replaced.push_back({c.channel, current[ChannelField::alias], alias});
        // A row that gave no alias is never reported as renamed, whatever alias placeRow stored.
        if (c.row.given[static_cast<std::size_t>(ChannelField::alias)] && c.row.name != alias)
            plan.renamed.push_back({c.line, c.row.name, alias});
    }
    std::sort(
        plan.replaced.begin(), plan.replaced.end(),
        [](const ReplacedChannel& a, const ReplacedChannel& b) { return a.channel < b.channel; });
    // A replaced row's skip entry is pushed when the later row is read, out of line order, so the
    // list is sorted by line here.
    std::stable_sort(plan.skipped.begin(), plan.skipped.end(),
                     [](const SkippedRow& a, const SkippedRow& b) { return a.line < b.line; });
}

} // namespace

ImportPlan planImport(std::string_view bytes, const Codeplug& codeplug, ImportOptions options) {
    const RowContext context{codeplug.settings.activeRxRange(), codeplug.settings.activeTxRange(),
                             codeplug.texts};
    ImportPlan plan;
    plan.encoding = options.encoding;
    plan.bandKnown = context.receive.has_value();
    const auto decoded = csv::decode(bytes, options.encoding);
    if (!decoded) {
        // A failed automatic read means neither candidate encoding fitted, while a failed explicit
        // one blames the chosen encoding. plan.encoding then still holds the requested encoding.
        plan.refusal = options.encoding == csv::Encoding::automatic ? Refusal::notText
                                                                    : Refusal::notInEncoding;
        return plan;
    }
    plan.encoding = decoded->used;
    std::vector<csv::Record> records = csv::parse(decoded->text);
    // Blank records are removed first, so blank lines or rows of bare commas before the header
    // cannot become the header.
    std::erase_if(records, isBlank);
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
    Placer placer(options, header, rows, codeplug.channels);
    plan.placement = placer.placement();
    plan.first =
        plan.placement == Placement::byLocation ? 1 : std::clamp(options.first, 1, kChannels);

    std::vector<Candidate> candidates;
    std::map<int, std::size_t> candidateOf; // channel -> the row that takes it
    for (const csv::Record& record : rows) {
        const CsvRow row(header, record);
        // Names are collected before any check, so skipped rows also count toward the first names.
        if (const std::string_view name = row[CsvColumn::Name];
            !name.empty() && plan.firstNames.size() < kFirstNames)
            plan.firstNames.emplace_back(name);
        // Only the last record can be unclosed, because an open quoted field runs to the end of
        // the text.
        if (!record.closed) {
            plan.skipped.push_back({record.line, {SkipReason::unclosedQuote, {}}});
            continue;
        }
        auto channel = readChannel(row, context);
        if (const auto* problem = std::get_if<RowProblem>(&channel)) {
            plan.skipped.push_back({record.line, *problem});
            continue;
        }
        const auto target = placer.place(row);
        if (const auto* problem = std::get_if<RowProblem>(&target)) {
            plan.skipped.push_back({record.line, *problem});
            continue;
        }
        const int number = std::get<int>(target);
        if (const auto earlier = candidateOf.find(number); earlier != candidateOf.end()) {
            Candidate& replaced = candidates[earlier->second];
            replaced.replaced = true;
            plan.skipped.push_back(
                {replaced.line,
                 {SkipReason::replacedByLater, std::string(row[CsvColumn::Location]),
                  std::to_string(record.line)}});
        }
        candidateOf[number] = candidates.size();
        candidates.push_back({record.line, number, std::move(std::get<RowChannel>(channel))});
    }
    finish(candidates, codeplug, plan);
    // Every row was skipped, or the file held only its header.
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
