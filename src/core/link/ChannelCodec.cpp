#include "link/ChannelCodec.h"

#include "link/Frame.h"
#include "model/UiTexts.h"

#include <algorithm>

namespace ktr::link {
namespace {

// Last two digits of a frequency text and the byte that holds them.
struct Ending {
    std::string_view digits;
    std::uint8_t code;
};
constexpr std::array<Ending, 4> kEndings{{{"00", 0x00}, {"25", 0x04}, {"50", 0x08}, {"75", 0x0C}}};

// Alias character of each code 0x00..0x2A.
constexpr std::string_view kAliasChars = "0123456789-+_/. ABCDEFGHIJKLMNOPQRSTUVWXYZ*";
constexpr std::uint8_t kAliasSpace = 0x0F;
constexpr std::size_t kAliasLength = 6;

// Type byte of a tone: high nibble the kind, low nibble the direction.
struct ToneType {
    ToneKind kind;
    std::uint8_t receive;
    std::uint8_t transmit;
};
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

std::string_view trimSpaces(std::string_view s) {
    const auto first = s.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// Voice mode bits 3-2 of byte 14's low nibble.
constexpr std::uint8_t kVoiceOff = 3;
constexpr std::uint8_t kVoiceScramble = 2;
constexpr std::uint8_t kVoiceCompand = 1;

} // namespace

std::optional<FrequencyBytes> encodeFrequency(std::string_view text) {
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
    const std::string bcd = HexToStr(bytes.first<3>());
    std::string tail = std::to_string(bytes[3] * 25 / 4);
    if (tail.size() < 2)
        tail.insert(0, 2 - tail.size(), '0');
    return bcd.substr(0, 3) + "." + bcd.substr(3) + tail;
}

ToneBytes encodeTone(ToneCode code, ToneDirection direction) {
    const auto type = std::find_if(kToneTypes.begin(), kToneTypes.end(),
                                   [&](const ToneType& t) { return t.kind == code.kind; });
    if (code.kind == ToneKind::Off || type == kToneTypes.end())
        return {0xFF, 0x00};
    return {static_cast<std::uint8_t>(code.number),
            direction == ToneDirection::Receive ? type->receive : type->transmit};
}

DecodedTone decodeTone(std::span<const std::uint8_t, 2> bytes, std::string_view offText) {
    const auto type = std::find_if(kToneTypes.begin(), kToneTypes.end(), [&](const ToneType& t) {
        return t.kind != ToneKind::Off && (t.receive >> 4) == (bytes[1] >> 4);
    });
    if (type == kToneTypes.end())
        return {std::string(offText), 0};
    const auto position = tones::positionOf({type->kind, bytes[0]});
    if (!position)
        return {std::string(offText), 0};
    return {tones::entryText(*position, offText), *position};
}

int shiftDirection(const FrequencyBytes& rx, const FrequencyBytes& tx) {
    // BCD compares like the numbers it holds.
    if (tx == rx)
        return 0;
    return tx > rx ? 1 : 2;
}

FlagBytes encodeFlags(const ChannelRecord& channel, int shift, const UiTexts& texts) {
    using F = ChannelField;
    const auto is = [&](F f, const std::string& text) { return channel[f] == text; };
    const auto bit = [](bool set, int position) { return set ? 1 << position : 0; };
    const std::string& off = texts.offText();

    std::uint8_t voice = 0;
    if (is(F::voiceMode, off))
        voice = kVoiceOff;
    else if (is(F::voiceMode, texts.scrambleText()))
        voice = kVoiceScramble;
    else if (is(F::voiceMode, texts.compandText()))
        voice = kVoiceCompand;

    const int byte14 =
        bit(is(F::txPower, texts.highPowerText()), 7) | bit(is(F::bandwidth, texts.wideText()), 6) |
        bit(true, 5) | bit(is(F::busyLock, off), 4) | voice << 2 |
        bit(is(F::showAlias, off) || channel[F::showAlias].empty(), 1) |
        bit(is(F::tailElimination, texts.onText()) || channel[F::tailElimination].empty(), 0);
    const int byte15 = bit(is(F::scanAdd, off), 7) | bit(is(F::vox, off), 6) |
                       bit(is(F::dtmf, off), 5) | bit(is(F::pttId, off), 4) | (shift & 0x0F);
    return {static_cast<std::uint8_t>(byte14), static_cast<std::uint8_t>(byte15)};
}

void decodeFlags(std::span<const std::uint8_t, 2> bytes, ChannelRecord& channel,
                 const UiTexts& texts) {
    using F = ChannelField;
    const auto bit = [&](int byte, int position) { return (bytes[byte] >> position & 1) != 0; };
    // Most switches are stored inverted: a 1 means off.
    const auto offWhenSet = [&](bool set) { return set ? texts.offText() : texts.onText(); };

    channel[F::txPower] = bit(0, 7) ? texts.highPowerText() : texts.lowPowerText();
    channel[F::bandwidth] = bit(0, 6) ? texts.wideText() : texts.narrowText();
    channel[F::busyLock] = offWhenSet(bit(0, 4));
    switch (bytes[0] >> 2 & 0x03) {
    case kVoiceCompand:
        channel[F::voiceMode] = texts.compandText();
        break;
    case kVoiceScramble:
        channel[F::voiceMode] = texts.scrambleText();
        break;
    default:
        channel[F::voiceMode] = texts.offText();
    }
    channel[F::showAlias] = offWhenSet(bit(0, 1));
    channel[F::tailElimination] = bit(0, 0) ? texts.onText() : texts.offText();
    channel[F::scanAdd] = offWhenSet(bit(1, 7));
    channel[F::vox] = offWhenSet(bit(1, 6));
    channel[F::dtmf] = offWhenSet(bit(1, 5));
    channel[F::pttId] = offWhenSet(bit(1, 4));
}

AliasBytes encodeAlias(std::string_view alias) {
    AliasBytes bytes{};
    std::fill_n(bytes.begin(), kAliasLength, kAliasSpace);
    bytes[6] = bytes[7] = 0xFF;
    std::size_t used = 0;
    for (const char c : alias) {
        if (used == kAliasLength)
            break;
        const auto code = kAliasChars.find(c);
        if (code != std::string_view::npos)
            bytes[used++] = static_cast<std::uint8_t>(code);
    }
    return bytes;
}

std::string decodeAlias(std::span<const std::uint8_t, 6> codes) {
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
    ChannelBytes bytes{};
    bytes.fill(0xFF);
    if (channel.isEmpty())
        return bytes;

    const auto rx = encodeFrequency(channel[F::rxFrequency]);
    const auto tx = encodeFrequency(channel[F::txFrequency]);
    const auto rxTone = tones::fromText(channel[F::rxTone], texts.offText());
    const auto txTone = tones::fromText(channel[F::txTone], texts.offText());
    if (!rx || !tx || !rxTone || !txTone)
        return std::nullopt;

    const auto put = [&](std::size_t at, std::span<const std::uint8_t> part) {
        std::copy(part.begin(), part.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
    };
    put(0, *rx);
    put(4, *tx);
    put(8, encodeTone(*rxTone, ToneDirection::Receive));
    put(10, encodeTone(*txTone, ToneDirection::Transmit));
    put(14, encodeFlags(channel, shiftDirection(*rx, *tx), texts));
    return bytes;
}

ChannelRecord decodeChannel(std::span<const std::uint8_t, 16> bytes, const UiTexts& texts) {
    using F = ChannelField;
    ChannelRecord channel;
    if (bytes[0] == 0xFF)
        return channel;
    channel[F::rxFrequency] = decodeFrequency(bytes.subspan<0, 4>());
    channel[F::txFrequency] = decodeFrequency(bytes.subspan<4, 4>());
    const DecodedTone rxTone = decodeTone(bytes.subspan<8, 2>(), texts.offText());
    const DecodedTone txTone = decodeTone(bytes.subspan<10, 2>(), texts.offText());
    channel[F::rxTone] = rxTone.text;
    channel[F::rxToneIndex] = std::to_string(rxTone.position);
    channel[F::txTone] = txTone.text;
    channel[F::txToneIndex] = std::to_string(txTone.position);
    decodeFlags(bytes.subspan<14, 2>(), channel, texts);
    return channel;
}

} // namespace ktr::link
