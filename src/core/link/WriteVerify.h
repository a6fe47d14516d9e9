#pragma once

#include "core/model/ChannelFields.h"
#include "core/model/Setting.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace ktr {
struct Codeplug;
class UiTexts;
} // namespace ktr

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
    // ChannelField and Setting: `sent` is the codeplug's value as the user sees it, and `held`
    // what a read of the radio gives back, rather than what the sent bytes say.
    bool fromCodeplug = false;
    friend bool operator==(const VerifyMismatch&, const VerifyMismatch&) = default;
};

// What the radio holds at sent.address (readBackSize bytes) against what was sent, compared
// byte for byte over the sent length. Empty when they agree; otherwise at least one mismatch.
// Channel values are in the texts' language.
std::vector<VerifyMismatch> compareBlock(const SentBlock& sent, std::span<const std::uint8_t> held,
                                         const UiTexts& texts);

// What a read of the radio gives back at sent.address (held, readBackSize bytes) against the
// codeplug the write came from: every channel field and setting whose value a read would bring
// back otherwise than the user sees it (fromCodeplug; a write that drops what the radio cannot
// store sends bytes the radio then holds faithfully), then the differences of compareBlock that
// those do not already name. Empty when the radio holds what the user sees.
std::vector<VerifyMismatch> verifyBlock(const SentBlock& sent, std::span<const std::uint8_t> held,
                                        const Codeplug& codeplug);

// "channel 12 TX Freq: in the program 435.12500, in the radio 435.00000", fields and settings
// named by their labels in the texts' language.
std::string mismatchText(const VerifyMismatch& mismatch, const UiTexts& texts);
// The first `shown` mismatches, then how many more there are, on one line.
std::string mismatchSummary(std::span<const VerifyMismatch> mismatches, const UiTexts& texts,
                            std::size_t shown = 3);
// The same a line each, for a notice.
std::string mismatchLines(std::span<const VerifyMismatch> mismatches, const UiTexts& texts,
                          std::size_t shown);

} // namespace ktr::link
