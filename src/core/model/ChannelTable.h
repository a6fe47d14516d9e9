#pragma once

#include "core/model/ChannelRecord.h"
#include "core/model/Frequency.h"
#include "core/util/Signal.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace ktr {

class RadioSettings;
class UiTexts;

// A typed frequency that normalising pulled onto the edge of the band: the text typed, the
// text stored, and which edge.
struct ClampedEntry {
    std::string typed;
    std::string stored;
    FrequencyClamp clamp;
};
// "480 is above the band; set to 470.00000", in the language of texts.
std::string clampedEntryText(const ClampedEntry& entry, const UiTexts& texts);

// The 128 channels as the texts the user sees, in two stores:
//  - visible: 129 rows x 12 columns; row 0 headers, column 0 "001".."128", columns 1..10 the
//    shown fields, column 11 ">>" (written at start-up by the window);
//  - hidden: 200 rows x 8 columns; row 0 headers, columns 1..7 of row r the other seven fields.
// Row r (1..128) is channel r. The table also owns the editing cursor.
class ChannelTable {
public:
    static constexpr int kChannels = 128;
    static constexpr int kVisibleColumns = 12;
    static constexpr int kVisibleRows = 129;
    static constexpr int kHiddenColumns = 8;
    static constexpr int kHiddenRows = 200;
    static constexpr int kLinkColumn = 11;

    ChannelTable(const RadioSettings& settings, const UiTexts& texts);

    // Raw store access; writing performs no check.
    const std::string& cell(ChannelStore store, int column, int row) const;
    void setCell(ChannelStore store, int column, int row, std::string text);

    // Field access for channel row 1..128.
    const std::string& field(int row, ChannelField f) const;
    void setField(int row, ChannelField f, std::string text);
    ChannelRecord record(int row) const;
    void setRecord(int row, const ChannelRecord& record);
    void clearChannel(int row);       // empties all seventeen fields
    bool isEmpty(int row) const;      // rxFrequency empty
    bool isNewChannel(int row) const; // rxFrequency set, rxTone empty

    // Editing cursor: currentRow 1..128, currentColumn 1..11.
    int currentRow() const { return currentRow_; }
    int currentColumn() const { return currentColumn_; }
    void setCurrentRow(int row);
    void setCurrentColumn(int column);

    // A frequency text as the user types it, keystroke by keystroke, into visible column 1 or
    // 3. The text the cell held before the first keystroke is kept until the entry is
    // normalised, so that an entry the radio cannot hold can be given back.
    void typeFrequency(int column, int row, std::string text);

    // Normalises the frequency text in visible column 1 or 3 of row into the active band and
    // onto the 5 kHz / 6.25 kHz raster (normaliseTypedFrequency). Throws ConversionError when
    // the cell is not a number (the cell keeps its text), and when the radio cannot hold the
    // result (outside 100 to 999.99999 MHz, or off its 250 Hz step): a typed entry is then
    // refused and the cell gets back the text it held before, any other text stays. Without a
    // parsable active range only the raster applies; other columns are left alone. A value
    // clamped onto the band's edge is reported through frequencyClamped.
    void sendcell(int column, int row);
    // Row completion at the cursor: completes a new channel, normalises an edited frequency,
    // or empties a channel whose receive frequency was erased. A new channel is normalised
    // from column 1 whichever column is current, since its tx frequency is copied from it.
    void completeCurrentRow();
    // New-channel values for fields 2..17, txFrequency copied from rxFrequency.
    void applyNewChannelValues(int row);
    // Empties every channel and puts the cursor on channel 1, column 1.
    void clearAllChannels();
    // Rewrites every value text (any of the three languages) into the current UiTexts.
    void retranslateChannels();
    // Sets every channel's vox that reads onText to offText (single-head mode).
    void switchOffAllVox();
    // Writes ">>" into column 11 of every channel row.
    void fillLinkColumn();

    // Raised for every cell whose text actually changed.
    Signal<ChannelStore, int /*column*/, int /*row*/> cellChanged;
    // Raised when sendcell clamped a frequency into the band, after the cell took it.
    Signal<const ClampedEntry&> frequencyClamped;

    // For the life of a hold, clamp notices wait for the edit's outcome: keep() sends them at
    // the end, else they are dropped (an all-or-nothing edit that was undone: its values
    // never stayed).
    class HeldClampNotices {
    public:
        explicit HeldClampNotices(ChannelTable& table);
        ~HeldClampNotices();
        HeldClampNotices(const HeldClampNotices&) = delete;
        HeldClampNotices& operator=(const HeldClampNotices&) = delete;

        void keep() { keep_ = true; }

    private:
        friend class ChannelTable;
        ChannelTable& table_;
        HeldClampNotices* outer_;
        std::vector<ClampedEntry> held_;
        bool keep_ = false;
    };

private:
    const RadioSettings& settings_;
    const UiTexts& texts_;
    std::vector<std::string> visible_;
    std::vector<std::string> hidden_;
    int currentRow_ = 1;
    int currentColumn_ = 1;
    // Frequency cells being typed into: (column, row) -> the text before the first keystroke.
    std::map<std::pair<int, int>, std::string> entryOrigins_;
    HeldClampNotices* clampHold_ = nullptr;

    std::string& at(ChannelStore store, int column, int row);
    void store(ChannelStore store, int column, int row, std::string text);
};

// Rewrites every value text of a channel that is one of its field's values in any of the three
// languages into the current language's text; frequencies, tones other than off, aliases and
// tone indexes stay as they are.
void retranslateRecord(ChannelRecord& channel, const UiTexts& texts);

// Normalises a frequency in MHz to 10 Hz units: clamps into [low, high] when a range is
// given, truncates to 100 Hz as an 80-bit extended product would, then raises to the
// 5 kHz / 6.25 kHz raster below 550 MHz. Exposed for tests and the auto add.
long long normaliseFrequencyUnits(double mhz, int low, int high, bool clamp);
// u / 100000 as text, padded with zeros to nine characters ("400.00625").
std::string frequencyText(long long units);

} // namespace ktr
