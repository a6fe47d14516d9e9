#include "core/i18n/PackTexts.h"

#include "core/files/Cp936.h"
#include "core/i18n/LanguagePack.h"
#include "core/model/Codeplug.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ktr {
namespace {

struct HeaderId {
    int column;
    int id;
};
// The grid's headers of the columns that hold no field; a field's header takes its label's
// text (the "DTMF" and "PTT ID" columns have none and keep their texts in every language).
constexpr HeaderId kOtherHeaderIds[] = {{0, 25}, {ChannelTable::kLinkColumn, 102}};

// An entry of a rebuilt option list: a fixed text, a pack text, or a pack text with a prefix.
struct Entry {
    std::string prefix;
    int id = 0; // 0: the prefix alone
};

// Option texts are written into the channel file, which is code page 936: a text without a
// form there would make every Save fail.
bool hasFileForm(std::string_view text) {
    try {
        cp936::fromUtf8(text);
        return true;
    } catch (const cp936::EncodingError&) {
        return false;
    }
}

// The pack's text of an ID that reaches the channel file; nullopt when the pack lacks it or
// the file could not hold it.
std::optional<std::string> fileText(const LanguagePack& pack, int id) {
    auto text = pack.text(id);
    if (text && !hasFileForm(*text))
        return std::nullopt;
    return text;
}

class ListBuilder {
public:
    ListBuilder(const LanguagePack& pack, const UiTexts& texts) : pack_(pack), texts_(texts) {}

    // The entries in order; an entry whose ID the pack lacks, or gives a text the channel
    // file cannot hold, keeps the list's current text.
    std::vector<std::string> build(Setting s, const std::vector<Entry>& entries) const {
        const auto& current = texts_.options(s);
        std::vector<std::string> result;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const auto& e = entries[i];
            if (e.id == 0) {
                result.push_back(e.prefix);
            } else if (auto t = fileText(pack_, e.id)) {
                result.push_back(e.prefix + *t);
            } else {
                result.push_back(i < current.size() ? current[i] : std::string{});
            }
        }
        return result;
    }

private:
    const LanguagePack& pack_;
    const UiTexts& texts_;
};

void setIfGiven(const LanguagePack& pack, int id, std::string& target) {
    if (auto t = pack.text(id))
        target = std::move(*t);
}

void applyOptionLists(const LanguagePack& pack, UiTexts& texts) {
    const ListBuilder lists(pack, texts);

    std::vector<Entry> tot{{texts.offText(), 0}};
    for (char digit = '1'; digit <= '7'; ++digit)
        tot.push_back({std::string(1, digit), 48});
    texts.setOptions(Setting::txTimeout, lists.build(Setting::txTimeout, tot));

    auto apo = texts.options(Setting::autoPowerOff);
    if (!apo.empty())
        apo.front() = texts.offText();
    texts.setOptions(Setting::autoPowerOff, std::move(apo));

    texts.setOptions(Setting::selectedBand,
                     lists.build(Setting::selectedBand, {{"", 89}, {"", 88}}));
    texts.setOptions(
        Setting::squelchMode,
        lists.build(Setting::squelchMode, {{"CTC/DCS", 0}, {"DTMF", 0}, {"", 104}, {"", 105}}));
    texts.setOptions(Setting::pttIdMode,
                     lists.build(Setting::pttIdMode, {{"", 118}, {"", 119}, {"", 120}}));
    texts.setOptions(Setting::stunType, lists.build(Setting::stunType, {{"", 134}, {"", 135}}));

    // With a pack every side key offers the same eight functions. P2's list is the one with
    // eight entries before any pack, so its texts stand in for IDs the pack lacks.
    const auto keys = lists.build(Setting::sideKeyP2, {{"FM", 0},
                                                       {"LED", 0},
                                                       {"DTMF", 0},
                                                       {"SCAN", 0},
                                                       {"", 136},
                                                       {"", 137},
                                                       {"", 138},
                                                       {"", 139}});
    for (int key = 1; key <= 5; ++key)
        texts.setOptions(sideKey(key), keys);
}

using ValueTexts = std::array<std::string, kValueTextCount>;

const std::string& valueOf(const ValueTexts& values, ValueText v) {
    return values[static_cast<std::size_t>(v)];
}

// Channels are read by comparing their texts with these, so a value text must never be empty
// (an empty tone reads as a channel not yet completed) and the texts one field chooses between
// must differ. Each is written into the channel file's lines: it needs a code page 936 form
// and must not hold the bar that separates the fields.
bool usable(const ValueTexts& values) {
    const auto unfit = [](const std::string& t) {
        return t.empty() || t.find('|') != std::string::npos || !hasFileForm(t);
    };
    if (std::any_of(values.begin(), values.end(), unfit))
        return false;
    for (const ChannelFieldInfo& field : allChannelFields()) {
        const auto choice = field.values;
        for (std::size_t i = 0; i < choice.size(); ++i)
            for (std::size_t j = i + 1; j < choice.size(); ++j)
                if (valueOf(values, choice[i]) == valueOf(values, choice[j]))
                    return false;
    }
    return true;
}

// A pack whose value texts are not usable keeps the ones in use.
void applyValueTexts(const LanguagePack& pack, UiTexts& texts) {
    ValueTexts values;
    for (int v = 0; v < kValueTextCount; ++v)
        values[static_cast<std::size_t>(v)] = texts.value(static_cast<ValueText>(v));
    for (int v = 0; v < kValueTextCount; ++v)
        if (auto t = pack.text(valueTextId(static_cast<ValueText>(v))))
            values[static_cast<std::size_t>(v)] = std::move(*t);
    if (!usable(values))
        return;
    for (int v = 0; v < kValueTextCount; ++v)
        texts.setValue(static_cast<ValueText>(v), values[static_cast<std::size_t>(v)]);
}

} // namespace

void applyPackToTexts(const LanguagePack& pack, UiTexts& texts) {
    applyValueTexts(pack, texts);
    setIfGiven(pack, 58, texts.errorCaption);
    setIfGiven(pack, 59, texts.portErrorText);
    setIfGiven(pack, 60, texts.linkErrorText);
    setIfGiven(pack, 62, texts.confirmCaption);
    setIfGiven(pack, 64, texts.confirmText);
    applyOptionLists(pack, texts);
    for (const CatalogText& t : catalogTexts())
        if (auto given = pack.text(static_cast<int>(t.id)))
            texts.setText(t.id, std::move(*given));
    for (const ChannelFieldInfo& field : allChannelFields())
        if (field.labelTextId != 0)
            if (auto label = pack.text(field.labelTextId))
                texts.setFieldLabel(field.id, std::move(*label));
    for (const SettingInfo& info : allSettings())
        if (info.labelTextId != 0)
            if (auto caption = pack.text(info.labelTextId))
                texts.setSettingCaption(info.id, std::move(*caption));
}

void applyPackToCodeplug(const LanguagePack& pack, Codeplug& codeplug) {
    applyPackToTexts(pack, codeplug.texts);

    ChannelTable& channels = codeplug.channels;
    for (const auto& [column, id] : kOtherHeaderIds)
        if (auto t = pack.text(id))
            channels.setCell(ChannelStore::Visible, column, 0, std::move(*t));
    for (const ChannelFieldInfo& field : allChannelFields())
        if (field.place.store == ChannelStore::Visible && field.labelTextId != 0)
            if (auto t = pack.text(field.labelTextId))
                channels.setCell(ChannelStore::Visible, field.place.column, 0, std::move(*t));

    channels.retranslateChannels();
}

} // namespace ktr
