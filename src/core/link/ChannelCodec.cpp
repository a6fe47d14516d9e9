/*
 * Converts between a channel's texts and its 16-byte radio record, in both directions.
 * encodeChannel() first checks both frequencies and both tones. It then fills a record template
 * with BCD frequencies, tone number and type pairs, and the bit fields that encodeFlags() packs
 * from the channel field table. decodeChannel() reverses each step and writes value texts in the
 * current language. Aliases are coded separately as six alphabet codes. An empty channel is
 * written as all 0xFF, and any record whose byte 0 is 0xFF reads back as empty.
 */
#include "core/link/ChannelCodec.h"

#include "core/i18n/UiTexts.h"
#include "core/link/Frame.h"
#include "core/model/AliasAlphabet.h"

#include <algorithm>

namespace ktr::link {
namespace {

// Last two digits of a frequency text and the byte that holds them.
struct Ending {
    std::string_view digits;
    std::uint8_t code;
};
// Only these four endings exist. Each code is the ending times 4/25, which decodeFrequency
// reverses: 0x08 * 25 / 4 = 50.
constexpr std::array<Ending, 4> kEndings{{{"00", 0x00}, {"25", 0x04}, {"50", 0x08}, {"75", 0x0C}}};

constexpr std::string_view kAliasChars = alias_alphabet::kCharacters;
constexpr std::uint8_t kAliasSpace = 0x0F;
constexpr std::size_t kAliasLength = alias_alphabet::kLength;

// Type byte of a tone: high nibble the kind, low nibble the direction.
struct ToneType {
    ToneKind kind;
    std::uint8_t receive;
    std::uint8_t transmit;
};
// decodeTone never matches Off's zero type. DCS normal and inverted share a low nibble but differ
// in the high nibble, which is the nibble decodeTone compares.
constexpr std::array<ToneType, 4> kToneTypes{{{ToneKind::Off, 0x00, 0x00},
                                              {ToneKind::Ctcss, 0x82, 0x81},
                                              {ToneKind::DcsNormal, 0xC4, 0xC3},
                                              {ToneKind::DcsInverted, 0xE4, 0xE3}}};

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
int digit(char c) {
    return c - '0';
}

// An empty or all-space input gives an empty view. Otherwise leading and trailing spaces are cut.
std::string_view trimSpaces(std::string_view s) {
    const auto first = s.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// The record around its fields: bytes 12-13 unused, bit 5 of byte 14 always set, the shift
// direction in the low nibble of byte 15.
constexpr ChannelBytes kRecordTemplate{0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
                                       0x00, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0x20, 0x00};
constexpr int kFlagsByte = 14; // the first byte of the bit fields
constexpr int kShiftByte = 15;
constexpr std::uint8_t kShiftMask = 0x0F;

const RecordSlot& slotOf(ChannelField f) {
    return channelFieldInfo(f).record;
}

bool isBitField(const ChannelFieldInfo& info) {
    return info.record.width > 0;
}

// A slot of width 2 at bit 3 gives ((1 << 2) - 1) << 3 = 0x18.
std::uint8_t bitMask(const RecordSlot& slot) {
    return static_cast<std::uint8_t>(((1 << slot.width) - 1) << slot.bit);
}

// The code a field's text is written as. A value text is recognised in any of the three
// languages, so a channel that still holds another language's text gets its true bits.
std::uint8_t codeOf(const ChannelFieldInfo& info, const std::string& text, const UiTexts& texts) {
    // If the value is recognised but the slot has no code for it, it is treated like unrecognised
    // text: an empty text gets the slot's emptyCode, anything else its otherCode.
    if (const auto v = texts.recognise(text, info.values))
        for (const BitCode& c : info.record.codes)
            if (c.value == *v)
                return c.code;
    return text.empty() ? info.record.emptyCode : info.record.otherCode;
}

} // namespace

std::optional<FrequencyBytes> encodeFrequency(std::string_view text) {
    // Only nine-character texts of the form DDD.DDDDD are accepted, with the point at index 3 and
    // an ending of 00, 25, 50 or 75. For example, "438.12525" gives the digits "43812525", the
    // first six become the BCD bytes 0x43 0x81 0x25, and the ending "25" becomes 0x04 in byte 3.
    if (text.size() != 9 || text[3] != '.')
        return std::nullopt;
    const std::string digits = std::string(text.substr(0, 3)) + std::string(text.substr(4));
    if (!std::all_of(digits.begin(), digits.end(), isDigit))
        return std::nullopt;
    const auto ending = std::find_if(kEndings.begin(), kEndings.end(),
                                     [&](const Ending& e) { return e.digits == text.substr(7); });
    if (ending == kEndings.end())
        return std::nullopt;
    FrequencyBytes bytes{};
    for (int i = 0; i < 3; ++i)
        bytes[i] = static_cast<std::uint8_t>(digit(digits[2 * i]) << 4 | digit(digits[2 * i + 1]));
    bytes[3] = ending->code;
    return bytes;
}

std::string decodeFrequency(std::span<const std::uint8_t, 4> bytes) {
    const std::string bcd = bytesToHex(bytes.first<3>());
    // Byte 3 turns back into the last two digits: 0x04 gives "25" and 0x00 gives "0", padded to
    // "00". So 0x43 0x81 0x25 0x04 reads as "438.12525".
    std::string tail = std::to_string(bytes[3] * 25 / 4);
    if (tail.size() < 2)
        tail.insert(0, 2 - tail.size(), '0');
    return bcd.substr(0, 3) + "." + bcd.substr(3) + tail;
}

ToneBytes encodeTone(ToneCode code, ToneDirection direction) {
    const auto type = std::find_if(kToneTypes.begin(), kToneTypes.end(),
                                   [&](const ToneType& t) { return t.kind == code.kind; });
    // Off, and any kind the table lacks, is written as number 0xFF with type 0x00.
    if (code.kind == ToneKind::Off || type == kToneTypes.end())
        return {0xFF, 0x00};
    return {static_cast<std::uint8_t>(code.number),
            direction == ToneDirection::Receive ? type->receive : type->transmit};
}

DecodedTone decodeTone(std::span<const std::uint8_t, 2> bytes, std::string_view offText) {
    // Only the high nibble is compared, and against the receive type, so a transmit byte of 0x81
    // matches Ctcss through the high nibble 8 of 0x82.
    const auto type = std::find_if(kToneTypes.begin(), kToneTypes.end(), [&](const ToneType& t) {
        return t.kind != ToneKind::Off && (t.receive >> 4) == (bytes[1] >> 4);
    });
    if (type == kToneTypes.end())
        return {std::string(offText), 0};
    const auto position = tones::positionOf({type->kind, bytes[0]});
    // A type the table lacks, or a number the tone list does not hold, reads as the off text at
    // position 0.
    if (!position)
        return {std::string(offText), 0};
    return {tones::entryText(*position, offText), *position};
}

int shiftDirection(const FrequencyBytes& rx, const FrequencyBytes& tx) {
    // BCD compares like the numbers it holds.
    if (tx == rx)
        return 0;
    // Returns 0 for no shift, 1 when transmit is above receive and 2 when it is below. For
    // example, rx 438.50000 with tx 430.50000 gives 2.
    return tx > rx ? 1 : 2;
}

FlagBytes encodeFlags(const ChannelRecord& channel, int shift, const UiTexts& texts) {
    // Starts from the template's bytes 14 and 15, so bit 5 of byte 14 stays set. slot.byte counts
    // from the start of the record, hence the subtraction of kFlagsByte.
    FlagBytes bytes{kRecordTemplate[kFlagsByte], kRecordTemplate[kFlagsByte + 1]};
    for (const ChannelFieldInfo& info : allChannelFields()) {
        if (!isBitField(info))
            continue;
        const RecordSlot& slot = info.record;
        // The code is shifted to its bit and masked to its width, so a code too wide for its slot
        // cannot reach the bits of neighbouring fields.
        bytes[static_cast<std::size_t>(slot.byte - kFlagsByte)] |=
            static_cast<std::uint8_t>(codeOf(info, channel[info.id], texts) << slot.bit) &
            bitMask(slot);
    }
    // The shift direction (0 to 2) fills the low nibble of byte 15.
    bytes[kShiftByte - kFlagsByte] |= static_cast<std::uint8_t>(shift) & kShiftMask;
    return bytes;
}

void decodeFlags(std::span<const std::uint8_t, 2> bytes, ChannelRecord& channel,
                 const UiTexts& texts) {
    for (const ChannelFieldInfo& info : allChannelFields()) {
        if (!isBitField(info))
            continue;
        const RecordSlot& slot = info.record;
        const auto code = static_cast<std::uint8_t>(
            (bytes[static_cast<std::size_t>(slot.byte - kFlagsByte)] & bitMask(slot)) >> slot.bit);
        const auto value = std::find_if(slot.codes.begin(), slot.codes.end(),
                                        [code](const BitCode& c) { return c.code == code; });
        // A code that maps to no value leaves the field's text as it was. A known code is written
        // as the current language's text, whichever language wrote the record.
        if (value != slot.codes.end())
            channel[info.id] = texts.value(value->value);
    }
}

AliasBytes encodeAlias(std::string_view alias) {
    AliasBytes bytes{};
    // Unused alias positions hold the space code, and bytes 6 and 7 hold 0xFF. A character without
    // a code is skipped without using a position, and coding stops once six codes are stored.
    std::fill_n(bytes.begin(), kAliasLength, kAliasSpace);
    bytes[6] = bytes[7] = 0xFF;
    std::size_t used = 0;
    for (const char c : alias) {
        if (used == kAliasLength)
            break;
        if (const auto code = alias_alphabet::codeOf(static_cast<unsigned char>(c)))
            bytes[used++] = *code;
    }
    return bytes;
}

std::string decodeAlias(std::span<const std::uint8_t, 6> codes) {
    // Six 0xFF codes mean no alias. Codes beyond the alphabet are skipped, and padding spaces are
    // trimmed, so a read never returns surrounding spaces.
    if (std::all_of(codes.begin(), codes.end(), [](std::uint8_t b) { return b == 0xFF; }))
        return {};
    std::string alias;
    for (const std::uint8_t code : codes)
        if (code < kAliasChars.size())
            alias += kAliasChars[code];
    return std::string(trimSpaces(alias));
}

std::optional<ChannelBytes> encodeChannel(const ChannelRecord& channel, const UiTexts& texts) {
    using F = ChannelField;
    // An empty channel becomes all 0xFF, which decodeChannel reads back as empty through its byte
    // 0 check.
    if (channel.isEmpty()) {
        ChannelBytes empty{};
        empty.fill(0xFF);
        return empty;
    }

    const auto rx = encodeFrequency(channel[F::rxFrequency]);
    const auto tx = encodeFrequency(channel[F::txFrequency]);
    const auto rxTone = tones::fromText(channel[F::rxTone], texts.offText());
    const auto txTone = tones::fromText(channel[F::txTone], texts.offText());
    // Nothing is encoded unless all four conversions succeed. refusedChannels relies on these same
    // four to explain a refusal.
    if (!rx || !tx || !rxTone || !txTone)
        return std::nullopt;

    ChannelBytes bytes = kRecordTemplate;
    // Each part is placed at its field's record byte, taken from the channel field table.
    const auto put = [&](ChannelField f, std::span<const std::uint8_t> part) {
        std::copy(part.begin(), part.end(), bytes.begin() + slotOf(f).byte);
    };
    put(F::rxFrequency, *rx);
    put(F::txFrequency, *tx);
    put(F::rxTone, encodeTone(*rxTone, ToneDirection::Receive));
    put(F::txTone, encodeTone(*txTone, ToneDirection::Transmit));
    // The shift direction is worked out from the encoded frequency bytes, not from the texts.
    const FlagBytes flags = encodeFlags(channel, shiftDirection(*rx, *tx), texts);
    std::copy(flags.begin(), flags.end(), bytes.begin() + kFlagsByte);
    return bytes;
}

ChannelRecord decodeChannel(std::span<const std::uint8_t, 16> bytes, const UiTexts& texts) {
    using F = ChannelField;
    ChannelRecord channel;
    // Only byte 0 decides emptiness; the rest of the record is not examined.
    if (bytes[0] == 0xFF)
        return channel;
    for (const F f : {F::rxFrequency, F::txFrequency})
        channel[f] = decodeFrequency(bytes.subspan(slotOf(f).byte).first<4>());
    for (const F f : {F::rxTone, F::txTone}) {
        const DecodedTone tone =
            decodeTone(bytes.subspan(slotOf(f).byte).first<2>(), texts.offText());
        channel[f] = tone.text;
        // Each tone field's partner field gets the tone's list position as decimal text, which is
        // 0 when decodeTone found no tone.
        channel[*channelFieldInfo(f).partner] = std::to_string(tone.position);
    }
    // Bytes 14 and 15 carry the bit fields. A field whose code maps to no value keeps what the new
    // record held.
    decodeFlags(bytes.subspan<kFlagsByte, 2>(), channel, texts);
    return channel;
}

} // namespace ktr::link
