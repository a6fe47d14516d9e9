#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ktr {

enum class ToneKind { Off, Ctcss, DcsNormal, DcsInverted };

// A receive or transmit tone as the radio stores it: a kind and its number
// (CTCSS tone number 1..51, DCS code number 1..107; 0 for Off).
struct ToneCode {
    ToneKind kind = ToneKind::Off;
    int number = 0;
    friend bool operator==(const ToneCode&, const ToneCode&) = default;
};

// The tone and code tables and the combined list of 266 entries that every tone chooser shows:
// 0 off, 1..51 CTCSS, 52..158 DCS normal, 159..265 DCS inverted.
namespace tones {

inline constexpr int kCtcssCount = 51;
inline constexpr int kDcsCount = 107;
inline constexpr int kListSize = 1 + kCtcssCount + 2 * kDcsCount; // 266

// "67.0" for tone number 2; number must be 1..51.
std::string ctcssText(int number);
// "D023N" / "D023I" for code number 2; number must be 1..107.
std::string dcsText(int number, bool inverted);
// The octal digits of a DCS code as a decimal number (code 2 -> 23).
int dcsDigits(int number);

// Text of list position 0..265; position 0 is offText.
std::string entryText(int position, std::string_view offText);
ToneCode codeAt(int position);
// List position of a code; nullopt when its number is outside its table.
std::optional<int> positionOf(ToneCode code);

// Text to radio number: the whole-number part of a CTCSS text ("100.0" -> 100) looked up
// in the CTCSS table; nullopt when no tone has it.
std::optional<int> CAL_ctc(std::string_view text);
// Text to radio number: the three digits after "D" ("D023N" -> 23) looked up in the DCS table.
std::optional<int> CAL_dcs(std::string_view text);

// Kind from the last character ("I" inverted, "N" normal, else CTCSS); offText or an empty
// text is Off. Leading and trailing spaces are ignored. nullopt for a text with no radio number.
std::optional<ToneCode> fromText(std::string_view text, std::string_view offText);

} // namespace tones
} // namespace ktr
