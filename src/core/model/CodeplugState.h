#pragma once

#include "core/model/RadioSettings.h"

#include <string>

namespace ktr {

struct Codeplug;

// The whole content of a codeplug (channels, settings, band lists) in a form that does not
// depend on the interface language: a channel field that holds one of its value texts keeps
// which value it is, not the text. A state taken in one language and put back in another
// gives that other language's texts, as re-labelling would have. Neither the editing cursor
// nor the language texts are part of it.
class CodeplugState {
public:
    static CodeplugState of(const Codeplug& codeplug);
    // Puts the state back; every field that changes raises its usual signal.
    void restoreInto(Codeplug& codeplug) const;

    std::size_t bytes() const { return channels_.size(); }
    friend bool operator==(const CodeplugState&, const CodeplugState&) = default;

private:
    std::string channels_; // every field of channels 1..128, packed (CodeplugState.cpp)
    RadioSettings::State settings_;
};

// Makes target hold what source holds, in source's language texts.
void copyCodeplug(const Codeplug& source, Codeplug& target);

} // namespace ktr
