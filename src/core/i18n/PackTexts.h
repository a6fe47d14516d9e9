#pragma once

namespace ktr {

class LanguagePack;
class UiTexts;
struct Codeplug;

// The texts alone: value and message texts, option lists and the program's own texts.
void applyPackToTexts(const LanguagePack& pack, UiTexts& texts);

// Brings a codeplug into a pack's language: the value and message texts, the option lists
// that hold translated entries (selected indexes never change), the channel grid's headers,
// and every value text already held in the channels. An ID the pack lacks leaves the texts
// that depend on it as they are.
void applyPackToCodeplug(const LanguagePack& pack, Codeplug& codeplug);

} // namespace ktr
