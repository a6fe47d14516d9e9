#pragma once

#include "core/i18n/TextError.h"
#include "core/model/BandRange.h"
#include "core/model/ChannelFields.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ktr {

struct Codeplug;

// Edits of several channels at once, as the channel grid offers them for its selected rows.
// Every value passes the rules a typed or pasted one meets (channel_paste::enterField). All or
// nothing: when any channel cannot take its value, no channel changes, and the outcome says
// which channels refused and why. Empty channels are passed over: none of these ever creates a
// channel.
namespace bulk_edits {

struct Outcome {
    std::vector<int> changed;       // channels whose field now holds the value (or held it already)
    std::vector<int> refused;       // channels whose value the rules refused; then nothing changed
    std::vector<TextError> reasons; // why, one per refused channel, as typed entry words it
};

// The fields whose value can be set for many channels at once: every choice (power, bandwidth,
// the switches, voice mode) and the two tones.
bool isSettable(const ChannelFieldInfo& info);
// The fields a fill-down copies: every field the grid shows.
bool canFillDown(const ChannelFieldInfo& info);

// `text` into `field` of each of `rows` (channel rows 1..128, in any order).
Outcome setField(Codeplug& codeplug, std::span<const int> rows, ChannelField field,
                 const std::string& text);

// The first of `rows` (the top one) gives its value of `field` to the others. Nothing happens
// when that channel is empty.
Outcome fillDown(Codeplug& codeplug, std::span<const int> rows, ChannelField field);

// An offset in MHz as typed: an optional sign, then digits with at most one point ("-5",
// "+0.6", "7.6"). In 10 Hz units; nullopt for anything else.
std::optional<long long> parseOffset(std::string_view text);

// Transmit frequency = receive frequency + offset (10 Hz units) for each channel: a repeater's
// pair. A result outside the selected band is refused rather than pulled onto its edge, and one
// the radio cannot hold is refused as a typed one is.
Outcome setTransmitOffset(Codeplug& codeplug, std::span<const int> rows, long long offsetUnits);

// Aliases prefix + counter, counting up from `first` channel by channel, top to bottom ("RPT1",
// "RPT2"); empty channels take no number. An alias the alias rules refuse (too long, a
// character outside the set) is not given.
Outcome renumberAliases(Codeplug& codeplug, std::span<const int> rows, std::string_view prefix,
                        int first);

// Why `text` is refused for `field`, in the words typed entry uses for it (`range`: the
// selected band's receive range).
TextError whyRefused(ChannelField field, const std::string& text,
                     const std::optional<BandRange>& range);

// What the user is told of a refused edit: nothing changed, and a line per refused channel
// with its reason; nullopt when none refused.
std::optional<TextError> refusalMessage(const Outcome& outcome);
// "Channel 7: why", a line per refused channel with its reason, for a refusal message.
std::vector<TextError> channelReasonLines(const std::vector<int>& channels,
                                          const std::vector<TextError>& reasons);
// An offset text parseOffset does not take.
TextError notAnOffset(std::string_view text);

} // namespace bulk_edits
} // namespace ktr
