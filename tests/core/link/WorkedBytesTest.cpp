// The worked bytes of the radio's encodings, as one table: each case gives the bytes and the
// value they encode, and checks encoding, decoding or both.
#include "core/link/BandLimitsCodec.h"
#include "core/link/ChannelCodec.h"
#include "core/link/Commands.h"
#include "core/link/DtmfCodec.h"
#include "core/link/Frame.h"
#include "core/link/MemoryMap.h"
#include "core/link/PasswordCodec.h"
#include "core/link/SettingsCodec.h"
#include "core/model/Codeplug.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace ktr::link {
namespace {

using Bytes = std::vector<std::uint8_t>;

// One row of the table: hex is the fixed bytes; a case sets encode, decode or both, and an empty
// function skips that half of the check.
struct WorkedCase {
    std::string name;
    std::string hex;                                 // the bytes
    std::function<std::string()> encode;             // the bytes a value encodes to, as hex
    std::function<std::string(const Bytes&)> decode; // the value the bytes decode to
    std::string value;                               // expected result of decode
};

// A default UiTexts built once and shared, so the on, off, power and bandwidth words are the same
// on the encoding and the decoding side.
const UiTexts& texts() {
    static const UiTexts t;
    return t;
}

// A new codeplug's settings (the New values, decodeActivation on).
const RadioSettings& newSettings() {
    // Built once on first use by a lambda, so every case starts from the same new-codeplug
    // settings.
    static const RadioSettings s = [] {
        RadioSettings r;
        r.resetToNew();
        return r;
    }();
    return s;
}

// Views the first N bytes as a fixed-size span; the case's hex must hold at least N bytes, which
// is why the password case pads its six bytes.
template <std::size_t N> std::span<const std::uint8_t, N> fixed(const Bytes& b) {
    return std::span<const std::uint8_t, N>(b.data(), N);
}

// Builds the frame for a string of hex pairs and returns it as hex; the channel 1 read request
// ends in 51, the XOR of 52, 03, 00, 10 and 10, and the alias read at 0810 ends in 41 the same
// way.
std::string frameOf(const std::string& pairs) {
    return bytesToHex(buildFrame(pairs).value());
}

// A channel with the new-channel values, both frequencies 435.12500, both tones 67.0.
ChannelRecord workedChannel() {
    using F = ChannelField;
    // The fields set here, with words from texts(), must match decodeChannel's output field for
    // field, since the record case compares whole records with ==.
    ChannelRecord c;
    c[F::rxFrequency] = c[F::txFrequency] = "435.12500";
    c[F::rxTone] = c[F::txTone] = "67.0";
    c[F::rxToneIndex] = c[F::txToneIndex] = "2";
    c[F::txPower] = texts().highPowerText();
    c[F::bandwidth] = texts().wideText();
    c[F::scanAdd] = c[F::tailElimination] = texts().onText();
    c[F::dtmf] = c[F::pttId] = c[F::vox] = c[F::busyLock] = c[F::voiceMode] = c[F::showAlias] =
        texts().offText();
    return c;
}

// Reports the decoded text and its position, as in "67.0 @2"; an off tone reads as the off word at
// position 0.
std::string toneText(const Bytes& b) {
    const DecodedTone t = decodeTone(fixed<2>(b), texts().offText());
    return t.text + " @" + std::to_string(t.position);
}

// "setting=value" of the named settings among decoded assignments ("-" when left out).
std::function<std::string(const Bytes&)>
settingsDecoder(std::vector<Setting> wanted,
                SettingAssignments (*decode)(std::span<const std::uint8_t, 16>)) {
    // Captures the wanted settings and the decoder by value; for each wanted setting it takes the
    // first matching assignment, or "-" when the block yields none, and joins name=value pairs
    // with single spaces, as in "keyLock=1 expandedFrequency=1". std::get<int> throws if a value
    // holds another type.
    return [=](const Bytes& b) {
        const SettingAssignments all = decode(fixed<16>(b));
        std::string out;
        for (const Setting s : wanted) {
            const auto it = std::find_if(
                all.begin(), all.end(), [&](const SettingAssignment& a) { return a.setting == s; });
            out += std::string(out.empty() ? "" : " ") + std::string(settingInfo(s).name) + "=" +
                   (it == all.end() ? "-" : std::to_string(std::get<int>(it->value)));
        }
        return out;
    };
}

// Encodes a copy of the new settings after change(), with no start channel, so a case's hex
// differs from the new block only where the change lands.
std::string settingsHex(const std::function<void(RadioSettings&)>& change) {
    RadioSettings s = newSettings();
    change(s);
    return bytesToHex(encodeSettingsBlock(s, std::nullopt));
}

// Returns "unprogrammed" when decodeBandLimits yields nothing, otherwise the ranges joined by
// spaces with "-" for a range that does not decode.
std::string bandTexts(const Bytes& b) {
    const auto texts = decodeBandLimits(fixed<16>(b));
    if (!texts)
        return "unprogrammed";
    std::string out;
    for (const auto& t : *texts)
        out += (out.empty() ? "" : " ") + t.value_or("-");
    return out;
}

// Built anew on each call; the test calls it once.
std::vector<WorkedCase> workedCases() {
    using F = ChannelField;
    // Thirty-two hex digits: sixteen FF bytes, a whole block.
    const std::string allFF(32, 'F');
    return {
        // Frames
        {"read request for channel 1",
         "520300101051",
         [] { return frameOf(readRequest(channelRecordAddress(1), 16)); },
         {},
         {}},
        {"handshake request",
         "02054B4F76617367",
         [] { return frameOf(std::string(kHandshakeRequest)); },
         {},
         {}},
        {"mode confirm", "060006", [] { return frameOf(std::string(kModeConfirm)); }, {}, {}},
        {"end command", "64016F0A", [] { return frameOf(std::string(kEnd)); }, {}, {}},
        {"alias of channel 1 is read at 0810",
         "520308100841",
         [] { return frameOf(readRequest(aliasAddress(1), 8)); },
         {},
         {}},
        // Frequencies
        {"438.12525", "43812504", [] { return bytesToHex(*encodeFrequency("438.12525")); },
         [](const Bytes& b) { return decodeFrequency(fixed<4>(b)); }, "438.12525"},
        {"400.00000", "40000000", [] { return bytesToHex(*encodeFrequency("400.00000")); },
         [](const Bytes& b) { return decodeFrequency(fixed<4>(b)); }, "400.00000"},
        {"ending 75", "4699930C", [] { return bytesToHex(*encodeFrequency("469.99375")); },
         [](const Bytes& b) { return decodeFrequency(fixed<4>(b)); }, "469.99375"},
        // Tones
        {"67.0 as receive tone", "0282",
         [] {
             // The same tone encodes as 0282 when received and 0281 when transmitted, and both
             // decode to 67.0 at position 2.
             return bytesToHex(encodeTone({ToneKind::Ctcss, 2}, ToneDirection::Receive));
         },
         toneText, "67.0 @2"},
        {"67.0 as transmit tone", "0281",
         [] {
             return bytesToHex(encodeTone({ToneKind::Ctcss, 2}, ToneDirection::Transmit));
         },
         toneText, "67.0 @2"},
        {"D023I as receive tone", "02E4",
         [] {
             // encodeTone is given index 2 here, yet the decoded position is 160, and 53 for the
             // normal code below, so the position decodeTone reports is not the index passed in.
             return bytesToHex(encodeTone({ToneKind::DcsInverted, 2}, ToneDirection::Receive));
         },
         toneText, "D023I @160"},
        {"D023N as transmit tone", "02C3",
         [] {
             return bytesToHex(encodeTone({ToneKind::DcsNormal, 2}, ToneDirection::Transmit));
         },
         toneText, "D023N @53"},
        {"off", "FF00", [] { return bytesToHex(encodeTone({}, ToneDirection::Receive)); }, toneText,
         texts().offText() + " @0"},
        {"05 00 reads as off: only the type's high nibble counts",
         "0500",
         {},
         toneText,
         texts().offText() + " @0"},
        {"D754I, the last list entry", "6BE4", {}, toneText, "D754I @265"},
        // Aliases
        {"alias AB-1", "10110A010F0FFFFF", [] { return bytesToHex(encodeAlias("AB-1")); },
         [](const Bytes& b) { return decodeAlias(fixed<6>(b)); }, "AB-1"},
        {"codes 0F 10 0F 0F 0F 0F",
         "0F100F0F0F0F",
         {},
         [](const Bytes& b) { return decodeAlias(fixed<6>(b)); },
         "A"},
        {"lower-case alias ab", "0F0F0F0F0F0FFFFF", [] { return bytesToHex(encodeAlias("ab")); },
         [](const Bytes& b) { return decodeAlias(fixed<6>(b)); }, ""},
        {"six FF codes",
         "FFFFFFFFFFFF",
         {},
         [](const Bytes& b) { return decodeAlias(fixed<6>(b)); },
         ""},
        // Channel record
        {"new channel at 435.12500 with 67.0", "435125004351250002820281FFFFFF70",
         [] { return bytesToHex(*encodeChannel(workedChannel(), texts())); },
         [](const Bytes& b) {
             // Round trip: the record must decode back to workedChannel() as a whole.
             return decodeChannel(fixed<16>(b), texts()) == workedChannel() ? "the same channel"
                                                                            : "another channel";
         },
         "the same channel"},
        {"written as channel 1, with checksum D9",
         "57120010435125004351250002820281FFFFFF70D9",
         [] { return frameOf(writeCommand(0x0010, *encodeChannel(workedChannel(), texts()))); },
         {},
         {}},
        {"transmit higher: shift direction 1",
         "435125004376250002820281FFFFFF71",
         [] {
             // Only the transmit frequency moves to 437.62500; against the new-channel record the
             // expected bytes change in the transmit frequency and in the last byte, 70 to 71.
             ChannelRecord c = workedChannel();
             c[F::txFrequency] = "437.62500";
             return bytesToHex(*encodeChannel(c, texts()));
         },
         {},
         {}},
        {"an empty channel", allFF, [] { return bytesToHex(*encodeChannel({}, texts())); },
         [](const Bytes& b) {
             // An empty ChannelRecord encodes as sixteen FF bytes, and those bytes decode as
             // empty.
             return decodeChannel(fixed<16>(b), texts()).isEmpty() ? "empty" : "not empty";
         },
         "empty"},
        {"byte 0 FF empties the channel whatever follows",
         "FF5125004351250002820281FFFFFF70",
         {},
         [](const Bytes& b) {
             // Compared with a default ChannelRecord rather than isEmpty(), so nothing from bytes
             // 1 to 15 may survive once byte 0 is FF.
             return decodeChannel(fixed<16>(b), texts()) == ChannelRecord{} ? "empty" : "not empty";
         },
         "empty"},
        // Settings block
        {"settings of a new codeplug, no start channel", "FF800202FF040300F9FFFF0302EEF0F0",
         [] { return bytesToHex(encodeSettingsBlock(newSettings(), std::nullopt)); },
         settingsDecoder({Setting::squelchLevel, Setting::vfoMrMode, Setting::selectedBand,
                          Setting::expandedFrequency, Setting::voxLevel, Setting::squelchMode,
                          Setting::decodeActivation},
                         decodeSettingsBlock),
         "squelchLevel=2 vfoMrMode=1 selectedBand=1 expandedFrequency=0 voxLevel=2 squelchMode=2 "
         "decodeActivation=1"},
        {"byte 4 B1: no key beep, no battery save, MR, CO", "FF800202B1040300F9FFFF0302EEF0F0",
         [] {
             // The four settings go to 0, and of all sixteen bytes only byte 4 changes, from FF to
             // B1.
             return settingsHex([](RadioSettings& s) {
                 s.setValue(Setting::keyBeep, 0);
                 s.setValue(Setting::batterySave, 0);
                 s.setValue(Setting::vfoMrMode, 0);
                 s.setValue(Setting::scanMode, 0);
             });
         },
         settingsDecoder(
             {Setting::keyBeep, Setting::batterySave, Setting::vfoMrMode, Setting::scanMode},
             decodeSettingsBlock),
         "keyBeep=0 batterySave=0 vfoMrMode=0 scanMode=0"},
        {"key lock and expanded frequency on: their bits are 0", "FF800202FF040300797FFF0302EEF0F0",
         [] {
             // Turning both on changes byte 8 from F9 to 79 and byte 9 from FF to 7F: setting each
             // to 1 clears one bit.
             return settingsHex([](RadioSettings& s) {
                 s.setValue(Setting::keyLock, 1);
                 s.setValue(Setting::expandedFrequency, 1);
             });
         },
         settingsDecoder({Setting::keyLock, Setting::expandedFrequency}, decodeSettingsBlock),
         "keyLock=1 expandedFrequency=1"},
        {"start channel 5 in byte 0",
         "05800202FF040300F9FFFF0302EEF0F0",
         [] { return bytesToHex(encodeSettingsBlock(newSettings(), 5)); },
         {},
         {}},
        {"VOX level nibble 9 gives level 3, delay nibble 4 gives 3 s",
         "FF800202FF040300F9FFFF0904EEF0F0",
         {},
         settingsDecoder({Setting::voxLevel, Setting::voxDelay}, decodeSettingsBlock),
         "voxLevel=2 voxDelay=2"},
        // Key and timing block
        {"keys and timing of a new codeplug",
         "FFF142010A0A002800F114",
         [] { return bytesToHex(encodeKeyBlock(newSettings())); },
         {},
         {}},
        {"keys and timing read back",
         "FFF142010A0A002800F114FFFFFFFFFF",
         {},
         settingsDecoder({Setting::sideKeyP1, Setting::sideKeyP2, Setting::sideKeyP3,
                          Setting::sideKeyP4, Setting::sideKeyP5, Setting::dtmfPreCarrierTime,
                          Setting::stunEnabled, Setting::stunType, Setting::dtmfAutoResetTime},
                         decodeKeyBlock),
         "sideKeyP1=0 sideKeyP2=1 sideKeyP3=2 sideKeyP4=4 sideKeyP5=1 dtmfPreCarrierTime=400 "
         "stunEnabled=1 stunType=1 dtmfAutoResetTime=10"},
        // DTMF codes
        {"DTMF 123", "123FFFFFFFFFFFF3", [] { return bytesToHex(encodeDtmfCode("123")); },
         [](const Bytes& b) { return decodeDtmfCode(fixed<8>(b)); }, "123"},
        {"DTMF 0*#", "ABCFFFFFFFFFFFF3", [] { return bytesToHex(encodeDtmfCode("0*#")); },
         [](const Bytes& b) { return decodeDtmfCode(fixed<8>(b)); }, "0*#"},
        {"DTMF empty", "FFFFFFFFFFFFFFF0", [] { return bytesToHex(encodeDtmfCode("")); },
         [](const Bytes& b) { return decodeDtmfCode(fixed<8>(b)); }, ""},
        {"DTMF A to D", "DEF0FFFFFFFFFFF4", [] { return bytesToHex(encodeDtmfCode("ABCD")); },
         [](const Bytes& b) { return decodeDtmfCode(fixed<8>(b)); }, "ABCD"},
        {"an all-FF record reads as fifteen C",
         "FFFFFFFFFFFFFFFF",
         {},
         [](const Bytes& b) { return decodeDtmfCode(fixed<8>(b)); },
         "CCCCCCCCCCCCCCC"},
        {"first call-list block of a new codeplug", "1AAAFFFFFFFFFFF4FFFFFFFFFFFFFFF0",
         [] { return bytesToHex(encodeDtmfBlock("1000", "")); },
         [](const Bytes& b) {
             // The block holds two codes; they are joined with | so an empty second code shows as
             // nothing after it, as in "1000|".
             const auto [a, c] = decodeDtmfBlock(fixed<16>(b));
             return a + "|" + c;
         },
         "1000|"},
        // Band limits and password
        {"band block 400-470 everywhere",
         "47004000470040004700400047004000",
         {},
         bandTexts,
         "400-470MHz 400-470MHz 400-470MHz 400-470MHz"},
        {"band block with four ranges",
         "47004000520040001740136017401360",
         {},
         bandTexts,
         "400-470MHz 400-520MHz 136-174MHz 136-174MHz"},
        {"unprogrammed band block", allFF, {}, bandTexts, "unprogrammed"},
        {"password 730518", "070300050108", [] { return bytesToHex(encodePassword("730518")); },
         [](const Bytes& b) {
             // The case's six bytes are padded with FF to the sixteen decodePassword takes; "-"
             // marks a failed decode.
             Bytes block = b;
             block.resize(16, 0xFF);
             return decodePassword(fixed<16>(block)).value_or("-");
         },
         "730518"},
    };
}

TEST(WorkedBytes, EncodeAndDecodeAsTheRadioDoes) {
    // For each case, encode() must give exactly the hex and decode() of the hex's bytes must give
    // value; a case lacking one function checks only the other.
    for (const WorkedCase& c : workedCases()) {
        SCOPED_TRACE(c.name);
        if (c.encode) {
            EXPECT_EQ(c.encode(), c.hex);
        }
        if (c.decode) {
            EXPECT_EQ(c.decode(hexToBytes(c.hex).value()), c.value);
        }
    }
}

} // namespace
} // namespace ktr::link
