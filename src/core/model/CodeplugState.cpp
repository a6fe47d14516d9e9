/*
 * Packs every channel field of a codeplug into one language-neutral byte string and unpacks it
 * again, with the radio settings carried beside it as RadioSettings::State. of walks rows
 * 1..kChannels and, in each row, the fields in allChannelFields order; restoreInto walks the same
 * rows and fields in the same order through a Reader, so both loops must stay in step.
 * copyCodeplug copies the texts first, so decoding yields the source's language.
 */
#include "core/model/CodeplugState.h"

#include "core/model/ChannelFields.h"
#include "core/model/Codeplug.h"

#include <cstdint>
#include <stdexcept>

namespace ktr {
namespace {

// Each field is one tag byte, then the text for a literal: a value text is its ValueText, an
// empty field kEmpty, any other text kLiteral with four bytes of length and the bytes. A
// full codeplug packs into a few KB.
constexpr char kEmpty = 0x40;
constexpr char kLiteral = 0x41;

// Value texts are tried in info.values order, and the first one equal to the field in the current
// language wins; decoding relies on no ValueText converting to kEmpty or kLiteral.
void appendField(std::string& out, const ChannelFieldInfo& info, const std::string& text,
                 const UiTexts& texts) {
    if (text.empty()) {
        out.push_back(kEmpty);
        return;
    }
    for (const ValueText v : info.values) {
        if (text == texts.value(v)) {
            out.push_back(static_cast<char>(v));
            return;
        }
    }
    out.push_back(kLiteral);
    const auto length = static_cast<std::uint32_t>(text.size());
    // Least significant byte first: a length of 300 (0x12C) is written as 2C 01 00 00.
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<char>((length >> shift) & 0xFF));
    out += text;
}

class Reader {
public:
    explicit Reader(const std::string& packed) : packed_(packed) {}

    std::string field(const UiTexts& texts) {
        const char tag = take(1)[0];
        if (tag == kEmpty)
            return {};
        if (tag != kLiteral)
            return texts.value(static_cast<ValueText>(tag));
        const std::string_view length = take(4);
        std::uint32_t size = 0;
        // Rebuilds the length from the top byte down, so 2C 01 00 00 gives 300 again.
        for (int i = 3; i >= 0; --i)
            size = (size << 8) | static_cast<std::uint8_t>(length[static_cast<std::size_t>(i)]);
        return std::string(take(size));
    }

private:
    std::string_view take(std::size_t count) {
        // Compares the bytes left against count, so no sum can overflow; at_ never passes
        // packed_.size().
        if (packed_.size() - at_ < count)
            throw std::logic_error("codeplug state cut short");
        const std::string_view part = std::string_view(packed_).substr(at_, count);
        at_ += count;
        return part;
    }

    const std::string& packed_;
    std::size_t at_ = 0;
};

} // namespace

CodeplugState CodeplugState::of(const Codeplug& codeplug) {
    CodeplugState state;
    state.settings_ = codeplug.settings.state();
    state.channels_.reserve(8 * 1024);
    for (int row = 1; row <= ChannelTable::kChannels; ++row)
        for (const ChannelFieldInfo& info : allChannelFields())
            appendField(state.channels_, info, codeplug.channels.field(row, info.id),
                        codeplug.texts);
    return state;
}

void CodeplugState::restoreInto(Codeplug& codeplug) const {
    Reader reader(channels_);
    for (int row = 1; row <= ChannelTable::kChannels; ++row) {
        ChannelRecord record;
        for (const ChannelFieldInfo& info : allChannelFields())
            record[info.id] = reader.field(codeplug.texts);
        codeplug.channels.setRecord(row, record);
    }
    codeplug.settings.restore(settings_);
}

void copyCodeplug(const Codeplug& source, Codeplug& target) {
    target.texts = source.texts;
    CodeplugState::of(source).restoreInto(target);
}

} // namespace ktr
