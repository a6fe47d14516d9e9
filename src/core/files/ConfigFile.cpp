#include "core/files/ConfigFile.h"

#include "core/files/Cp936.h"
#include "core/files/FileIo.h"
#include "core/files/IniDocument.h"
#include "core/i18n/TextError.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <system_error>

namespace ktr {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kDefaultBandEntry = "400-470MHz";
constexpr std::size_t kMaxValueLength = 2047;
// A damaged count must not make us build millions of default entries.
constexpr int kMaxBandEntries = 1024;
// Four full band lists take about 100 KB; a larger file is no configuration of ours.
constexpr std::size_t kMaxFileBytes = std::size_t{4} << 20;

constexpr std::string_view kOpen = "open";
constexpr std::string_view kSerial = "serial";
constexpr std::string_view kWindow = "window";

struct BandListKeys {
    std::string_view section;
    std::string_view count;
    std::string_view entryPrefix;
    std::string_view selected;
};
// In the order of AppConfig::bands: band 1 rx, band 1 tx, band 2 rx, band 2 tx.
constexpr std::array<BandListKeys, kBandFieldCount> kBandListKeys = {{
    {"list1_rx", "listcount", "combo", "listnow"},
    {"list1_tx", "list2count", "com2bo", "list2now"},
    {"list2_rx", "list3count", "com3bo", "list3now"},
    {"list2_tx", "list4count", "com4bo", "list4now"},
}};

std::string entryKey(const BandListKeys& keys, int index) {
    return std::string(keys.entryPrefix) + std::to_string(index);
}
std::string portKey(int port) {
    return "com" + std::to_string(port);
}

// Decimal, or hexadecimal after "0x"; nullopt for anything else.
std::optional<int> parseInteger(std::string_view text) {
    const auto whole = [&](auto& number, int base) {
        const auto [end, error] =
            std::from_chars(text.data(), text.data() + text.size(), number, base);
        return !text.empty() && error == std::errc() && end == text.data() + text.size();
    };
    if (text.size() > 2 && (text.starts_with("0x") || text.starts_with("0X"))) {
        text.remove_prefix(2);
        std::uint32_t hex = 0; // eight digits at most, read as a 32-bit pattern
        if (text.starts_with('-') || text.starts_with('+') || !whole(hex, 16))
            return std::nullopt;
        return static_cast<std::int32_t>(hex);
    }
    if (text.starts_with('+') && !text.substr(1).starts_with('-'))
        text.remove_prefix(1);
    int decimal = 0;
    return whole(decimal, 10) ? std::optional<int>(decimal) : std::nullopt;
}

class ConfigReader {
public:
    explicit ConfigReader(const IniDocument& ini) : ini_(ini) {}

    // The value as UTF-8, cut to what the original buffer held. A value that is not code
    // page 936 text counts as absent.
    std::optional<std::string> text(std::string_view section, std::string_view key) const {
        const auto raw = ini_.value(section, key);
        if (!raw)
            return std::nullopt;
        try {
            return cp936::toUtf8(cut(*raw));
        } catch (const cp936::EncodingError&) {
            return std::nullopt;
        }
    }

    int integer(std::string_view section, std::string_view key, int fallback) const {
        const auto raw = ini_.value(section, key);
        if (!raw)
            return fallback;
        return parseInteger(cut(*raw)).value_or(fallback);
    }

private:
    const IniDocument& ini_;

    // Blanks the cut leaves at the end go too: the file could not keep them.
    static std::string_view cut(std::string_view value) {
        value = cp936::truncate(value, kMaxValueLength);
        return value.substr(0, value.find_last_not_of(" \t\r") + 1);
    }
};

BandList loadBandList(const ConfigReader& reader, const BandListKeys& keys) {
    BandList list;
    const int count = std::clamp(reader.integer(keys.section, keys.count, 0), 0, kMaxBandEntries);
    for (int i = 0; i < count; ++i)
        list.items.push_back(
            reader.text(keys.section, entryKey(keys, i)).value_or(std::string(kDefaultBandEntry)));
    const int selected = reader.integer(keys.section, keys.selected, 0);
    list.selected = selected >= 0 && selected < count ? selected : -1;
    return list;
}

// All four numbers, or no place at all: half a place would put the window anywhere.
std::optional<WindowPlace> loadWindowPlace(const ConfigReader& reader) {
    constexpr int kMissing = std::numeric_limits<int>::min();
    WindowPlace place;
    place.x = reader.integer(kWindow, "x", kMissing);
    place.y = reader.integer(kWindow, "y", kMissing);
    place.width = reader.integer(kWindow, "width", kMissing);
    place.height = reader.integer(kWindow, "height", kMissing);
    if (place.x == kMissing || place.y == kMissing || place.width <= 0 || place.height <= 0)
        return std::nullopt;
    place.maximised = reader.integer(kWindow, "maximised", 0) != 0;
    return place;
}

bool isKnownLanguage(int lang) {
    return lang >= 1 && lang <= 3;
}

} // namespace

AppConfig parseConfig(std::string_view bytes) {
    AppConfig config;
    const IniDocument ini(bytes);
    const ConfigReader reader(ini);

    config.com = reader.integer(kOpen, "com", config.com);
    config.commode = reader.integer(kOpen, "commode", config.commode);
    config.skin = reader.integer(kOpen, "skin", config.skin);
    config.lang = reader.integer(kOpen, "lang", config.lang);
    if (!isKnownLanguage(config.lang))
        config.lang = 0;
    config.fast = reader.integer(kOpen, "fast", 0) == 1;
    config.verify = reader.integer(kOpen, "verify", 0) == 1;
    if (const int keep = reader.integer(kOpen, "keepradio", -1); keep == 0 || keep == 1)
        config.keepRadio = keep == 1;
    config.lastFolder = reader.text(kOpen, "lastfolder").value_or(std::string());
    for (int i = 0; i < kBandFieldCount; ++i)
        config.bands[i] = loadBandList(reader, kBandListKeys[i]);
    for (int port = 1; port <= static_cast<int>(config.portDevices.size()); ++port)
        if (auto device = reader.text(kSerial, portKey(port)); device && !device->empty())
            config.portDevices[port - 1] = std::move(*device);
    config.window = loadWindowPlace(reader);
    return config;
}

AppConfig loadConfig(const fs::path& path) {
    std::error_code ec;
    if (!fs::exists(path, ec))
        return AppConfig{}; // no file: the defaults
    return parseConfig(fileio::readFile(path, kMaxFileBytes));
}

std::string composeConfig(std::string_view existing, const AppConfig& config) {
    // Keys we do not own (other sections, leftover entries) stay as the user left them.
    IniDocument ini(existing);
    const auto setInteger = [&](std::string_view section, std::string_view key, int value) {
        ini.setValue(section, key, std::to_string(value));
    };
    const auto setText = [&](std::string_view section, std::string_view key,
                             std::string_view value) {
        ini.setValue(section, key, cp936::fromUtf8(value));
    };

    setInteger(kOpen, "com", config.com);
    setInteger(kOpen, "commode", config.commode);
    setInteger(kOpen, "skin", config.skin);
    setInteger(kOpen, "lang", isKnownLanguage(config.lang) ? config.lang : 0);
    // A file that never had the fast link or verify on stays as it was.
    const auto setSwitch = [&](std::string_view key, bool on) {
        if (on || ini.value(kOpen, key))
            setInteger(kOpen, key, on ? 1 : 0);
    };
    setSwitch("fast", config.fast);
    setSwitch("verify", config.verify);
    if (config.keepRadio)
        setInteger(kOpen, "keepradio", *config.keepRadio ? 1 : 0);
    // A folder the file cannot hold as it is (a line break, blanks at its end, a character
    // code page 936 lacks) is not remembered, rather than breaking or losing the whole file.
    const std::string_view folder = config.lastFolder;
    const bool storable = folder.find_first_of("\r\n") == std::string_view::npos &&
                          !folder.ends_with(' ') && !folder.ends_with('\t') &&
                          folder.size() <= kMaxValueLength;
    if (storable && (!folder.empty() || ini.value(kOpen, "lastfolder"))) {
        try {
            setText(kOpen, "lastfolder", folder);
        } catch (const cp936::EncodingError&) {
            // not remembered: the dialogs start where the desktop chooses
        }
    }
    for (int i = 0; i < kBandFieldCount; ++i) {
        const BandListKeys& keys = kBandListKeys[i];
        const BandList& list = config.bands[i];
        const int count = static_cast<int>(list.items.size());
        setInteger(keys.section, keys.selected,
                   list.selected >= 0 && list.selected < count ? list.selected : -1);
        setInteger(keys.section, keys.count, count);
        for (int entry = 0; entry < count; ++entry)
            setText(keys.section, entryKey(keys, entry), list.items[entry]);
    }
    for (int port = 1; port <= static_cast<int>(config.portDevices.size()); ++port)
        setText(kSerial, portKey(port), config.portDevices[port - 1]);
    if (const auto& place = config.window) {
        setInteger(kWindow, "x", place->x);
        setInteger(kWindow, "y", place->y);
        setInteger(kWindow, "width", place->width);
        setInteger(kWindow, "height", place->height);
        setInteger(kWindow, "maximised", place->maximised ? 1 : 0);
    }
    return ini.bytes();
}

void storeConfig(const fs::path& path, const AppConfig& config) {
    try {
        std::error_code ec;
        const std::string existing =
            fs::exists(path, ec) ? fileio::readFile(path, kMaxFileBytes) : std::string();
        const std::string bytes = composeConfig(existing, config);
        // A per-user folder does not exist before the first exit.
        fs::create_directories(path.parent_path(), ec);
        fileio::writeFileAtomically(path, bytes);
    } catch (const std::runtime_error&) {
        throw TextError(TextId::unableToWriteTo, "Unable to write to %1", {path.string()});
    }
}

} // namespace ktr
