/*
 * Turns link failures and port errors into one English line each for the command-line tool.
 * describeFailure chooses by the failure's reason. It names the device where the port or the radio
 * as a whole is at fault, and otherwise the stage, through where. A block stage adds the block
 * address. Reasons with one cause for the user share a line, and a value outside the switches
 * falls back to a general line.
 */
#include "FailureText.h"

#include <cstdio>

namespace ktr::cli {

namespace {

// The address is masked to 16 bits and printed as four hex digits: 0x1A0 gives "0x01A0". Eight
// chars hold "0x", four digits and the terminator.
std::string blockName(int address) {
    char text[8];
    std::snprintf(text, sizeof text, "0x%04X", static_cast<unsigned>(address & 0xFFFF));
    return text;
}

std::string where(const LinkFailure& failure) {
    using Stage = LinkFailure::Stage;
    switch (failure.stage) {
    case Stage::Handshake:
        return "the handshake";
    case Stage::ModeConfirm:
        return "the mode confirm";
    case Stage::Block:
        return "the block at " + blockName(failure.address);
    // Any stage other than the three above is named only as the transfer.
    default:
        return "the transfer";
    }
}

} // namespace

std::string describePortError(const PortError& error) {
    using Kind = PortError::Kind;
    switch (error.kind) {
    // None, like any value the switch does not list, falls through to the general line below.
    case Kind::None:
        break;
    case Kind::NotConfigured:
        return "no device is configured for this port";
    case Kind::NoSuchDevice:
        return "no such device";
    case Kind::PermissionDenied:
        return "permission denied";
    case Kind::InUse:
        return "the port is in use by another program";
    case Kind::LineLost:
        return "the serial line was lost";
    // Other passes the port's own detail text on unchanged.
    case Kind::Other:
        return error.detail;
    }
    return "the port cannot be opened";
}

std::string describeFailure(const LinkFailure& failure, const std::string& device) {
    using Reason = LinkFailure::Reason;
    switch (failure.reason) {
    case Reason::None:
        return "the transfer failed";
    case Reason::PortNotOpened:
        return "cannot open " + device + ": " + describePortError(failure.port);
    case Reason::NoAnswer:
        // No answer at the handshake means nothing answered at all, so the device is named; at
        // later stages the stage is named instead.
        if (failure.stage == LinkFailure::Stage::Handshake)
            return "no KTR640 answered on " + device;
        return "no answer at " + where(failure);
    case Reason::NotThisRadio:
        return "the radio on " + device + " is not a KTR640";
    case Reason::EchoInDualHead:
        return "the cable echoes every frame: use --single-head";
    case Reason::NoEchoInSingleHead:
        return "the cable does not echo: leave out --single-head";
    case Reason::Refused:
        return "the radio refused " + where(failure);
    case Reason::Garbled:
        return "a garbled reply at " + where(failure);
    // These three reasons share one line.
    case Reason::Busy:
    case Reason::BadChecksum:
    case Reason::TransferRepeatLimit:
        return "the radio stayed busy or garbled at " + where(failure);
    case Reason::BandNotProgrammed:
        return "the radio has no band programmed; nothing was written";
    case Reason::ChannelNotEncodable:
        return "channel " + std::to_string(failure.channel) + " cannot be written to the radio";
    case Reason::Cancelled:
        return "cancelled";
    }
    return "the transfer failed";
}

} // namespace ktr::cli
