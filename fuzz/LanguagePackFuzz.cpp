// The language packs: whatever a pack holds, applying it never makes Save fail, and the saved
// file opens, under the same pack, to the same file.
#include "FuzzCheck.h"
#include "core/files/ChannelFile.h"
#include "core/i18n/LanguagePack.h"
#include "core/i18n/PackTexts.h"
#include "core/model/Codeplug.h"

#include <stdexcept>

using namespace ktr;

namespace {

// Puts every pack text that reaches a channel file to use: each value text in a channel, and
// an entry that a pack renames selected in every option list it rebuilds.
void useEveryFileText(Codeplug& codeplug) {
    const UiTexts& t = codeplug.texts;
    const auto channel = [](std::string_view on, std::string_view off, std::string_view power,
                            std::string_view width, std::string_view voice) {
        using enum ChannelField;
        ChannelRecord r;
        r[rxFrequency] = r[txFrequency] = "435.12500";
        r[rxTone] = r[txTone] = std::string(off);
        r[rxToneIndex] = r[txToneIndex] = "0";
        r[txPower] = std::string(power);
        r[bandwidth] = std::string(width);
        r[scanAdd] = r[dtmf] = r[pttId] = r[tailElimination] = r[vox] = r[busyLock] = r[showAlias] =
            std::string(on);
        r[voiceMode] = std::string(voice);
        return r;
    };
    codeplug.channels.setRecord(
        1, channel(t.onText(), t.offText(), t.highPowerText(), t.wideText(), t.compandText()));
    codeplug.channels.setRecord(
        2, channel(t.offText(), t.offText(), t.lowPowerText(), t.narrowText(), t.scrambleText()));
    const std::pair<Setting, int> renamed[] = {
        {Setting::txTimeout, 7}, {Setting::selectedBand, 1}, {Setting::squelchMode, 3},
        {Setting::pttIdMode, 2}, {Setting::stunType, 1},     {Setting::sideKeyP2, 7},
    };
    for (const auto& [setting, index] : renamed)
        codeplug.settings.setValue(setting, index);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const LanguagePack pack = LanguagePack::parse(fuzz::asText(data, size));
    Codeplug first;
    useEveryFileText(first);
    applyPackToCodeplug(pack, first);
    try {
        const std::string saved = channelfile::encode(first);
        Codeplug second;
        applyPackToCodeplug(pack, second);
        channelfile::decode(saved, "saved.vkx", second);
        fuzz::require(channelfile::encode(second) == saved, "the saved file reopens the same");
    } catch (const std::runtime_error& e) {
        std::fprintf(stderr, "%s\n", e.what());
        fuzz::require(false, "a pack never makes Save or the next Open fail");
    }
    return 0;
}
