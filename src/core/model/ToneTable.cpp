/*
 * Converts a squelch tone between three forms: the radio's kind-and-number ToneCode, its position
 * in the 266-entry chooser list, and the text shown to the user. codeAt and positionOf map
 * positions to codes and back by offsetting past the off entry and the CTCSS block. fromText trims
 * the text, recognises off forms, then chooses DCS or CTCSS by the last character and accepts only
 * texts these tables produce.
 */
#include "core/model/ToneTable.h"

#include "core/i18n/UiTexts.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace ktr::tones {
namespace {

// CTCSS tones in tenths of a hertz, tone numbers 1..51.
constexpr std::array<int, kCtcssCount> kCtcssTenths = {
    630,  670,  693,  719,  744,  770,  797,  825,  854,  885,  915,  948,  974,
    1000, 1035, 1072, 1109, 1148, 1188, 1230, 1273, 1318, 1365, 1413, 1462, 1514,
    1567, 1598, 1622, 1655, 1679, 1713, 1738, 1773, 1799, 1835, 1862, 1899, 1928,
    1966, 1995, 2035, 2065, 2107, 2181, 2257, 2291, 2336, 2418, 2503, 2541,
};

// DCS codes, code numbers 1..107: the three octal digits read as a decimal number.
constexpr std::array<int, kDcsCount> kDcsDigits = {
    17,  23,  25,  26,  31,  32,  36,  43,  47,  50,  51,  53,  54,  65,  71,  72,  73,  74,
    114, 115, 116, 122, 125, 131, 132, 134, 143, 145, 152, 155, 156, 162, 165, 172, 174, 205,
    212, 223, 225, 226, 243, 244, 245, 246, 251, 252, 255, 261, 263, 265, 266, 271, 274, 306,
    311, 315, 325, 331, 332, 343, 346, 351, 356, 364, 365, 371, 411, 412, 413, 423, 431, 432,
    445, 446, 452, 454, 455, 462, 464, 465, 466, 503, 506, 516, 523, 526, 532, 546, 565, 606,
    612, 624, 627, 631, 632, 645, 654, 662, 664, 703, 712, 723, 731, 732, 734, 743, 754,
};

constexpr int kFirstDcsNormal = 1 + kCtcssCount;               // 52
constexpr int kFirstDcsInverted = kFirstDcsNormal + kDcsCount; // 159

// Strips only spaces, not tabs. Example: "  88.5 " gives first 2 and last 5, so substr(2, 4) is
// "88.5".
std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

} // namespace

// at() throws std::out_of_range for a number outside 1..51. Tenths split into whole and decimal
// parts, so 885 becomes "88.5"; each text has exactly one decimal.
std::string ctcssText(int number) {
    const int tenths = kCtcssTenths.at(static_cast<std::size_t>(number - 1));
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

int dcsDigits(int number) {
    return kDcsDigits.at(static_cast<std::size_t>(number - 1));
}

std::string dcsText(int number, bool inverted) {
    char buffer[8];
    // The buffer fits D, three digits, the letter and the terminator; %03d keeps leading zeros, so
    // digits 23 read D023N.
    std::snprintf(buffer, sizeof buffer, "D%03d%c", dcsDigits(number), inverted ? 'I' : 'N');
    return buffer;
}

// Positions 52..158 subtract 51 and 159..265 subtract 158, so 52 and 159 both give number 1.
// Negative positions, 0, and 266 or more give the default Off code.
ToneCode codeAt(int position) {
    if (position >= 1 && position < kFirstDcsNormal)
        return {ToneKind::Ctcss, position};
    if (position >= kFirstDcsNormal && position < kFirstDcsInverted)
        return {ToneKind::DcsNormal, position - kCtcssCount};
    if (position >= kFirstDcsInverted && position < kListSize)
        return {ToneKind::DcsInverted, position - kCtcssCount - kDcsCount};
    return {};
}

// Off maps to 0 whatever its number holds. Example: DcsInverted 1 gives 51 + 107 + 1 = 159.
std::optional<int> positionOf(ToneCode code) {
    switch (code.kind) {
    case ToneKind::Off:
        return 0;
    case ToneKind::Ctcss:
        if (code.number >= 1 && code.number <= kCtcssCount)
            return code.number;
        break;
    case ToneKind::DcsNormal:
        if (code.number >= 1 && code.number <= kDcsCount)
            return kCtcssCount + code.number;
        break;
    case ToneKind::DcsInverted:
        if (code.number >= 1 && code.number <= kDcsCount)
            return kCtcssCount + kDcsCount + code.number;
        break;
    }
    return std::nullopt;
}

std::string entryText(int position, std::string_view offText) {
    const ToneCode code = codeAt(position);
    switch (code.kind) {
    case ToneKind::Ctcss:
        return ctcssText(code.number);
    case ToneKind::DcsNormal:
        return dcsText(code.number, false);
    case ToneKind::DcsInverted:
        return dcsText(code.number, true);
    case ToneKind::Off:
        break;
    }
    return std::string(offText);
}

// Only texts of list entries have a radio number: a tone such as "70.0" or "67.5" (whose
// whole-number part alone would name 67.0) is refused rather than sent as a different tone.
std::optional<int> CAL_ctc(std::string_view text) {
    // Compares the whole text with each tone's rendering, so "88.5" matches but "88.50" does not.
    for (int number = 1; number <= kCtcssCount; ++number)
        if (ctcssText(number) == text)
            return number;
    return std::nullopt;
}

std::optional<int> CAL_dcs(std::string_view text) {
    // Requires D, three digits and N or I; "D23N" fails the length check. The letter becomes the
    // kind in fromText.
    if (text.size() != 5 || text.front() != 'D' || (text.back() != 'N' && text.back() != 'I'))
        return std::nullopt;
    const auto digits = text.substr(1, 3);
    if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '7'; }))
        return std::nullopt;
    // Digits 8 and 9 were refused, and the remaining digits are read as decimal: "D023N" gives 23.
    const int value = (digits[0] - '0') * 100 + (digits[1] - '0') * 10 + (digits[2] - '0');
    const auto found = std::find(kDcsDigits.begin(), kDcsDigits.end(), value);
    if (found == kDcsDigits.end())
        return std::nullopt;
    return static_cast<int>(found - kDcsDigits.begin()) + 1;
}

std::optional<ToneCode> fromText(std::string_view text, std::string_view offText) {
    const std::string_view t = trimmed(text);
    // A tone may still hold "off" of another language: a file saved under it was opened.
    const auto& offForms = UiTexts::recognisedForms(ValueText::off);
    // Empty text, the given off text, or any off form known to UiTexts means Off.
    if (t.empty() || t == trimmed(offText) ||
        std::find(offForms.begin(), offForms.end(), t) != offForms.end())
        return ToneCode{};
    const char last = t.back();
    if (last == 'I' || last == 'N') {
        if (const auto number = CAL_dcs(t))
            return ToneCode{last == 'I' ? ToneKind::DcsInverted : ToneKind::DcsNormal, *number};
        return std::nullopt;
    }
    if (const auto number = CAL_ctc(t))
        return ToneCode{ToneKind::Ctcss, *number};
    return std::nullopt;
}

} // namespace ktr::tones
