#pragma once

#include "common/MainPage.h"
#include "link/CommMode.h"
#include "model/ChannelRecord.h"
#include "model/UiTexts.h"
#include "util/Signal.h"

#include <vector>

class QCheckBox;
class QComboBox;
class QSpinBox;

namespace ktr {
class ChannelTable;
struct Codeplug;
} // namespace ktr

namespace ktr::app {

class AliasEdit;
class FrequencyEdit;

// Page 3: every field of one channel, the seven the grid does not show included. It shows the
// channel at the editing cursor (currentRow) and edits the channel table directly.
class SingleChannelPage : public MainPage {
    Q_OBJECT

public:
    explicit SingleChannelPage(ktr::Codeplug& codeplug, QWidget* parent = nullptr);
    ~SingleChannelPage() override;

    // Shows the channel at currentRow and recomputes the enabled states.
    void showChannel();
    // A load of the whole codeplug shows the channel only while the page is in front: showing it
    // writes the controls' values back into the channel, which would re-label the current row.
    // The page shows the channel again whenever it comes to the front.
    void load() override;
    // Sets the channel number and runs the change-of-channel rule, even for the same number.
    void setChannelNumber(int n);
    // Whether this is the page in front. Becoming active shows the channel.
    void setActive(bool active) override;
    bool isActive() const { return active_; }
    void setCommMode(ktr::CommMode mode) override;

signals:
    // A frequency or alias edit got the focus for channel `row`; the window moves the grid's
    // selection to that row. `column` is the grid column of the field (1, 3 or 10).
    void editEntered(int row, int column);

private:
    struct SwitchBox {
        QCheckBox* box;
        ktr::ChannelField field;
        bool guardedByTail; // its rule needs tailElimination, not rxFrequency
        bool tickedWhenEmpty;
    };
    struct ValueList {
        QComboBox* list;
        ktr::ChannelField field;
        std::vector<ktr::ValueText> values; // the text of each entry, in list order
        int indexWhenEmpty;
        int fallbackIndex; // shown for an unknown text; -1 leaves the list as it is
    };
    struct ToneList {
        QComboBox* list;
        ktr::ChannelField tone;
        ktr::ChannelField index;
    };

    void buildControls();
    void connectControls();
    void rebuildLists();

    bool channelEmpty() const;
    void loadChannel(int row);
    void loadEmpty();
    void setSwitch(const SwitchBox& s, bool ticked);
    void applySwitchRule(const SwitchBox& s);
    void applyToneRule(const ToneList& t);
    void applyValueRule(const ValueList& v);
    void selectToneIndex(const ToneList& t, const std::string& indexText);

    void onChannelNumberChanged(int value);
    void enterEdit(int column);
    void completeRow(); // a conversion error is shown
    void completeAndLoad();
    void storeField(ktr::ChannelField field, const QString& text);
    void scheduleReload();

    ktr::ChannelTable& table_;
    ktr::UiTexts& texts_;

    QSpinBox* channelNumber_ = nullptr;
    FrequencyEdit* rxEdit_ = nullptr;
    FrequencyEdit* txEdit_ = nullptr;
    AliasEdit* aliasEdit_ = nullptr;
    std::vector<ToneList> toneLists_;
    std::vector<ValueList> valueLists_;
    std::vector<SwitchBox> switches_;
    QCheckBox* voxBox_ = nullptr;

    bool active_ = false;
    ktr::CommMode commMode_ = ktr::CommMode::DualHead;
    int writing_ = 0;         // > 0 while this page writes the table itself
    bool completing_ = false; // a completion is showing its error; ignore focus changes
    bool reloadPending_ = false;

    ktr::ScopedConnection cellsChanged_;
    ktr::ScopedConnection textsChanged_;
};

} // namespace ktr::app
