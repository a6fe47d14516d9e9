/*
 * Turns the link's state into texts for a person in the current language. blockPlace names a
 * memory-map address. place and cause give where a LinkFailure happened and why, and failureLine
 * joins the two, or gives the port error instead. stageText describes a running transfer, and
 * cancelText describes how far a cancelled one got. Each text is looked up in UiTexts by TextId
 * and filled by formatText with numbers, the hex address or the reply.
 */
#include "core/link/LinkTexts.h"

#include "core/i18n/UiTexts.h"
#include "core/link/MemoryMap.h"
#include "core/model/ChannelTable.h"
#include "core/util/TextFormat.h"

#include <cstdio>

namespace ktr {
namespace {

using Reason = LinkFailure::Reason;
using Stage = LinkFailure::Stage;

// The address is masked to 16 bits so the text always fits: "0x" plus four digits plus the
// terminator is seven characters, for example 0x01F0 gives "0x01F0".
std::string hexAddress(int address) {
    char text[8];
    std::snprintf(text, sizeof text, "0x%04X", static_cast<unsigned>(address & 0xFFFF));
    return text;
}

} // namespace

std::string blockPlace(int address, const UiTexts& texts) {
    const std::string at = hexAddress(address);
    const auto numbered = [&](TextId id, int n) {
        return formatText(texts.text(id), {std::to_string(n), at});
    };
    const auto named = [&](TextId id) { return formatText(texts.text(id), {at}); };
    // The channel-record and alias ranges are tried before the named blocks. The number shown is
    // address / 0x10, so 0x0200 reads as record 32.
    if (address >= link::channelRecordAddress(1) &&
        address <= link::channelRecordAddress(ChannelTable::kChannels) && address % 0x10 == 0)
        return numbered(TextId::linkPlaceChannelRecord, address / 0x10);
    // Alias blocks are numbered by their offset from aliasAddress(0) in steps of kAliasBlockSize;
    // an address in the range that is not on a step is not taken as an alias.
    if (address >= link::aliasAddress(1) &&
        address <= link::aliasAddress(ChannelTable::kChannels) &&
        (address - link::aliasAddress(0)) % link::kAliasBlockSize == 0)
        return numbered(TextId::linkPlaceChannelAlias,
                        (address - link::aliasAddress(0)) / link::kAliasBlockSize);
    // Call-list and cleared-area blocks must match an address exactly, and they are numbered from
    // 1.
    for (int i = 0; i < link::kCallListBlocks; ++i)
        if (address == link::callListAddress(i))
            return numbered(TextId::linkPlaceCallList, i + 1);
    for (int i = 0; i < link::kClearedAreaBlocks; ++i)
        if (address == link::clearedAreaAddress(i))
            return numbered(TextId::linkPlaceClearedArea, i + 1);
    switch (address) {
    case link::kBandLimitsAddress:
        return named(TextId::linkPlaceBandLimits);
    case link::kSettingsAddress:
        return named(TextId::linkPlaceSettings);
    case link::kKeyBlockAddress:
        return named(TextId::linkPlaceKeys);
    case link::kPasswordAddress:
        return named(TextId::linkPlacePassword);
    case link::kIdBlockAddress:
        return named(TextId::linkPlaceIdBlock);
    case link::kPttIdAddress:
        return named(TextId::linkPlacePttId);
    default:
        // An address with no name falls back to the bare hex text.
        return at;
    }
}

namespace {

// Stages None, Port and Verifying give no place, so failureLine then shows the cause alone.
std::string place(const LinkFailure& failure, const UiTexts& texts) {
    switch (failure.stage) {
    case Stage::Handshake:
        return texts.text(TextId::linkPlaceHandshake);
    case Stage::ModeConfirm:
        return texts.text(TextId::linkPlaceModeConfirm);
    case Stage::Block:
        return blockPlace(failure.address, texts);
    case Stage::Codeplug:
        return formatText(texts.text(TextId::linkPlaceChannel), {std::to_string(failure.channel)});
    case Stage::None:
    case Stage::Port:
    case Stage::Verifying:
        break;
    }
    return {};
}

// Reasons without a cause text (None, PortNotOpened, Cancelled) give an empty text.
std::string cause(const LinkFailure& failure, const UiTexts& texts) {
    const auto counted = [&](TextId id) {
        return formatText(texts.text(id), {std::to_string(failure.count)});
    };
    switch (failure.reason) {
    case Reason::None:
    case Reason::PortNotOpened:
    case Reason::Cancelled:
        break;
    case Reason::NoAnswer:
        // At the handshake the attempt count is always shown. Elsewhere it is shown only above
        // one: a count of 1 gives the plain no-answer text, and 2 gives the counted one.
        if (failure.stage == Stage::Handshake)
            return counted(TextId::linkNoAnswerHandshake);
        return failure.count > 1 ? counted(TextId::linkNoAnswerAttempts)
                                 : texts.text(TextId::linkNoAnswer);
    case Reason::NotThisRadio:
        // The reply is kept as unspaced pairs and is spaced here for reading.
        return formatText(texts.text(TextId::linkNotThisRadio), {spacedHex(failure.reply)});
    case Reason::EchoInDualHead:
        return texts.text(TextId::linkEchoInDualHead);
    case Reason::NoEchoInSingleHead:
        return texts.text(TextId::linkNoEchoInSingleHead);
    case Reason::Refused:
        return formatText(texts.text(TextId::linkRefused), {spacedHex(failure.reply)});
    case Reason::Garbled:
        return texts.text(TextId::linkGarbled);
    case Reason::Busy:
        return counted(TextId::linkBusy);
    case Reason::BadChecksum:
        return counted(TextId::linkBadChecksum);
    case Reason::BadReply:
        return counted(TextId::linkBadReplies);
    case Reason::TransferRepeatLimit:
        return counted(TextId::linkTransferRepeats);
    case Reason::BandNotProgrammed:
        return texts.text(TextId::linkBandNotProgrammed);
    case Reason::ChannelNotEncodable:
        return texts.text(TextId::linkChannelNotEncodable);
    case Reason::VerifyMismatch:
        return formatText(texts.text(TextId::linkVerifyMismatch),
                          {link::mismatchSummary(failure.mismatches, texts)});
    case Reason::RadioNotKept:
        return formatText(texts.text(TextId::radioNotKept), {failure.detail});
    }
    return {};
}

} // namespace

// Builds a progress text from the step and the channel. beforeWrite picks the "keeping" texts,
// which are used while the radio is read before a write; for Verifying, channel 0 stands for the
// radio-wide settings.
std::string stageText(const TransferStage& stage, TransferDirection direction,
                      const UiTexts& texts) {
    const bool reading = direction == TransferDirection::Read;
    const auto channelText = [&](TextId id) {
        return formatText(texts.text(id),
                          {std::to_string(stage.channel), std::to_string(ChannelTable::kChannels)});
    };
    switch (stage.step) {
    case TransferStage::Step::Connecting:
        return texts.text(TextId::linkStageConnecting);
    case TransferStage::Step::BandLimits:
        return texts.text(TextId::linkStageBandLimits);
    case TransferStage::Step::Channel:
        if (stage.beforeWrite)
            return channelText(TextId::linkStageKeepingChannel);
        return channelText(reading ? TextId::linkStageReadingChannel
                                   : TextId::linkStageWritingChannel);
    case TransferStage::Step::RadioWide:
        if (stage.beforeWrite)
            return texts.text(TextId::linkStageKeepingSettings);
        return texts.text(reading ? TextId::linkStageReadingSettings
                                  : TextId::linkStageWritingSettings);
    case TransferStage::Step::Verifying:
        if (stage.channel == 0)
            return texts.text(TextId::linkStageVerifyingSettings);
        return formatText(texts.text(TextId::linkStageVerifyingChannel),
                          {std::to_string(stage.channel), std::to_string(ChannelTable::kChannels)});
    }
    return {};
}

// A port failure has its own text and no place. Otherwise a failure with a place reads as
// linkFailureAt filled with place and cause; a failure from the read before a write is then
// wrapped in keepReadFailed.
std::string failureLine(const LinkFailure& failure, const UiTexts& texts) {
    if (failure.reason == Reason::PortNotOpened)
        return portErrorText(failure.port, texts);
    const std::string where = place(failure, texts);
    const std::string why = cause(failure, texts);
    const std::string line =
        where.empty() ? why : formatText(texts.text(TextId::linkFailureAt), {where, why});
    return failure.beforeWrite ? formatText(texts.text(TextId::keepReadFailed), {line}) : line;
}

// Kinds None and Other fall through to the general text, which carries both the device and the
// detail.
std::string portErrorText(const PortError& error, const UiTexts& texts) {
    using Kind = PortError::Kind;
    const auto onDevice = [&](TextId id) { return formatText(texts.text(id), {error.device}); };
    switch (error.kind) {
    case Kind::None:
    case Kind::Other:
        break;
    case Kind::NotConfigured:
        return texts.text(TextId::portNotConfigured);
    case Kind::NoSuchDevice:
        return onDevice(TextId::portNoSuchDevice);
    case Kind::PermissionDenied:
        return onDevice(TextId::portPermissionDenied);
    case Kind::InUse:
        return onDevice(TextId::portInUse);
    case Kind::LineLost:
        return onDevice(TextId::portLineLost);
    }
    return formatText(texts.text(TextId::portOther), {error.device, error.detail});
}

std::string cancelText(const LinkFailure& failure, TransferDirection direction,
                       const UiTexts& texts) {
    // Every block was written and acknowledged before the read-back began.
    if (failure.stage == Stage::Verifying)
        return texts.text(TextId::cancelledWhileVerifying);
    // A cancel during the read before a write tells only that, with no channel count.
    if (failure.beforeWrite)
        return texts.text(TextId::cancelledWhileKeeping);
    std::string text =
        failure.channel > 0
            ? formatText(texts.text(TextId::cancelledAfterChannel),
                         {std::to_string(failure.channel), std::to_string(ChannelTable::kChannels)})
            : texts.text(TextId::cancelledBeforeChannels);
    // The partly-written line is added only for a write that finished at least one channel; a
    // read, or a write cancelled before any channel, gets none.
    if (direction == TransferDirection::Write && failure.channel > 0)
        text += "\n" + texts.text(TextId::cancelledPartlyWritten);
    return text;
}

// With an empty notice the cause stands alone, without a leading line break.
std::string noticeWithCause(const std::string& notice, const std::string& cause) {
    return notice.empty() ? cause : notice + "\n" + cause;
}

std::string spacedHex(std::string_view pairs) {
    std::string text;
    // The i + 1 < size test drops a trailing odd digit: "060676" gives "06 06 76", and "0606A"
    // gives "06 06".
    for (std::size_t i = 0; i + 1 < pairs.size(); i += 2) {
        if (!text.empty())
            text += ' ';
        text += pairs.substr(i, 2);
    }
    return text;
}

} // namespace ktr
