#pragma once

#include "core/i18n/TextCatalog.h"
#include "core/i18n/ValueText.h"
#include "core/model/ChannelFields.h"
#include "core/model/Setting.h"
#include "core/util/Signal.h"

#include <array>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ktr {

// The language-dependent texts that the core needs: value texts, message texts and the
// display texts of every choice setting's option list. They start as the built-in
// Simplified Chinese texts; a language pack replaces them (indexes never change).
class UiTexts {
public:
    UiTexts(); // built-in texts

    const std::string& value(ValueText v) const { return values_[static_cast<int>(v)]; }
    void setValue(ValueText v, std::string text);
    const std::string& offText() const { return value(ValueText::off); }
    const std::string& onText() const { return value(ValueText::on); }
    const std::string& highPowerText() const { return value(ValueText::highPower); }
    const std::string& lowPowerText() const { return value(ValueText::lowPower); }
    const std::string& wideText() const { return value(ValueText::wide); }
    const std::string& narrowText() const { return value(ValueText::narrow); }
    const std::string& compandText() const { return value(ValueText::compand); }
    const std::string& scrambleText() const { return value(ValueText::scramble); }

    std::string errorCaption, portErrorText, linkErrorText, confirmCaption, confirmText;

    // How a setting is named to the user: its label in the current language with its suffix
    // ("呼叫列表 3"). Starts as the built-in label; a pack replaces the caption by the
    // setting's label ID.
    std::string settingLabel(Setting s) const;
    void setSettingCaption(Setting s, std::string caption);

    // Display texts of a choice setting's option list, in index order.
    const std::vector<std::string>& options(Setting s) const;
    void setOptions(Setting s, std::vector<std::string> texts);

    // A catalog text in the current language (the built-in text until a pack gives one; empty
    // for an ID the catalog does not hold). Catalog texts are read when a message is composed,
    // so changing one raises no signal.
    const std::string& text(TextId id) const;
    void setText(TextId id, std::string text);

    // The name of a channel field on screen: the pack's text of its label, else its built-in
    // header.
    const std::string& fieldLabel(ChannelField f) const {
        return fieldLabels_[static_cast<std::size_t>(f)];
    }
    void setFieldLabel(ChannelField f, std::string text);

    // The built-in texts of the eight value texts (Simplified Chinese).
    static const std::array<std::string_view, kValueTextCount>& builtInValues();
    // The forms a value text takes in the three interface languages (Simplified Chinese,
    // English, Traditional Chinese); re-labelling recognises any of them.
    static const std::array<std::string_view, 3>& recognisedForms(ValueText v);
    // Which of `candidates` a text stands for: the current language's text first, then any
    // of the forms of the three languages. nullopt when it is none of them.
    std::optional<ValueText> recognise(std::string_view text,
                                       std::span<const ValueText> candidates) const;

    // Raised after any text or option list changed.
    Signal<> changed;

private:
    std::array<std::string, kValueTextCount> values_;
    std::array<std::vector<std::string>, kSettingCount> options_;
    std::array<std::string, kSettingCount> captions_;
    std::map<TextId, std::string> catalog_;
    std::array<std::string, kChannelFieldCount> fieldLabels_;
};

} // namespace ktr
