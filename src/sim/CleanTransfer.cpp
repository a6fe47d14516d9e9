/*
 * Runs a full dual-head transfer against a fresh virtual radio on a virtual clock. It reports the
 * result: the codeplug state a read yields, or the image a write leaves behind.
 */
#include "sim/CleanTransfer.h"

#include "core/link/LinkTransfer.h"
#include "core/model/Codeplug.h"
#include "sim/VirtualClockPort.h"

namespace ktr::sim {

CodeplugState cleanRead(const VirtualRadio::Image& image) {
    VirtualRadio radio(image);
    VirtualClockPort port(radio);
    Codeplug codeplug;
    LinkTransfer(port, codeplug, CommMode::DualHead).run(TransferDirection::Read);
    return CodeplugState::of(codeplug);
}

VirtualRadio::Image cleanWrite(const Codeplug& codeplug, const VirtualRadio::Image& before,
                               std::optional<int> startChannel) {
    VirtualRadio radio(before);
    VirtualClockPort port(radio);
    // The write works on a separate codeplug given the original's texts and then its state, so the
    // caller's object is left as it was.
    Codeplug copy;
    copy.texts = codeplug.texts;
    CodeplugState::of(codeplug).restoreInto(copy);
    LinkTransfer transfer(port, copy, CommMode::DualHead);
    transfer.setStartChannel(startChannel);
    transfer.run(TransferDirection::Write);
    return radio.image();
}

} // namespace ktr::sim
