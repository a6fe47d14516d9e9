/*
 * Converts between the channel CSV's tone columns and a pair of ToneCode values, one for transmit
 * and one for receive. readTones uses the Tone mode, and for Cross the CrossMode, to decide
 * whether each side uses a CTCSS tone, a DCS code or nothing, and which column holds it. readPair
 * then reads the polarity and each side through readSide, readCtcss and readDcs, stopping at the
 * first RowProblem. writeTones does the reverse: it picks Tone, TSQL or DTCS when the pair fits
 * one of them, Cross otherwise, and fills every tone column.
 */
#include "core/exchange/CsvTones.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>

namespace ktr::exchange {
namespace {

using C = CsvColumn;

// What one side of a channel sends or listens for, as the file's modes name it.
enum class Side { None, Tone, Dtcs };

struct CrossMode {
    std::string_view name;
    Side transmit;
    Side receive;
};
// Each name writeTones builds for Cross is one of these seven, so readTones reads its output back.
constexpr std::array<CrossMode, 7> kCrossModes = {{
    {"Tone->Tone", Side::Tone, Side::Tone},
    {"Tone->DTCS", Side::Tone, Side::Dtcs},
    {"DTCS->Tone", Side::Dtcs, Side::Tone},
    {"DTCS->", Side::Dtcs, Side::None},
    {"->Tone", Side::None, Side::Tone},
    {"->DTCS", Side::None, Side::Dtcs},
    {"DTCS->DTCS", Side::Dtcs, Side::Dtcs},
}};

constexpr std::string_view kDefaultTone = "88.5";
constexpr std::string_view kDefaultCode = "023";
constexpr std::string_view kDefaultPolarity = "NN";

// Whether a polarity letter means inverted; nullopt for anything but N and R.
std::optional<bool> inverted(char letter) {
    if (letter == 'N' || letter == 'n')
        return false;
    if (letter == 'R' || letter == 'r')
        return true;
    return std::nullopt;
}

struct Polarity {
    bool transmitInverted = false;
    bool receiveInverted = false;
};

// Empty polarity means both sides normal. Otherwise it must be exactly two letters, the first for
// transmit and the second for receive: "NR" is a normal transmit code and an inverted receive one.
RowResult<Polarity> readPolarity(const CsvRow& row) {
    const std::string_view text = row[C::DtcsPolarity];
    if (text.empty())
        return Polarity{};
    const auto tx = text.size() == 2 ? inverted(text[0]) : std::nullopt;
    const auto rx = text.size() == 2 ? inverted(text[1]) : std::nullopt;
    if (!tx || !rx)
        return RowProblem{SkipReason::badPolarity, std::string(text)};
    return Polarity{*tx, *rx};
}

// A CTCSS tone in Hz ("88.5", "88.50") that the tone table holds.
RowResult<ToneCode> readCtcss(std::string_view text) {
    double hz = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), hz);
    if (error == std::errc() && end == text.data() + text.size()) {
        // The tone must be a whole number of tenths, to within 1e-6. "88.50" gives 885 and is
        // looked up as 88.5, while "88.55" gives 885.5 and is refused.
        const double tenths = hz * 10;
        if (std::abs(tenths - std::round(tenths)) < 1e-6) {
            const auto rounded = static_cast<long>(std::lround(tenths));
            const std::string wanted =
                std::to_string(rounded / 10) + "." + std::to_string(rounded % 10);
            for (int n = 1; n <= tones::kCtcssCount; ++n)
                if (tones::ctcssText(n) == wanted)
                    return ToneCode{ToneKind::Ctcss, n};
        }
    }
    return RowProblem{SkipReason::toneNotInTable, std::string(text)};
}

// A DCS code by its three octal digits ("023", "23") that the code table holds.
RowResult<ToneCode> readDcs(std::string_view text, bool isInverted) {
    int digits = -1;
    // The digits are read as a decimal number and compared with dcsDigits, so "023" and "23" both
    // match the entry whose digits are 23. Text longer than three characters is refused.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), digits);
    if (error == std::errc() && end == text.data() + text.size() && !text.empty() &&
        text.size() <= 3)
        for (int n = 1; n <= tones::kDcsCount; ++n)
            if (tones::dcsDigits(n) == digits)
                return ToneCode{isInverted ? ToneKind::DcsInverted : ToneKind::DcsNormal, n};
    return RowProblem{SkipReason::codeNotInTable, std::string(text)};
}

// One side's tone: off, the CTCSS tone of toneColumn or the DCS code of codeColumn.
RowResult<ToneCode> readSide(const CsvRow& row, Side side, C toneColumn, C codeColumn,
                             bool isInverted) {
    // None yields the default ToneCode without reading either column.
    switch (side) {
    case Side::None:
        break;
    case Side::Tone:
        return readCtcss(row[toneColumn]);
    case Side::Dtcs:
        return readDcs(row[codeColumn], isInverted);
    }
    return ToneCode{};
}

RowResult<TonePair> readPair(const CsvRow& row, Side transmit, C transmitTone, C transmitCode,
                             Side receive, C receiveTone, C receiveCode) {
    // Polarity is read only when some side uses DCS, so a bad DtcsPolarity field does not reject a
    // CTCSS-only row. Problems are reported in order: polarity, then transmit, then receive.
    const bool usesCodes = transmit == Side::Dtcs || receive == Side::Dtcs;
    const auto polarity = usesCodes ? readPolarity(row) : Polarity{};
    if (const auto* problem = std::get_if<RowProblem>(&polarity))
        return *problem;
    const auto& p = std::get<Polarity>(polarity);
    auto tx = readSide(row, transmit, transmitTone, transmitCode, p.transmitInverted);
    if (const auto* problem = std::get_if<RowProblem>(&tx))
        return *problem;
    auto rx = readSide(row, receive, receiveTone, receiveCode, p.receiveInverted);
    if (const auto* problem = std::get_if<RowProblem>(&rx))
        return *problem;
    return TonePair{std::get<ToneCode>(tx), std::get<ToneCode>(rx)};
}

std::string_view sideName(Side side) {
    switch (side) {
    case Side::None:
        break;
    case Side::Tone:
        return "Tone";
    case Side::Dtcs:
        return "DTCS";
    }
    return {};
}

Side sideOf(const ToneCode& tone) {
    switch (tone.kind) {
    case ToneKind::Off:
        break;
    case ToneKind::Ctcss:
        return Side::Tone;
    case ToneKind::DcsNormal:
    case ToneKind::DcsInverted:
        return Side::Dtcs;
    }
    return Side::None;
}

std::string codeText(const ToneCode& tone) {
    char buffer[8];
    // Pads to three digits, so digits 23 are written as 023.
    std::snprintf(buffer, sizeof buffer, "%03d", tones::dcsDigits(tone.number));
    return buffer;
}

char polarityLetter(const ToneCode& tone) {
    return tone.kind == ToneKind::DcsInverted ? 'R' : 'N';
}

} // namespace

RowResult<TonePair> readTones(const CsvRow& row) {
    const std::string_view mode = row[C::Tone];
    // No mode means no tone on either side, whatever the other tone columns hold.
    if (mode.empty())
        return TonePair{};
    if (equalNoCase(mode, "Tone"))
        return readPair(row, Side::Tone, C::rToneFreq, C::DtcsCode, Side::None, C::cToneFreq,
                        C::RxDtcsCode);
    if (equalNoCase(mode, "TSQL"))
        return readPair(row, Side::Tone, C::cToneFreq, C::DtcsCode, Side::Tone, C::cToneFreq,
                        C::RxDtcsCode);
    if (equalNoCase(mode, "DTCS"))
        return readPair(row, Side::Dtcs, C::rToneFreq, C::DtcsCode, Side::Dtcs, C::cToneFreq,
                        C::DtcsCode);
    if (equalNoCase(mode, "TSQL-R") || equalNoCase(mode, "DTCS-R"))
        return RowProblem{SkipReason::reverseToneSquelch, std::string(mode)};
    if (!equalNoCase(mode, "Cross"))
        return RowProblem{SkipReason::unknownToneMode, std::string(mode)};
    const std::string_view cross = row[C::CrossMode];
    // CrossMode is matched without regard to case; an empty or unknown one is refused with its
    // text.
    for (const CrossMode& m : kCrossModes)
        if (equalNoCase(cross, m.name))
            return readPair(row, m.transmit, C::rToneFreq, C::DtcsCode, m.receive, C::cToneFreq,
                            C::RxDtcsCode);
    return RowProblem{SkipReason::unknownCrossMode, std::string(cross)};
}

void writeTones(const TonePair& tones, CsvFields& fields) {
    // Defaults go in first, and each branch below overwrites only the columns its mode reads.
    at(fields, C::rToneFreq) = kDefaultTone;
    at(fields, C::cToneFreq) = kDefaultTone;
    at(fields, C::DtcsCode) = kDefaultCode;
    at(fields, C::RxDtcsCode) = kDefaultCode;
    at(fields, C::DtcsPolarity) = kDefaultPolarity;
    at(fields, C::CrossMode) = kCrossModes.front().name;

    const ToneCode& tx = tones.transmit;
    const ToneCode& rx = tones.receive;
    const Side txSide = sideOf(tx);
    const Side rxSide = sideOf(rx);
    std::string& mode = at(fields, C::Tone);
    if (txSide == Side::None && rxSide == Side::None) {
        mode.clear();
    } else if (txSide == Side::Tone && rxSide == Side::None) {
        mode = "Tone";
        at(fields, C::rToneFreq) = tones::ctcssText(tx.number);
    } else if (txSide == Side::Tone && tx == rx) {
        mode = "TSQL";
        at(fields, C::cToneFreq) = tones::ctcssText(tx.number);
    } else if (txSide == Side::Dtcs && rxSide == Side::Dtcs && tx.number == rx.number) {
        mode = "DTCS";
        at(fields, C::DtcsCode) = codeText(tx);
        at(fields, C::DtcsPolarity) = {polarityLetter(tx), polarityLetter(rx)};
    } else {
        mode = "Cross";
        // A side with no tone adds nothing to the name, so DCS on transmit alone gives "DTCS->". A
        // transmit CTCSS tone with no receive tone never gets here, because it became Tone above.
        at(fields, C::CrossMode) =
            std::string(sideName(txSide)) + "->" + std::string(sideName(rxSide));
        if (txSide == Side::Tone)
            at(fields, C::rToneFreq) = tones::ctcssText(tx.number);
        if (txSide == Side::Dtcs)
            at(fields, C::DtcsCode) = codeText(tx);
        if (rxSide == Side::Tone)
            at(fields, C::cToneFreq) = tones::ctcssText(rx.number);
        if (rxSide == Side::Dtcs)
            at(fields, C::RxDtcsCode) = codeText(rx);
        // Polarity is written for both sides, and a side without DCS gets N.
        at(fields, C::DtcsPolarity) = {polarityLetter(tx), polarityLetter(rx)};
    }
}

} // namespace ktr::exchange
