/*
 * Holds the radio-wide settings as integer values and text codes indexed by Setting, and the band
 * lists indexed by BandField, and reports changes through changed and bandChanged. setValue checks
 * a value by the setting's kind, applies the VFO and expansion rules, then notifies the set field
 * and each field the rules moved. setText takes DTMF codes, or six digits for the password.
 * restore swaps in a whole State and notifies each field that differs, and activeRxRange and
 * activeTxRange read band 1 or band 2 according to selectedBand.
 */
#include "core/model/RadioSettings.h"

#include "core/model/DtmfCode.h"

#include <algorithm>

namespace ktr {
namespace {

constexpr std::size_t slot(Setting s) {
    return static_cast<std::size_t>(s);
}
constexpr std::size_t slot(BandField f) {
    return static_cast<std::size_t>(f);
}

// Values the rules compare with: vfoMrMode 1 is VFO, mrDisplayMode 1 is "MR freq." and
// selectedBand 1 is band 1.
constexpr int kVfo = 1;
constexpr int kMrFrequency = 1;
constexpr int kBand1 = 1;

bool isDtmfCodeSetting(Setting s) {
    // Called only for text settings; of those, every one except password holds a DTMF code.
    return s != Setting::password;
}

bool isSixDigits(std::string_view text) {
    return text.size() == 6 &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A code as the DTMF editors would store it: "a".."d" upper-cased; nullopt when a character
// is outside the DTMF set or the code is too long.
std::optional<std::string> dtmfCode(std::string_view text, int maxLength) {
    // The raw length is checked; filterKey maps one character to one, so the result keeps that
    // length.
    if (static_cast<int>(text.size()) > maxLength)
        return std::nullopt;
    std::string code;
    code.reserve(text.size());
    for (const char c : text) {
        // Example: "12ab" becomes "12AB", while "12e" is refused.
        const auto key = dtmf::filterKey(c);
        if (!key)
            return std::nullopt;
        code.push_back(*key);
    }
    return code;
}

int normalisedSelection(const BandList& list, int index) {
    // Any index outside the list, and every index of an empty list, becomes -1.
    return index >= 0 && index < static_cast<int>(list.items.size()) ? index : -1;
}

} // namespace

RadioSettings::RadioSettings() {
    for (const SettingInfo& info : allSettings()) {
        if (info.kind == SettingKind::Text)
            texts_[slot(info.id)] = std::string(info.startupText);
        else
            values_[slot(info.id)] = info.startup;
    }
}

int RadioSettings::value(Setting s) const {
    return values_[slot(s)];
}

bool RadioSettings::setValue(Setting s, int v) {
    const SettingInfo& info = settingInfo(s);
    switch (info.kind) {
    case SettingKind::Text:
        return false;
    case SettingKind::Number:
        // Numbers are clamped and accepted; choices and flags outside min..max are refused and
        // nothing changes.
        v = std::clamp(v, info.min, info.max);
        break;
    case SettingKind::Choice:
    case SettingKind::Flag:
        if (v < info.min || v > info.max)
            return false;
        break;
    }
    // While VFO is selected the MR display stays on "MR freq.".
    if (s == Setting::mrDisplayMode && value(Setting::vfoMrMode) == kVfo)
        v = kMrFrequency;
    // Apply the rules before anyone hears of the change, so listeners never see a state that
    // breaks them; then report the set field first and the fields the rules moved after it.
    const auto before = values_;
    store(s, v);
    applyRules(s);
    if (before[slot(s)] != values_[slot(s)])
        changed.notify(s);
    // Moved fields are reported in allSettings order.
    for (const SettingInfo& other : allSettings())
        if (other.id != s && before[slot(other.id)] != values_[slot(other.id)])
            changed.notify(other.id);
    return true;
}

const std::string& RadioSettings::text(Setting s) const {
    return texts_[slot(s)];
}

bool RadioSettings::setText(Setting s, std::string_view text) {
    const SettingInfo& info = settingInfo(s);
    if (info.kind != SettingKind::Text)
        return false;
    std::string accepted;
    if (isDtmfCodeSetting(s)) {
        auto code = dtmfCode(text, info.max);
        if (!code)
            return false;
        accepted = std::move(*code);
    } else {
        if (!isSixDigits(text))
            return false;
        accepted = std::string(text);
    }
    auto& current = texts_[slot(s)];
    // An accepted text equal to the stored one returns true with no signal, as "12ab" does over
    // "12AB".
    if (current != accepted) {
        current = std::move(accepted);
        changed.notify(s);
    }
    return true;
}

bool RadioSettings::isEditable(Setting s) const {
    switch (s) {
    case Setting::mrDisplayMode:
        return value(Setting::vfoMrMode) != kVfo;
    case Setting::selectedBand:
        return flag(Setting::expandedFrequency);
    case Setting::password:
        return flag(Setting::changePassword);
    // pttIdMode 1 locks the begin code and 0 locks the end code; other modes leave both editable.
    case Setting::pttIdBeginCode:
        return value(Setting::pttIdMode) != 1;
    case Setting::pttIdEndCode:
        return value(Setting::pttIdMode) != 0;
    case Setting::stunCode:
    case Setting::stunType:
        return flag(Setting::stunEnabled);
    default:
        return true;
    }
}

void RadioSettings::resetToNew() {
    // Table order sets vfoMrMode before mrDisplayMode and expandedFrequency before
    // selectedBand, as every load does.
    for (const SettingInfo& info : allSettings()) {
        if (info.kind == SettingKind::Text) {
            // Settings without an on-new value keep what they hold; the setters run, so rules and
            // signals apply as they do for an edit.
            if (info.onNewText)
                setText(info.id, *info.onNewText);
        } else if (info.onNew) {
            setValue(info.id, *info.onNew);
        }
    }
}

void RadioSettings::store(Setting s, int v) {
    values_[slot(s)] = v;
}

void RadioSettings::applyRules(Setting s) {
    if (s == Setting::vfoMrMode && value(s) == kVfo)
        store(Setting::mrDisplayMode, kMrFrequency);
    // Clearing the expansion selects band 1 on every set, not only on a change.
    if (s == Setting::expandedFrequency && !flag(s))
        store(Setting::selectedBand, kBand1);
}

void RadioSettings::restore(const State& state) {
    // All three parts are replaced before any signal, so each listener sees the whole new state.
    const State before = this->state();
    values_ = state.values;
    texts_ = state.texts;
    bands_ = state.bands;
    // A setting whose value and text both differ is still notified only once.
    for (const SettingInfo& info : allSettings())
        if (before.values[slot(info.id)] != values_[slot(info.id)] ||
            before.texts[slot(info.id)] != texts_[slot(info.id)])
            changed.notify(info.id);
    for (std::size_t f = 0; f < bands_.size(); ++f)
        if (before.bands[f] != bands_[f])
            bandChanged.notify(static_cast<BandField>(f));
}

const BandList& RadioSettings::bandList(BandField f) const {
    return bands_[slot(f)];
}

void RadioSettings::setBandList(BandField f, BandList list) {
    // Normalised before the comparison, so an out-of-range selection counts as -1.
    list.selected = normalisedSelection(list, list.selected);
    auto& current = bands_[slot(f)];
    if (current == list)
        return;
    current = std::move(list);
    bandChanged.notify(f);
}

void RadioSettings::selectBand(BandField f, int index) {
    auto& current = bands_[slot(f)];
    // An out-of-range index clears the selection rather than being ignored.
    index = normalisedSelection(current, index);
    if (current.selected == index)
        return;
    current.selected = index;
    bandChanged.notify(f);
}

void RadioSettings::selectOrAddBand(BandField f, std::string_view text) {
    auto& items = bands_[slot(f)].items;
    // An equal entry is selected, not added twice; a new one is appended and selected with one
    // signal.
    const auto found = std::find(items.begin(), items.end(), text);
    if (found != items.end()) {
        selectBand(f, static_cast<int>(found - items.begin()));
        return;
    }
    items.emplace_back(text);
    bands_[slot(f)].selected = static_cast<int>(items.size()) - 1;
    bandChanged.notify(f);
}

std::optional<BandRange> RadioSettings::activeRxRange() const {
    // Any selectedBand other than 1 means band 2.
    const BandField field =
        value(Setting::selectedBand) == kBand1 ? BandField::band1Rx : BandField::band2Rx;
    return BandRange::parse(bandRange(field));
}

std::optional<BandRange> RadioSettings::activeTxRange() const {
    const BandField field =
        value(Setting::selectedBand) == kBand1 ? BandField::band1Tx : BandField::band2Tx;
    return BandRange::parse(bandRange(field));
}

} // namespace ktr
