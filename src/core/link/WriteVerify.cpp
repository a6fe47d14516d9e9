/*
 * Compares what the radio holds after a write with what the write sent, and turns each difference
 * into a VerifyMismatch named as a channel field, a radio-wide setting or a bare byte.
 * compareBlock works from the bytes alone: it picks a channel-record, alias or radio-block
 * comparison by address and size, decodes both sides, and reports as raw bytes only the bits no
 * decoded value accounts for. verifyBlock first compares the codeplug's own values with a decode
 * of the held bytes, marking those fromCodeplug, then adds the compareBlock differences they do
 * not already name. Both return nothing when held is shorter than readBackSize. mismatchText,
 * mismatchSummary and mismatchLines render the results through UiTexts.
 */
#include "core/link/WriteVerify.h"

#include "core/i18n/UiTexts.h"
#include "core/link/ChannelCodec.h"
#include "core/link/LinkTexts.h"
#include "core/link/MemoryMap.h"
#include "core/link/RadioBlocks.h"
#include "core/model/ChannelTable.h"
#include "core/model/Codeplug.h"
#include "core/model/ToneTable.h"
#include "core/util/TextFormat.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>

namespace ktr::link {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Kind = VerifyMismatch::Kind;

// The radio-wide block a write sends at address.
std::optional<RadioBlock> writtenRadioBlock(int address) {
    namespace blocks = radio_blocks;
    // The fixed radio-wide blocks are tried first, then the call-list blocks; the first block
    // whose address matches is returned as a copy.
    for (const RadioBlock* block : {&blocks::settings(), &blocks::keys(), &blocks::password(),
                                    &blocks::idBlock(), &blocks::pttId()})
        if (block->address == address)
            return *block;
    for (int i = 0; i < kCallListBlocks; ++i)
        if (callListAddress(i) == address)
            return blocks::callList(i);
    return std::nullopt; // the cleared area has no settings in it
}

// The sent bytes over what the radio holds: a block written shorter than it is read keeps the
// radio's own bytes after the written ones.
Bytes asSentBlock(const SentBlock& sent, std::span<const std::uint8_t> held) {
    // Starting from a copy of held and overwriting only the sent length is what keeps the radio's
    // trailing bytes. For example, 8 sent bytes over 16 held bytes give sent[0..7] followed by
    // held[8..15]. This relies on held being at least as long as sent.bytes, which readBackSize
    // guarantees because it is never less than the sent size.
    Bytes block(held.begin(), held.end());
    std::copy(sent.bytes.begin(), sent.bytes.end(), block.begin());
    return block;
}

// Three chars leave room for two upper-case hex digits and the terminator, so 0x0a becomes "0A".
std::string hexByte(std::uint8_t byte) {
    std::array<char, 3> text{};
    std::snprintf(text.data(), text.size(), "%02X", byte);
    return text.data();
}

// Every byte of the sent length whose bits differ outside explained[offset].
void addBytes(const SentBlock& sent, std::span<const std::uint8_t> held,
              std::span<const std::uint8_t> explained, std::vector<VerifyMismatch>& out) {
    // Only the sent length is compared, and at most one Byte mismatch is reported per byte,
    // however many of its bits differ. The explained span must cover at least that length.
    for (std::size_t i = 0; i < sent.bytes.size(); ++i) {
        // XOR leaves the bits that differ, and masking with ~explained drops bits a field mismatch
        // already covers. For example, sent 0x35, held 0x31 and explained 0x0F give 0x04 & 0xF0 =
        // 0, so no byte is reported.
        const auto unexplained =
            static_cast<std::uint8_t>((sent.bytes[i] ^ held[i]) & ~explained[i]);
        if (unexplained != 0)
            out.push_back({.kind = Kind::Byte,
                           .address = sent.address,
                           .offset = static_cast<int>(i),
                           .sent = hexByte(sent.bytes[i]),
                           .held = hexByte(held[i])});
    }
}

// The bits of the record that hold a field, per byte.
void explain(const RecordSlot& slot, std::array<std::uint8_t, kChannelRecordSize>& explained) {
    // A negative byte means the field has no place in the record, so there is nothing to mark.
    if (slot.byte < 0)
        return;
    // A field with a length occupies whole bytes, and every bit of each of them is marked.
    if (slot.length > 0) {
        for (int i = 0; i < slot.length; ++i)
            explained[static_cast<std::size_t>(slot.byte + i)] = 0xFF;
        return;
    }
    // A bit field marks `width` bits starting at `bit`: width 3 at bit 2 gives ((1<<3)-1)<<2 =
    // 0x1C. OR-ing keeps the marks of other fields that share the byte.
    explained[static_cast<std::size_t>(slot.byte)] |=
        static_cast<std::uint8_t>(((1u << slot.width) - 1u) << slot.bit);
}

void compareRecord(int channel, const SentBlock& sent, std::span<const std::uint8_t> held,
                   const UiTexts& texts, std::vector<VerifyMismatch>& out) {
    // The sent bytes are laid over the held record, so a partial write decodes as a whole record
    // and differs only where it actually wrote.
    const Bytes sentBlock = asSentBlock(sent, held);
    const ChannelRecord wanted = decodeChannel(
        std::span<const std::uint8_t, kChannelRecordSize>(sentBlock.data(), kChannelRecordSize),
        texts);
    const ChannelRecord holds = decodeChannel(
        std::span<const std::uint8_t, kChannelRecordSize>(held.data(), kChannelRecordSize), texts);
    std::array<std::uint8_t, kChannelRecordSize> explained{};
    // Each field that decodes differently is reported once, by its decoded texts. Its bits are
    // then marked so the byte pass below does not report it again.
    for (const ChannelFieldInfo& field : allChannelFields()) {
        // A tone index follows its tone: the tone names the difference.
        if (field.record.byte < 0 || field.kind == ChannelFieldKind::ToneIndex ||
            wanted[field.id] == holds[field.id])
            continue;
        explain(field.record, explained);
        out.push_back({.kind = Kind::ChannelField,
                       .address = sent.address,
                       .channel = channel,
                       .field = field.id,
                       .sent = wanted[field.id],
                       .held = holds[field.id]});
    }
    // Whatever differs outside every reported field's bits is left over, for example bits no field
    // covers, and it is reported per byte.
    addBytes(sent, held, explained, out);
}

// The first six bytes hold the alias codes. When their decoded texts differ, all six are marked,
// so only bytes beyond them, or code bytes that decode to the same text, can still show up as Byte
// mismatches.
void compareAlias(int channel, const SentBlock& sent, std::span<const std::uint8_t> held,
                  std::vector<VerifyMismatch>& out) {
    constexpr std::size_t kCodes = 6;
    const std::string wanted =
        decodeAlias(std::span<const std::uint8_t, kCodes>(sent.bytes.data(), kCodes));
    const std::string holds =
        decodeAlias(std::span<const std::uint8_t, kCodes>(held.data(), kCodes));
    std::array<std::uint8_t, kAliasBlockSize> explained{};
    if (wanted != holds) {
        std::fill_n(explained.begin(), kCodes, std::uint8_t{0xFF});
        out.push_back({.kind = Kind::ChannelField,
                       .address = sent.address,
                       .channel = channel,
                       .field = ChannelField::alias,
                       .sent = wanted,
                       .held = holds});
    }
    addBytes(sent, held, explained, out);
}

// A setting is rendered the way the user sees it. Text settings give their stored text and flags
// give the on/off text. A choice gives its option text when the value indexes the option list.
// Numbers, and choices out of range, fall back to the decimal value: choice value 5 with three
// options gives "5".
std::string settingValue(Setting s, const RadioSettings& settings, const UiTexts& texts) {
    const SettingInfo& info = settingInfo(s);
    const int value = settings.value(s);
    switch (info.kind) {
    case SettingKind::Text:
        return settings.text(s);
    case SettingKind::Flag:
        return value != 0 ? texts.onText() : texts.offText();
    case SettingKind::Choice: {
        const auto& options = texts.options(s);
        if (value >= 0 && static_cast<std::size_t>(value) < options.size())
            return options[static_cast<std::size_t>(value)];
        break;
    }
    case SettingKind::Number:
        break;
    }
    return std::to_string(value);
}

// Two raw values that render to the same text count as equal here, because the comparison is made
// on settingValue strings.
void compareSettings(const RadioBlock& block, const SentBlock& sent,
                     std::span<const std::uint8_t> held, const UiTexts& texts,
                     std::vector<VerifyMismatch>& out) {
    const Bytes sentBlock = asSentBlock(sent, held);
    RadioSettings wanted;
    RadioSettings holds;
    // Both sides are decoded into fresh RadioSettings, so any setting this block does not decode
    // keeps the same default on both sides and cannot differ.
    block.decode(BlockData(sentBlock.data(), kBlockSize), wanted);
    block.decode(BlockData(held.data(), kBlockSize), holds);
    // The count from before this block marks where its own setting mismatches begin in out.
    const std::size_t before = out.size();
    for (const SettingInfo& info : allSettings()) {
        const std::string a = settingValue(info.id, wanted, texts);
        const std::string b = settingValue(info.id, holds, texts);
        if (a != b)
            out.push_back({.kind = Kind::Setting,
                           .address = sent.address,
                           .setting = info.id,
                           .sent = a,
                           .held = b});
    }
    // Bytes that decode to the same settings (unused bits, a code the radio ignores) are
    // still not what was sent.
    if (out.size() == before) {
        // Byte mismatches are reported only when no setting differs. In that case nothing is
        // marked as explained, so every differing byte of the sent length is listed.
        const std::array<std::uint8_t, kBlockSize> none{};
        addBytes(sent, held, none, out);
    }
}

// Whether two texts of a field stand for the same value: a value text in any of the three
// languages, a tone with or without surrounding spaces; any other text only as itself.
bool sameValue(const ChannelFieldInfo& field, const std::string& a, const std::string& b,
               const UiTexts& texts) {
    // For a choice, the two texts match when a's recognised value equals b's, or when they are
    // equal strings in case a is not recognised. Tones work the same way through tones::fromText
    // with the off text. Every other kind matches only as an exact string.
    switch (field.kind) {
    case ChannelFieldKind::Choice: {
        const auto va = texts.recognise(a, field.values);
        return va ? va == texts.recognise(b, field.values) : a == b;
    }
    case ChannelFieldKind::Tone: {
        const auto ta = tones::fromText(a, texts.offText());
        return ta ? ta == tones::fromText(b, texts.offText()) : a == b;
    }
    case ChannelFieldKind::Frequency:
    case ChannelFieldKind::ToneIndex:
    case ChannelFieldKind::Text:
        break;
    }
    return a == b;
}

// Every value-level channel mismatch is built here with fromCodeplug set. `program` goes to sent
// and `radio` to held.
VerifyMismatch valueMismatch(int address, int channel, ChannelField field, std::string program,
                             std::string radio) {
    return {.kind = Kind::ChannelField,
            .address = address,
            .channel = channel,
            .field = field,
            .sent = std::move(program),
            .held = std::move(radio),
            .fromCodeplug = true};
}

// The codeplug's record is compared with the record decoded from the held bytes, which is what a
// read would show.
void compareChannelValues(int channel, int address, std::span<const std::uint8_t> held,
                          const Codeplug& codeplug, std::vector<VerifyMismatch>& out) {
    const ChannelRecord program = codeplug.channels.record(channel);
    const ChannelRecord radio = decodeChannel(
        std::span<const std::uint8_t, kChannelRecordSize>(held.data(), kChannelRecordSize),
        codeplug.texts);
    // The other fields of an empty channel mean nothing.
    if (program.isEmpty() || radio.isEmpty()) {
        // When either side is empty, only the receive frequency is compared. A codeplug channel
        // that is empty while the radio holds one gives a single rxFrequency mismatch.
        if (program[ChannelField::rxFrequency] != radio[ChannelField::rxFrequency])
            out.push_back(valueMismatch(address, channel, ChannelField::rxFrequency,
                                        program[ChannelField::rxFrequency],
                                        radio[ChannelField::rxFrequency]));
        return;
    }
    // Fields with no place in the record are skipped, and so are fields whose values match under
    // sameValue.
    for (const ChannelFieldInfo& field : allChannelFields()) {
        if (field.record.byte < 0 ||
            sameValue(field, program[field.id], radio[field.id], codeplug.texts))
            continue;
        // A tone that differs names the difference; its index follows it.
        if (field.kind == ChannelFieldKind::ToneIndex &&
            !sameValue(channelFieldInfo(*field.partner), program[*field.partner],
                       radio[*field.partner], codeplug.texts))
            continue;
        // This point is reached by a differing field, or by a differing tone index whose partner
        // tone agrees. When the tone itself differs, only the tone is reported.
        out.push_back(
            valueMismatch(address, channel, field.id, program[field.id], radio[field.id]));
    }
}

// The codeplug alias is compared after trimSpaces against the six codes decoded from held.
void compareAliasValue(int channel, int address, std::span<const std::uint8_t> held,
                       const Codeplug& codeplug, std::vector<VerifyMismatch>& out) {
    constexpr std::size_t kCodes = 6;
    const std::string& program = codeplug.channels.field(channel, ChannelField::alias);
    std::string radio = decodeAlias(std::span<const std::uint8_t, kCodes>(held.data(), kCodes));
    // A read gives an alias back without the spaces around it.
    if (trimSpaces(program) != radio)
        out.push_back(
            valueMismatch(address, channel, ChannelField::alias, program, std::move(radio)));
}

void compareSettingValues(const RadioBlock& block, int address, std::span<const std::uint8_t> held,
                          const Codeplug& codeplug, std::vector<VerifyMismatch>& out) {
    // The block read into the codeplug's own settings, as a read would.
    RadioSettings radio;
    // The codeplug's whole settings state is restored first, so any setting the block's decode
    // leaves untouched compares equal to the codeplug and is not reported.
    radio.restore(codeplug.settings.state());
    block.decode(BlockData(held.data(), kBlockSize), radio);
    for (const SettingInfo& info : allSettings()) {
        std::string a = settingValue(info.id, codeplug.settings, codeplug.texts);
        std::string b = settingValue(info.id, radio, codeplug.texts);
        if (a != b)
            out.push_back({.kind = Kind::Setting,
                           .address = address,
                           .setting = info.id,
                           .sent = std::move(a),
                           .held = std::move(b),
                           .fromCodeplug = true});
    }
}

// The dispatch is the same as in compareBlock, but there is no byte fallback: any other address
// gives no value mismatches.
std::vector<VerifyMismatch> valueMismatches(const SentBlock& sent,
                                            std::span<const std::uint8_t> held,
                                            const Codeplug& codeplug) {
    std::vector<VerifyMismatch> out;
    if (const auto channel = recordChannel(sent.address);
        channel && sent.bytes.size() == kChannelRecordSize)
        compareChannelValues(*channel, sent.address, held, codeplug, out);
    else if (const auto aliasOf = aliasChannel(sent.address);
             aliasOf && sent.bytes.size() == kAliasBlockSize)
        compareAliasValue(*aliasOf, sent.address, held, codeplug, out);
    else if (const auto block = writtenRadioBlock(sent.address); block && block->decode)
        compareSettingValues(*block, sent.address, held, codeplug, out);
    return out;
}

// Whether a difference of the bytes is one a value difference already names.
bool namedBy(const std::vector<VerifyMismatch>& values, const VerifyMismatch& byBytes) {
    // Byte mismatches are never counted as named, because only Setting and ChannelField kinds can
    // match. A Setting is matched by setting id alone, and a channel field by channel and field
    // alone; values and addresses are ignored.
    return std::any_of(values.begin(), values.end(), [&](const VerifyMismatch& v) {
        if (v.kind != byBytes.kind)
            return false;
        if (v.kind == Kind::Setting)
            return v.setting == byBytes.setting;
        return v.kind == Kind::ChannelField && v.channel == byBytes.channel &&
               v.field == byBytes.field;
    });
}

// An empty value is shown as the verifyEmptyValue text, so the message never contains a blank.
std::string shownValue(const std::string& value, const UiTexts& texts) {
    return value.empty() ? texts.text(TextId::verifyEmptyValue) : value;
}

} // namespace

// An address counts as a record only when it is a multiple of 0x10 and lies between the records of
// channel 1 and channel kChannels. The channel number is the address divided by 0x10, so 0x120
// gives 18.
std::optional<int> recordChannel(int address) {
    if (address % 0x10 != 0 || address < channelRecordAddress(1) ||
        address > channelRecordAddress(ChannelTable::kChannels))
        return std::nullopt;
    return address / 0x10;
}

// The offset is taken from alias 0 and must be a whole number of alias blocks, with the address
// between the aliases of channel 1 and channel kChannels. Three blocks past alias 0 gives channel
// 3.
std::optional<int> aliasChannel(int address) {
    const int offset = address - aliasAddress(0);
    if (offset % kAliasBlockSize != 0 || address < aliasAddress(1) ||
        address > aliasAddress(ChannelTable::kChannels))
        return std::nullopt;
    return offset / kAliasBlockSize;
}

// For example, 20 bytes sent to a non-alias address read back 20, and 8 bytes sent to an alias
// read back kAliasBlockSize.
int readBackSize(const SentBlock& block) {
    const int asRead = aliasChannel(block.address) ? kAliasBlockSize : kBlockSize;
    return std::max(asRead, static_cast<int>(block.bytes.size()));
}

std::vector<VerifyMismatch> compareBlock(const SentBlock& sent, std::span<const std::uint8_t> held,
                                         const UiTexts& texts) {
    std::vector<VerifyMismatch> out;
    // A held span shorter than readBackSize yields no mismatches, the same as a block that agrees.
    if (held.size() < static_cast<std::size_t>(readBackSize(sent)) ||
        std::equal(sent.bytes.begin(), sent.bytes.end(), held.begin()))
        return out;
    // A record or alias comparison is used only when the sent size matches that kind of block
    // exactly. Other sizes at those addresses, and blocks without a decoder, get the plain byte
    // comparison with nothing explained.
    if (const auto channel = recordChannel(sent.address);
        channel && sent.bytes.size() == kChannelRecordSize)
        compareRecord(*channel, sent, held, texts, out);
    else if (const auto aliasOf = aliasChannel(sent.address);
             aliasOf && sent.bytes.size() == kAliasBlockSize)
        compareAlias(*aliasOf, sent, held, out);
    else if (const auto block = writtenRadioBlock(sent.address); block && block->decode)
        compareSettings(*block, sent, held, texts, out);
    else
        addBytes(sent, held, std::array<std::uint8_t, kBlockSize>{}, out);
    return out;
}

std::vector<VerifyMismatch> verifyBlock(const SentBlock& sent, std::span<const std::uint8_t> held,
                                        const Codeplug& codeplug) {
    // The size check is repeated here because valueMismatches decodes held before compareBlock
    // gets the chance to refuse it.
    if (held.size() < static_cast<std::size_t>(readBackSize(sent)))
        return {};
    // Value mismatches come first, so they lead the list. A byte-level difference is appended only
    // when no value mismatch names the same setting, or the same channel and field.
    std::vector<VerifyMismatch> out = valueMismatches(sent, held, codeplug);
    for (VerifyMismatch& m : compareBlock(sent, held, codeplug.texts))
        if (!namedBy(out, m))
            out.push_back(std::move(m));
    return out;
}

std::string mismatchText(const VerifyMismatch& m, const UiTexts& texts) {
    const std::string sent = shownValue(m.sent, texts);
    const std::string held = shownValue(m.held, texts);
    switch (m.kind) {
    // The template depends on fromCodeplug. It is filled with the channel number, the field label
    // without edge spaces, and the two shown values.
    case Kind::ChannelField:
        // A grid header may end in a space.
        return formatText(
            texts.text(m.fromCodeplug ? TextId::verifyChannelValue : TextId::verifyChannelField),
            {std::to_string(m.channel), trimSpaces(texts.fieldLabel(m.field)), sent, held});
    case Kind::Setting:
        return formatText(
            texts.text(m.fromCodeplug ? TextId::verifySettingValue : TextId::verifySetting),
            {trimSpaces(texts.settingLabel(m.setting)), sent, held});
    // A byte mismatch names the block's place, the offset within it and both hex values.
    case Kind::Byte:
        break;
    }
    return formatText(texts.text(TextId::verifyByte),
                      {blockPlace(m.address, texts), std::to_string(m.offset), sent, held});
}

// Mismatches are joined with "; ". With five mismatches and shown 3, the result is three texts
// followed by the verifyMore text filled with "2".
std::string mismatchSummary(std::span<const VerifyMismatch> mismatches, const UiTexts& texts,
                            std::size_t shown) {
    std::string text;
    for (std::size_t i = 0; i < mismatches.size() && i < shown; ++i) {
        if (!text.empty())
            text += "; ";
        text += mismatchText(mismatches[i], texts);
    }
    if (mismatches.size() > shown)
        text += "; " + formatText(texts.text(TextId::verifyMore),
                                  {std::to_string(mismatches.size() - shown)});
    return text;
}

// This works the same way as mismatchSummary, but each mismatch goes on its own line and the
// remainder uses the moreLines text.
std::string mismatchLines(std::span<const VerifyMismatch> mismatches, const UiTexts& texts,
                          std::size_t shown) {
    std::string text;
    for (std::size_t i = 0; i < mismatches.size() && i < shown; ++i)
        text += (i == 0 ? "" : "\n") + mismatchText(mismatches[i], texts);
    if (mismatches.size() > shown)
        text += "\n" + formatText(texts.text(TextId::moreLines),
                                  {std::to_string(mismatches.size() - shown)});
    return text;
}

} // namespace ktr::link
