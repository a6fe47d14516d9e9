#pragma once

#include "core/exchange/CsvColumns.h"
#include "core/exchange/SkippedRow.h"
#include "core/model/ToneTable.h"

namespace ktr::exchange {

struct TonePair {
    ToneCode transmit;
    ToneCode receive;
    friend bool operator==(const TonePair&, const TonePair&) = default;
};

// The tones that a row's Tone column selects from its tone columns (rToneFreq, cToneFreq,
// DtcsCode, DtcsPolarity, RxDtcsCode, CrossMode); columns the mode does not use are not read.
RowResult<TonePair> readTones(const CsvRow& row);

// The tone columns for a channel's tones: the mode that carries them, and the conventional
// defaults (88.5, 023, NN, Tone->Tone) in every column it does not use.
void writeTones(const TonePair& tones, CsvFields& fields);

} // namespace ktr::exchange
