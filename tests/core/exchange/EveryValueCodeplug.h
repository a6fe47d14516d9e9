#pragma once

// Codeplugs that together use every value of every channel field: each tone-list entry on both
// sides (and equal pairs, one code in two polarities), every choice and switch value, every alias
// character, frequencies across the radio's whole coverage with each of the four endings, the
// transmit frequency equal, above, below, far off and erased, and some empty channels. No band is
// selected, so every frequency the radio holds is in range.
#include "core/model/AliasAlphabet.h"
#include "core/model/ChannelTable.h"
#include "core/model/Codeplug.h"
#include "core/model/ToneTable.h"

#include <algorithm>
#include <string>
#include <tuple>

namespace ktr::testing {

inline constexpr int kEveryValueCodeplugs = 3;

inline std::string frequencyOfHertz(long long hz) {
    return frequencyText(hz / 10);
}

// variant: 0 .. kEveryValueCodeplugs - 1
inline void fillEveryValue(Codeplug& plug, int variant) {
    using F = ChannelField;
    const UiTexts& t = plug.texts;
    constexpr long long kLowest = 100'000'000, kSpan = 900'000'000, kTop = 999'999'750;
    // Every programmed row takes the next receive tone; the rows whose transmit tone is free to
    // choose take the transmit tones one after the other, the others an equal pair.
    const auto isEmpty = [](int row) { return row % 17 == 0; };
    const auto isFree = [&](int row) { return !isEmpty(row) && row % 8 != 0 && row % 8 != 4; };
    int freeTx = 0, programmed = 0;
    for (int row = 1; row <= ChannelTable::kChannels; ++row) {
        freeTx += isFree(row) ? variant : 0;
        programmed += isEmpty(row) ? 0 : variant;
    }
    for (int row = 1; row <= ChannelTable::kChannels; ++row) {
        const int n = variant * ChannelTable::kChannels + row - 1;
        if (isEmpty(row))
            continue;
        long long rx = kLowest + (n * 2'345'250LL) % kSpan; // every 250 Hz ending in turn
        if (n == ChannelTable::kChannels - 1)
            rx = kTop;
        long long tx = rx;
        switch (row % 5) {
        case 1:
            tx = std::min(rx + 5'000'000, kTop);
            break;
        case 2:
            tx = std::max(rx - 600'000, kLowest);
            break;
        case 3:
            tx = rx < 550'000'000 ? kTop : kLowest; // far off, as a split channel
            break;
        default:
            break;
        }
        plug.channels.setField(row, F::rxFrequency, frequencyOfHertz(rx));
        plug.channels.applyNewChannelValues(row);
        plug.channels.setField(row, F::txFrequency, row == 64 ? "" : frequencyOfHertz(tx));

        const int rxPosition = programmed++ % tones::kListSize;
        int txPosition = rxPosition;
        const ToneCode rxCode = tones::codeAt(rxPosition);
        if (row % 8 == 4 && rxCode.kind == ToneKind::DcsNormal)
            txPosition = *tones::positionOf({ToneKind::DcsInverted, rxCode.number});
        else if (isFree(row))
            txPosition = (3 * freeTx++) % tones::kListSize;
        for (const auto& [tone, index, position] :
             {std::tuple{F::rxTone, F::rxToneIndex, rxPosition},
              std::tuple{F::txTone, F::txToneIndex, txPosition}}) {
            plug.channels.setField(row, tone, tones::entryText(position, t.offText()));
            plug.channels.setField(row, index, std::to_string(position));
        }

        const auto flag = [&](F field, bool on) {
            plug.channels.setField(row, field, on ? t.onText() : t.offText());
        };
        plug.channels.setField(row, F::txPower, row % 2 ? t.highPowerText() : t.lowPowerText());
        plug.channels.setField(row, F::bandwidth, row / 2 % 2 ? t.wideText() : t.narrowText());
        flag(F::scanAdd, row / 4 % 2);
        flag(F::dtmf, row / 8 % 2);
        flag(F::pttId, row / 16 % 2);
        flag(F::tailElimination, row / 32 % 2);
        flag(F::vox, row / 3 % 2);
        flag(F::busyLock, row % 3 == 0);
        flag(F::showAlias, row / 5 % 2);
        const ValueText voice[] = {ValueText::off, ValueText::compand, ValueText::scramble};
        plug.channels.setField(row, F::voiceMode, t.value(voice[row % 3]));

        std::string alias;
        for (std::size_t c = 0; c < alias_alphabet::kLength && row % 10 != 0; ++c)
            alias += alias_alphabet::kCharacters[(n * 5 + c) % alias_alphabet::kCharacters.size()];
        plug.channels.setField(row, F::alias, alias_alphabet::storedForm(alias));
    }
}

} // namespace ktr::testing
