#pragma once

#include "core/model/ChannelFields.h"

#include <array>
#include <string>

namespace ktr {

// One channel as texts. Empty when rxFrequency is empty.
struct ChannelRecord {
    std::array<std::string, kChannelFieldCount> fields;

    std::string& operator[](ChannelField f) { return fields[static_cast<int>(f)]; }
    const std::string& operator[](ChannelField f) const { return fields[static_cast<int>(f)]; }
    bool isEmpty() const { return (*this)[ChannelField::rxFrequency].empty(); }
    friend bool operator==(const ChannelRecord&, const ChannelRecord&) = default;
};

} // namespace ktr
