#pragma once

#include <optional>

namespace ktr {
struct Codeplug;
}

namespace ktr::link {

// What a read of a radio gives after a write: radio (what a read gave before) becomes it, with
// nothing sent. Only what a write sends changes: every channel record and alias as the radio
// stores them (the encoders drop what the radio cannot hold), the radio-wide blocks with the
// start channel (the password only with changePassword). The band limits, and any setting no
// written block holds, stay as the radio had them. A channel the encoder cannot write stays
// too: the write check refuses such a codeplug before a write.
void applyWrite(const Codeplug& written, std::optional<int> startChannel, Codeplug& radio);

} // namespace ktr::link
