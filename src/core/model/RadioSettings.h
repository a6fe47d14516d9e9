#pragma once

#include "core/model/BandRange.h"
#include "core/model/Setting.h"
#include "core/util/Signal.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace ktr {

// Every radio-wide option of the codeplug, with the rules that tie fields together.
// The model enforces its rules itself, whoever sets a field:
//  - vfoMrMode 1 (VFO) forces mrDisplayMode 1 ("MR freq.");
//  - setting expandedFrequency false (even when already false) selects band 1;
//  - editable states follow vfoMrMode, expandedFrequency, changePassword, pttIdMode, stunEnabled.
class RadioSettings {
public:
    RadioSettings(); // start-up values; band lists empty

    // Choice, flag and number settings.
    int value(Setting s) const;
    bool flag(Setting s) const { return value(s) != 0; }
    // Choices and flags outside their domain are refused (false); numbers are brought to the
    // nearest end of their range. Applies the rules above.
    bool setValue(Setting s, int v);

    // Text settings (DTMF codes, password).
    const std::string& text(Setting s) const;
    // DTMF codes: "a".."d" are stored upper case; other characters outside the DTMF set or a
    // text over the length limit are refused. Password: exactly six digits, else refused.
    bool setText(Setting s, std::string_view text);

    // Whether a page lets the user edit the field now (rules 1 to 5).
    bool isEditable(Setting s) const;

    // Sets every field that New sets; keeps the others.
    void resetToNew();

    // Band ranges: four lists of known range texts with a selected entry each.
    const BandList& bandList(BandField f) const;
    void setBandList(BandField f, BandList list); // a selection outside the list becomes -1
    void selectBand(BandField f, int index);      // -1 or out of range: no selection
    // Selects the entry equal to text (first match), or appends text and selects it.
    void selectOrAddBand(BandField f, std::string_view text);
    std::string bandRange(BandField f) const { return bandList(f).current(); }
    // The receive range of the selected band (band 1 when selectedBand is 1, else band 2);
    // nullopt when that field holds no parsable range.
    std::optional<BandRange> activeRxRange() const;
    // The transmit range of the selected band, as activeRxRange.
    std::optional<BandRange> activeTxRange() const;

    // Every value of the settings at once, band lists included.
    struct State {
        std::array<int, kSettingCount> values{};
        std::array<std::string, kSettingCount> texts{};
        std::array<BandList, kBandFieldCount> bands{};
        friend bool operator==(const State&, const State&) = default;
    };
    State state() const { return {values_, texts_, bands_}; }
    // Puts a state taken earlier back as it was. It was consistent when taken, so the rules
    // do not run again; every field and band list that changed is reported once, after all of
    // them are in place.
    void restore(const State& state);

    // Raised once per field whose value actually changed.
    Signal<Setting> changed;
    // Raised when a band list or its selection changed.
    Signal<BandField> bandChanged;

private:
    std::array<int, kSettingCount> values_{};
    std::array<std::string, kSettingCount> texts_{};
    std::array<BandList, kBandFieldCount> bands_{};

    void store(Setting s, int v);
    void applyRules(Setting s);
};

} // namespace ktr
