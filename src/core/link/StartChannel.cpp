/*
 * Chooses the channel the radio starts on from the channel receive frequencies and the selected
 * band's range. When no channel fits, the settings fall back to VFO.
 */
#include "core/link/StartChannel.h"

#include "core/model/Codeplug.h"

#include <charconv>
#include <string>

namespace ktr::link {
namespace {

// The whole text must parse as a number; "145.5 MHz" or an empty field gives nullopt.
std::optional<double> parseMHz(const std::string& text) {
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end)
        return std::nullopt;
    return value;
}

constexpr int kVfo = 1;
constexpr int kMrFrequency = 1;

} // namespace

std::optional<int> findStartChannel(const ChannelTable& channels, const RadioSettings& settings) {
    const auto range = settings.activeRxRange();
    if (!range)
        return std::nullopt;
    // Scanning runs in channel order, so the lowest-numbered match wins.
    for (int n = 1; n <= ChannelTable::kChannels; ++n) {
        const auto f = parseMHz(channels.field(n, ChannelField::rxFrequency));
        if (f && range->low <= *f && *f < range->high)
            return n;
    }
    return std::nullopt;
}

std::optional<int> prepareStartChannel(Codeplug& codeplug) {
    const auto channel = findStartChannel(codeplug.channels, codeplug.settings);
    if (!channel) {
        // vfoMrMode is set before mrDisplayMode, the order the settings' rules depend on.
        codeplug.settings.setValue(Setting::vfoMrMode, kVfo);
        codeplug.settings.setValue(Setting::mrDisplayMode, kMrFrequency);
    }
    return channel;
}

} // namespace ktr::link
