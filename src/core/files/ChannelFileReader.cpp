#include "core/files/ChannelFile.h"
#include "core/files/ChannelFileLayout.h"
#include "core/files/ChannelLine.h"
#include "core/files/Cp936.h"
#include "core/files/FileIo.h"
#include "core/files/Utf8.h"
#include "core/i18n/TextError.h"
#include "core/model/Codeplug.h"
#include "core/model/ConversionError.h"
#include "core/model/DtmfCode.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <stdexcept>

namespace ktr::channelfile {
namespace {

// Everything the file carries, checked before any of it reaches the codeplug.
struct StagedSetting {
    Setting setting;
    int value = 0;    // Option, Flag, Number
    std::string text; // Text
};
struct StagedFile {
    std::array<std::string, kBandFieldCount> bands;
    std::vector<StagedSetting> settings; // in file order
    std::array<ChannelRecord, kChannelCount> channels;
};

// The file's lines as raw bytes without their line ends (CR LF or LF alone), up to the last
// line a channel file has: whatever follows is never looked at.
std::vector<std::string_view> splitLines(std::string_view bytes) {
    std::vector<std::string_view> lines;
    while (!bytes.empty() && lines.size() < static_cast<std::size_t>(kLineCount)) {
        const std::size_t end = bytes.find('\n');
        std::string_view line = bytes.substr(0, end);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::string_view::npos)
            break;
        bytes.remove_prefix(end + 1);
    }
    return lines;
}

std::string_view trimBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// A choice index: decimal digits up to the next space, naming an entry of the list. An index
// outside the list is refused like a malformed one: applying the rest of the file around a
// value we cannot show would leave a half-opened codeplug.
int parseOption(std::string_view value, const SettingInfo& info) {
    const std::string_view digits = value.substr(0, value.find(' '));
    int index = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() ||
        index < info.min || index > info.max)
        throw ConversionError::notInteger(std::string(digits));
    return index;
}

// A decimal number. A fraction is rounded to the nearest integer: it is a well-formed number,
// and the field brings any value to the nearest one it can hold anyway.
int parseNumber(std::string_view value, const SettingInfo& info) {
    std::string_view number = trimBlanks(value);
    if (number.starts_with('+') && number.size() > 1 && number[1] != '-')
        number.remove_prefix(1);
    double parsed = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), parsed);
    if (number.empty() || error != std::errc() || end != number.data() + number.size() ||
        !std::isfinite(parsed))
        throw ConversionError::notFloat(std::string(value));
    return static_cast<int>(std::clamp(std::round(parsed), static_cast<double>(info.min),
                                       static_cast<double>(info.max)));
}

// A DTMF code the model would refuse is refused here, before anything is applied, rather
// than silently keeping the old code while the rest of the file opens.
std::string parseCode(std::string_view value, const SettingInfo& info) {
    const bool valid = static_cast<int>(value.size()) <= info.max &&
                       std::all_of(value.begin(), value.end(),
                                   [](char c) { return dtmf::filterKey(c).has_value(); });
    if (!valid)
        throw ConversionError::notDtmfCode(std::string(value));
    return std::string(value);
}

class Stager {
public:
    Stager(const std::vector<std::string_view>& lines, const std::filesystem::path& path)
        : lines_(lines), path_(path) {}

    StagedFile stage() const {
        StagedFile staged;
        const auto layout = settingsLayout();
        for (std::size_t i = 0; i < layout.size(); ++i) {
            const int lineNumber = static_cast<int>(i) + 1;
            try {
                stageSetting(layout[i], lineNumber, staged);
            } catch (const ConversionError& e) {
                throw e.at(path_.string(), lineNumber);
            }
        }
        for (int channel = 1; channel <= kChannelCount; ++channel) {
            const int lineNumber = kFirstChannelLine + channel - 1;
            try {
                staged.channels[channel - 1] = parseChannelLine(decoded(lineNumber));
            } catch (const std::invalid_argument&) {
                throw TextError(TextId::notChannelLine,
                                "Line %1 of %2 is not a channel line of 17 fields",
                                where(lineNumber));
            }
        }
        return staged;
    }

private:
    const std::vector<std::string_view>& lines_;
    const std::filesystem::path& path_;

    // The values of a message about a line: its number and the file.
    std::vector<std::string> where(int lineNumber) const {
        return {std::to_string(lineNumber), path_.string()};
    }

    std::string decoded(int lineNumber) const {
        try {
            return cp936::toUtf8(lines_[lineNumber - 1]);
        } catch (const cp936::EncodingError&) {
            throw TextError(TextId::lineNotCp936, "Line %1 of %2 is not valid code page 936 text",
                            where(lineNumber));
        }
    }

    void stageSetting(const LineLayout& layout, int lineNumber, StagedFile& staged) const {
        if (layout.form == LineForm::Header || layout.form == LineForm::Blank)
            return;
        const std::string line = decoded(lineNumber);
        const std::string_view value =
            std::string_view(line).substr(utf8::offsetOf(line, layout.valueOffset()));
        const SettingInfo& info = settingInfo(layout.setting);
        switch (layout.form) {
        case LineForm::Range:
            staged.bands[static_cast<int>(layout.band)] =
                std::string(value.substr(0, utf8::offsetOf(value, kMaxRangeLength)));
            break;
        case LineForm::Option:
            staged.settings.push_back({layout.setting, parseOption(value, info), {}});
            break;
        case LineForm::Flag:
            staged.settings.push_back({layout.setting, value.starts_with('1') ? 1 : 0, {}});
            break;
        case LineForm::Number:
            staged.settings.push_back({layout.setting, parseNumber(value, info), {}});
            break;
        case LineForm::Text:
            staged.settings.push_back({layout.setting, 0, parseCode(value, info)});
            break;
        case LineForm::Header:
        case LineForm::Blank:
            break;
        }
    }
};

void apply(const StagedFile& staged, Codeplug& codeplug) {
    RadioSettings& settings = codeplug.settings;
    // A file saved while a band had no selection holds an empty range; adding "" to a list
    // that nothing ever shrinks would only leave a blank entry behind.
    for (int band = 0; band < kBandFieldCount; ++band)
        if (!staged.bands[band].empty())
            settings.selectOrAddBand(static_cast<BandField>(band), staged.bands[band]);

    // File order sets vfoMrMode before mrDisplayMode and expandedFrequency before
    // selectedBand, so the model's rules see them as the file means them.
    for (const StagedSetting& item : staged.settings) {
        if (settingInfo(item.setting).kind == SettingKind::Text)
            settings.setText(item.setting, item.text);
        else
            settings.setValue(item.setting, item.value);
    }

    // An empty line clears only the shown fields but its alias, which it keeps as a read of
    // the radio gave it; the hidden ones keep what they held.
    ChannelTable& channels = codeplug.channels;
    for (int channel = 1; channel <= kChannelCount; ++channel) {
        const ChannelRecord& record = staged.channels[channel - 1];
        if (!record.isEmpty()) {
            // A file keeps the language it was saved in; the channels take the current one,
            // so every page, command and encoder meets the texts it compares with.
            ChannelRecord relabelled = record;
            retranslateRecord(relabelled, codeplug.texts);
            channels.setRecord(channel, relabelled);
            continue;
        }
        for (int f = 0; f < kChannelFieldCount; ++f) {
            const auto field = static_cast<ChannelField>(f);
            if (placeOf(field).store == ChannelStore::Visible)
                channels.setField(channel, field, record[field]);
        }
    }
}

} // namespace

void open(const std::filesystem::path& path, Codeplug& codeplug) {
    decode(fileio::readFile(path, kMaxFileBytes), path, codeplug);
}

void decode(std::string_view bytes, const std::filesystem::path& path, Codeplug& codeplug) {
    const std::vector<std::string_view> lines = splitLines(bytes);
    if (lines.empty() || lines.front() != kHeader)
        throw TextError(TextId::notChannelFile, "%1 is not a KTR640 channel file", {path.string()});
    // A file cut short would empty the channels it no longer holds without a word.
    if (lines.size() < static_cast<std::size_t>(kLineCount))
        throw TextError(TextId::channelFileCutShort,
                        "%1 ends at line %2; a KTR640 channel file has %3 lines",
                        {path.string(), std::to_string(lines.size()), std::to_string(kLineCount)});
    apply(Stager(lines, path).stage(), codeplug);
}

} // namespace ktr::channelfile
