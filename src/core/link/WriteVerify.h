#pragma once

#include "model/ChannelFields.h"
#include "model/Setting.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace ktr {
class UiTexts;
}

namespace ktr::link {

// A block as a write sent it.
struct SentBlock {
    int address = 0;
    std::vector<std::uint8_t> bytes;
    friend bool operator==(const SentBlock&, const SentBlock&) = default;
};

// The channel whose record, or whose alias, is at address; nullopt for any other address.
std::optional<int> recordChannel(int address);
std::optional<int> aliasChannel(int address);

// How many bytes a verify reads back at address: what the read procedure asks there (an alias
// block 8, every other block 16), never less than was sent.
int readBackSize(const SentBlock& block);

// One way the radio's memory differs from what a write sent, named as the user knows it: a
// channel's field, a radio-wide setting, or, for bytes no field explains, the byte itself.
struct VerifyMismatch {
    enum class Kind { ChannelField, Setting, Byte };
    Kind kind = Kind::Byte;
    int address = 0;                                // the block
    int channel = 0;                                // ChannelField
    ChannelField field = ChannelField::rxFrequency; // ChannelField
    Setting setting = Setting::autoPowerOff;        // Setting
    int offset = 0;                                 // Byte: within the block
    std::string sent;                               // the values as the user reads them
    std::string held;
    friend bool operator==(const VerifyMismatch&, const VerifyMismatch&) = default;
};

// What the radio holds at sent.address (readBackSize bytes) against what was sent, compared
// byte for byte over the sent length. Empty when they agree; otherwise at least one mismatch.
// Channel values are in the texts' language.
std::vector<VerifyMismatch> compareBlock(const SentBlock& sent, std::span<const std::uint8_t> held,
                                         const UiTexts& texts);

// "channel 12 transmit frequency: sent 435.12500, radio holds 435.00000".
std::string mismatchText(const VerifyMismatch& mismatch, const UiTexts& texts);
// The first `shown` mismatches, then how many more there are, on one line.
std::string mismatchSummary(std::span<const VerifyMismatch> mismatches, const UiTexts& texts,
                            std::size_t shown = 3);

} // namespace ktr::link
