#pragma once

#include "core/link/CommMode.h"
#include "core/link/PortError.h"

#include <string>

namespace ktr {

class LinkPort;
class UiTexts;

// What a cable test found on a port: it opens the port and sends the handshake, and tells
// apart a port that cannot be opened (why), a silent line, an echo alone, an answer from
// something else and this radio. When this radio answered, the end command follows.
struct ProbeResult {
    enum class Finding { PortError, NoBytes, EchoOnly, NotThisRadio, ThisRadio };
    Finding finding = Finding::NoBytes;
    PortError port{};    // Finding::PortError
    std::string reply{}; // Finding::NotThisRadio: what came back, hex digit pairs
    bool echo = false;   // Finding::ThisRadio: through a single-head cable
    bool ok() const { return finding == Finding::ThisRadio; }
    // This radio answered through the kind of cable mode says: a transfer would work.
    bool readyFor(CommMode mode) const { return ok() && echo == (mode == CommMode::SingleHead); }
};

// Runs the test on the port and leaves it closed.
ProbeResult probeRadio(LinkPort& port);

// One line for a person. mode is the cable mode set: an answer through the other kind of
// cable says what to change.
std::string probeText(const ProbeResult& result, const std::string& device, CommMode mode,
                      const UiTexts& texts);

} // namespace ktr
