/*
 * Turns a codeplug into the bytes of a channel file. compose builds one UTF-8 string per line:
 * first the settings lines from the layout table, then one line per channel. encode converts each
 * line to code page 936 and ends it with CR LF. save turns an encoding failure into a TextError
 * naming the path before it writes the file atomically.
 */
#include "core/files/ChannelFile.h"
#include "core/files/ChannelFileLayout.h"
#include "core/files/ChannelLine.h"
#include "core/files/Cp936.h"
#include "core/files/FileIo.h"
#include "core/i18n/TextError.h"
#include "core/model/Codeplug.h"

namespace ktr::channelfile {
namespace {

// An index outside the translated list writes no text after it; the reader takes only the index,
// so the line still opens.
std::string optionText(const UiTexts& texts, Setting setting, int index) {
    const std::vector<std::string>& options = texts.options(setting);
    return index >= 0 && index < static_cast<int>(options.size()) ? options[index] : std::string();
}

std::string composeSettingLine(const LineLayout& layout, const Codeplug& codeplug) {
    const RadioSettings& settings = codeplug.settings;
    // The single space puts the value at valueOffset(), where the reader starts looking.
    const std::string key = std::string(layout.key) + ' ';
    switch (layout.form) {
    case LineForm::Header:
        return std::string(kHeader);
    case LineForm::Blank:
        return {};
    case LineForm::Range:
        return key + settings.bandRange(layout.band);
    case LineForm::Option: {
        const int index = settings.value(layout.setting);
        return key + std::to_string(index) + ' ' +
               optionText(codeplug.texts, layout.setting, index);
    }
    case LineForm::Flag:
        return key + (settings.flag(layout.setting) ? '1' : '0');
    case LineForm::Number:
        return key + std::to_string(settings.value(layout.setting));
    case LineForm::Text:
        return key + settings.text(layout.setting);
    }
    return {};
}

} // namespace

std::vector<std::string> compose(const Codeplug& codeplug) {
    std::vector<std::string> lines;
    lines.reserve(kLineCount);
    for (const LineLayout& layout : settingsLayout())
        lines.push_back(composeSettingLine(layout, codeplug));
    for (int channel = 1; channel <= kChannelCount; ++channel)
        lines.push_back(composeChannelLine(channel, codeplug.channels.record(channel)));
    return lines;
}

std::string encode(const Codeplug& codeplug) {
    std::string bytes;
    for (const std::string& line : compose(codeplug)) {
        bytes += cp936::fromUtf8(line);
        // Every line, the last one included, ends in CR LF; the reader also accepts a bare LF.
        bytes += "\r\n";
    }
    return bytes;
}

void save(const std::filesystem::path& path, const Codeplug& codeplug, fileio::Readers readers) {
    std::string bytes;
    try {
        // Encoding the whole file first means a text without a code page 936 form fails before
        // anything on disk is touched.
        bytes = encode(codeplug);
    } catch (const cp936::EncodingError& error) {
        throw TextError(TextId::cannotWriteFile, "Cannot write %1: %2", {path.string()}, error);
    }
    fileio::writeFileAtomically(path, bytes, readers);
}

} // namespace ktr::channelfile
