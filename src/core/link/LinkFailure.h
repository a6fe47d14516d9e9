#pragma once

#include "core/link/PortError.h"
#include "core/link/WriteVerify.h"

#include <string>
#include <vector>

namespace ktr {

// Why a transfer failed: the first failure of the transfer, with where it happened and what
// the radio sent, so that the notice can say what went wrong.
struct LinkFailure {
    enum class Reason {
        None,
        PortNotOpened,       // the port could not be re-opened (port); nothing was sent
        NoAnswer,            // nothing came back (count: attempts)
        NotThisRadio,        // an answer to the handshake that is not this radio's (reply)
        EchoInDualHead,      // the echo of a single-head cable, with dual-head mode set
        NoEchoInSingleHead,  // the radio answered without the echo single-head mode expects
        Refused,             // an answer that neither carries data nor accepts (reply, count)
        Garbled,             // more bytes than any reply has
        Busy,                // still busy after kMaxRepeats repeats of one frame
        BadChecksum,         // still a bad checksum after kMaxRepeats repeats of one request
        BadReply,            // still no reply that answers the request after kMaxRepeats repeats
        TransferRepeatLimit, // kMaxTransferRepeats repeats in the whole transfer
        BandNotProgrammed,   // write: the radio's band limits are blank
        ChannelNotEncodable, // write: a channel's texts have no radio encoding (channel)
        Cancelled,           // the user stopped the transfer (channel: channels done)
        VerifyMismatch,      // write: read back, the radio holds other values (mismatches)
        RadioNotKept,        // write: the radio was read, but its backup could not be written
                             // (detail: why)
    };
    // Where it happened; Verifying: a cancel while a write's blocks were read back.
    enum class Stage { None, Port, Handshake, ModeConfirm, Block, Codeplug, Verifying };

    Reason reason = Reason::None;
    Stage stage = Stage::None;
    int address = -1;    // Stage::Block: the block's address
    int channel = 0;     // ChannelNotEncodable: the channel; Cancelled: the last channel done
    int count = 0;       // attempts or repeats, as the reason says
    std::string reply{}; // the last reply, hex digit pairs
    PortError port{};    // PortNotOpened
    std::vector<link::VerifyMismatch> mismatches{}; // VerifyMismatch: every one, in block order
    std::string detail{};                           // RadioNotKept: why
    // The failure came while the radio was read before a write, to keep its programming:
    // nothing was written.
    bool beforeWrite = false;
    friend bool operator==(const LinkFailure&, const LinkFailure&) = default;
};

} // namespace ktr
