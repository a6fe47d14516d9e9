/*
 * Turns a codeplug's programmed channels into channel CSV text. exportCsv writes the header from
 * csvColumnNames, then asks rowOf for each non-empty channel, and rowOf fills a CsvFields array
 * column by column. Frequencies go through writeDuplex and tones through writeTones. Bandwidth,
 * scan and power are found by recognising the channel's stored value texts through the codeplug's
 * texts. Columns that rowOf does not set stay empty.
 */
#include "core/exchange/CsvExport.h"

#include "core/exchange/CsvChannelRow.h"
#include "core/exchange/CsvColumns.h"
#include "core/exchange/CsvTones.h"
#include "core/files/FileIo.h"
#include "core/model/Codeplug.h"

#include <array>

namespace ktr::exchange {
namespace {

using C = CsvColumn;
using F = ChannelField;

constexpr long long kRasterHz = 5'000;
// The other tools read Power as watts; these are the radio's nominal ones.
constexpr std::string_view kHighWatts = "5.0W";
constexpr std::string_view kLowWatts = "1.0W";

// True when the field's stored text, recognised against the field's list of values, is the given
// value.
bool is(const Codeplug& codeplug, const ChannelRecord& channel, F field, ValueText value) {
    return codeplug.texts.recognise(channel[field], channelFieldInfo(field).values) == value;
}

ToneCode toneOf(const Codeplug& codeplug, const ChannelRecord& channel, F field) {
    // A tone text that fromText cannot read falls back to the default ToneCode.
    return tones::fromText(channel[field], codeplug.texts.offText()).value_or(ToneCode{});
}

// Duplex and Offset: the transmit frequency as an offset from the receive one. A channel
// whose transmit frequency was erased transmits on none.
void writeDuplex(long long receiveHz, const std::string& transmit, CsvFields& fields) {
    const auto transmitHz = hertzOf(transmit);
    std::string& duplex = at(fields, C::Duplex);
    // Equal receive and transmit frequencies match no branch, so Duplex stays empty, as CsvFields
    // starts.
    if (!transmitHz)
        duplex = "off";
    else if (*transmitHz > receiveHz)
        duplex = "+";
    else if (*transmitHz < receiveHz)
        duplex = "-";
    // Offset holds the size of the difference and Duplex its sign. For example, 145.500 MHz
    // receive with 145.000 MHz transmit gives Duplex "-" and 500000 Hz for sixDecimals. Without a
    // transmit frequency the offset is 0.
    const long long offset = transmitHz ? *transmitHz - receiveHz : 0;
    at(fields, C::Offset) = sixDecimals(offset < 0 ? -offset : offset);
}

CsvFields rowOf(const Codeplug& codeplug, int number, const ChannelRecord& channel) {
    CsvFields fields;
    // An unreadable receive frequency counts as 0 Hz.
    const long long receiveHz = hertzOf(channel[F::rxFrequency]).value_or(0);
    at(fields, C::Location) = std::to_string(number);
    at(fields, C::Name) = channel[F::alias];
    at(fields, C::Frequency) = sixDecimals(receiveHz);
    writeDuplex(receiveHz, channel[F::txFrequency], fields);
    writeTones({toneOf(codeplug, channel, F::txTone), toneOf(codeplug, channel, F::rxTone)},
               fields);
    at(fields, C::Mode) = is(codeplug, channel, F::bandwidth, ValueText::narrow) ? "NFM" : "FM";
    // A frequency on the 5 kHz raster gets the 5.00 step and anything else gets 6.25. For example,
    // 145512500 Hz leaves 2500 over, so it gets 6.25.
    at(fields, C::TStep) = receiveHz % kRasterHz == 0 ? "5.00" : "6.25";
    at(fields, C::Skip) = is(codeplug, channel, F::scanAdd, ValueText::off) ? "S" : "";
    at(fields, C::Power) =
        is(codeplug, channel, F::txPower, ValueText::lowPower) ? kLowWatts : kHighWatts;
    return fields;
}

} // namespace

std::string exportCsv(const Codeplug& codeplug) {
    const auto names = csvColumnNames();
    const std::vector<std::string> header(names.begin(), names.end());
    std::string text = csv::formatRecord(header);
    // Location carries the channel number from 1, so reading the file back by Location puts each
    // row into the channel it came from.
    for (int number = 1; number <= ChannelTable::kChannels; ++number)
        if (!codeplug.channels.isEmpty(number))
            text += csv::formatRecord(rowOf(codeplug, number, codeplug.channels.record(number)));
    return text;
}

void exportCsvFile(const std::filesystem::path& path, const Codeplug& codeplug) {
    fileio::writeFileAtomically(path, exportCsv(codeplug));
}

} // namespace ktr::exchange
