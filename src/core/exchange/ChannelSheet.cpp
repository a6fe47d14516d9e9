/*
 * Builds the printable channel sheet from a codeplug without changing it. composeChannelSheet
 * first fills the heading texts. addChannels then copies the grid's headers and each programmed
 * channel's cells in grid column order. addSettings adds every radio-wide setting except the two
 * password settings, followed by the band ranges. All labels and headers come from the codeplug's
 * UiTexts and ChannelTable, so the sheet appears in the language those texts are in.
 */
#include "core/exchange/ChannelSheet.h"

#include "core/exchange/CsvColumns.h"
#include "core/exchange/SettingValues.h"
#include "core/model/ChannelListOps.h"
#include "core/model/Codeplug.h"
#include "core/util/TextFormat.h"

#include <cstdio>

namespace ktr::exchange {
namespace {

// The radio's secret has no place on a sheet that travels in a radio bag.
bool printed(const SettingInfo& info) {
    return info.id != Setting::password && info.id != Setting::changePassword;
}

// A value as paper shows it: the step list's texts ("6.25kHZ") as units are written, "6.25 kHz".
std::string printedValue(const Codeplug& codeplug, Setting s) {
    // Only the frequency step is reformatted, and only when autoAddStepMhz gives a positive MHz
    // value; any other case uses the usual value text. For example, 0.00625 MHz times 1000 prints
    // "6.25 kHz", because %g drops trailing zeros.
    if (s == Setting::frequencyStep)
        if (const double mhz = channel_ops::autoAddStepMhz(codeplug.settings.value(s)); mhz > 0) {
            char text[64];
            std::snprintf(text, sizeof text, "%g kHz", mhz * 1000);
            return text;
        }
    return settingValueText(codeplug, s);
}

// The fields the channel grid shows, in its column order.
std::vector<ChannelField> gridFields() {
    // Grid columns run from 1 up to, but not including, kLinkColumn, and a column with no field is
    // skipped. addChannels takes column 0 straight from the table.
    std::vector<ChannelField> fields;
    for (int column = 1; column < ChannelTable::kLinkColumn; ++column)
        if (const auto field = fieldAtGridColumn(column))
            fields.push_back(*field);
    return fields;
}

std::string header(const ChannelTable& channels, int column) {
    // Row 0 of the visible store holds the column headings; surrounding spaces and tabs are
    // removed.
    return std::string(trimmed(channels.cell(ChannelStore::Visible, column, 0)));
}

void addChannels(const Codeplug& codeplug, ChannelSheet& sheet) {
    const ChannelTable& channels = codeplug.channels;
    const std::vector<ChannelField> fields = gridFields();
    // Column 0 comes first in both the header and every row. Each row therefore lines up with
    // channelHeader: one cell for column 0 plus one per grid field.
    sheet.channelHeader.push_back(header(channels, 0));
    for (const ChannelField f : fields)
        sheet.channelHeader.push_back(header(channels, gridColumnOf(f)));
    // Empty channels are left out, so the size of sheet.channels is the number of channels in use
    // that is printed below.
    for (int row = 1; row <= ChannelTable::kChannels; ++row) {
        if (channels.isEmpty(row))
            continue;
        std::vector<std::string> cells{channels.cell(ChannelStore::Visible, 0, row)};
        for (const ChannelField f : fields)
            cells.push_back(channels.field(row, f));
        sheet.channels.push_back(std::move(cells));
    }
}

void addSettings(const Codeplug& codeplug, ChannelSheet& sheet) {
    const UiTexts& texts = codeplug.texts;
    for (const SettingInfo& info : allSettings())
        if (printed(info))
            sheet.settings.push_back(
                {texts.settingLabel(info.id), printedValue(codeplug, info.id)});
    // A band range is named by its band and the grid's frequency header: "频段1 接收频率".
    const auto& bands = texts.options(Setting::selectedBand); // index 1 is band 1
    const ChannelTable& channels = codeplug.channels;
    const std::string rx = header(channels, gridColumnOf(ChannelField::rxFrequency));
    const std::string tx = header(channels, gridColumnOf(ChannelField::txFrequency));
    // Each label is paired by index with kBandFieldNames, so the order here must match that list's
    // order. at() throws if the band option list holds fewer than two entries.
    const std::array<std::string, kBandFieldCount> labels = {
        bands.at(1) + " " + rx, bands.at(1) + " " + tx, bands.at(0) + " " + rx,
        bands.at(0) + " " + tx};
    for (std::size_t i = 0; i < kBandFieldNames.size(); ++i)
        sheet.settings.push_back(
            {labels[i], codeplug.settings.bandRange(kBandFieldNames[i].field)});
}

} // namespace

ChannelSheet composeChannelSheet(const Codeplug& codeplug, std::string_view fileName,
                                 std::string_view date) {
    const UiTexts& texts = codeplug.texts;
    ChannelSheet sheet;
    sheet.title = texts.text(TextId::sheetTitle);
    // An empty fileName prints the interface's "unsaved" text in its place.
    const std::string file =
        fileName.empty() ? texts.text(TextId::sheetUnsaved) : std::string(fileName);
    sheet.fileAndDate = formatText(texts.text(TextId::sheetFileAndDate), {file, date});
    addChannels(codeplug, sheet);
    // The in-use count is given against the table's full size, kChannels.
    sheet.channelsInUse = formatText(
        texts.text(TextId::sheetChannelsInUse),
        {std::to_string(sheet.channels.size()), std::to_string(ChannelTable::kChannels)});
    sheet.settingsTitle = texts.text(TextId::sheetSettings);
    addSettings(codeplug, sheet);
    return sheet;
}

} // namespace ktr::exchange
