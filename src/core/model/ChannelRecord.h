#pragma once

#include <array>
#include <string>
#include <string_view>

namespace ktr {

// The seventeen text fields of a channel, in file and record order.
enum class ChannelField {
    rxFrequency, rxTone, txFrequency, txTone, txPower, bandwidth, scanAdd, dtmf, pttId, alias,
    tailElimination, vox, busyLock, rxToneIndex, txToneIndex, voiceMode, showAlias,
};
inline constexpr int kChannelFieldCount = 17;

// Where a field lives: the visible grid (columns 1..10) or the hidden table (columns 1..7).
enum class ChannelStore { Visible, Hidden };
struct FieldPlace {
    ChannelStore store;
    int column;
};
FieldPlace placeOf(ChannelField f);
std::string_view fieldName(ChannelField f);

// One channel as texts. Empty when rxFrequency is empty.
struct ChannelRecord {
    std::array<std::string, kChannelFieldCount> fields;

    std::string& operator[](ChannelField f) { return fields[static_cast<int>(f)]; }
    const std::string& operator[](ChannelField f) const { return fields[static_cast<int>(f)]; }
    bool isEmpty() const { return (*this)[ChannelField::rxFrequency].empty(); }
    friend bool operator==(const ChannelRecord&, const ChannelRecord&) = default;
};

} // namespace ktr
