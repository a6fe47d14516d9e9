// Verify after write: every block the write sent, read back in the same order with the read
// procedure's requests (and the same matching of each reply to its request) and compared with
// the codeplug's values and with what was sent. Nothing read goes into the codeplug.
#include "core/link/Commands.h"
#include "core/link/LinkTransfer.h"
#include "core/link/MemoryMap.h"
#include "core/model/Codeplug.h"

namespace ktr {

bool LinkTransfer::verifyProcedure() {
    verifying_ = true;
    std::vector<link::VerifyMismatch> mismatches;
    bool radioWide = false;
    for (const link::SentBlock& sent : sentBlocks_) {
        const auto channel = link::recordChannel(sent.address);
        if (channel) {
            enter(TransferStage::Step::Verifying, *channel);
        } else if (!radioWide && !link::aliasChannel(sent.address)) {
            radioWide = true;
            enter(TransferStage::Step::Verifying);
        }
        retriesLeft_ = link::kRetries;
        const auto held = readRetrying(sent.address, link::readBackSize(sent), {});
        if (!held)
            return false;
        auto found = link::verifyBlock(sent, *held, codeplug_);
        mismatches.insert(mismatches.end(), std::make_move_iterator(found.begin()),
                          std::make_move_iterator(found.end()));
        if (!channel)
            step(); // a channel counts once, with its alias
    }
    retriesLeft_ = link::kRetries;
    if (mismatches.empty())
        return true;
    const int count = static_cast<int>(mismatches.size());
    fail({.reason = LinkFailure::Reason::VerifyMismatch,
          .count = count,
          .mismatches = std::move(mismatches)});
    return false;
}

} // namespace ktr
