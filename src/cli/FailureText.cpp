#include "FailureText.h"

#include <cstdio>

namespace ktr::cli {

namespace {

std::string blockName(int address) {
    char text[8];
    std::snprintf(text, sizeof text, "0x%04X", static_cast<unsigned>(address & 0xFFFF));
    return text;
}

} // namespace

std::string describeFailure(const LinkFailure& failure, TransferDirection direction,
                            const std::string& device, const std::string& portError) {
    using Reason = LinkFailure::Reason;
    const bool reading = direction == TransferDirection::Read;
    switch (failure.reason) {
    case Reason::None:
        return "the transfer failed";
    case Reason::PortNotOpened:
        return "cannot open " + device + (portError.empty() ? "" : ": " + portError);
    case Reason::NoHandshake:
        return "no KTR640 answered on " + device;
    case Reason::ModeNotConfirmed:
        return "the radio did not confirm the programming mode";
    case Reason::BlockFailed:
        return (reading ? "the radio did not send the block at "
                        : "the radio refused the block at ") +
               blockName(failure.address);
    case Reason::RepeatLimit:
        return "the radio stayed busy or garbled at the block " + blockName(failure.address);
    case Reason::BandNotProgrammed:
        return "the radio has no band programmed; nothing was written";
    case Reason::ChannelNotEncodable:
        return "channel " + std::to_string(failure.channel) + " cannot be written to the radio";
    }
    return "the transfer failed";
}

} // namespace ktr::cli
