#pragma once

#include "app/common/MainPage.h"
#include "core/link/CommMode.h"

#include <memory>

class QCheckBox;
class QSpinBox;

namespace ktr {
class ChannelTable;
struct Codeplug;
} // namespace ktr

namespace ktr::app {

class ChannelFieldBindings;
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
    void buildControls();

    void onChannelNumberChanged(int value);
    void enterEdit(int column);
    void completeRow(); // a conversion error is shown
    void completeAndLoad();

    ktr::ChannelTable& table_;
    std::unique_ptr<ChannelFieldBindings> bindings_;

    QSpinBox* channelNumber_ = nullptr;
    FrequencyEdit* rxEdit_ = nullptr;
    QCheckBox* voxBox_ = nullptr;

    bool active_ = false;
    bool completing_ = false; // a completion is showing its error; ignore focus changes
};

} // namespace ktr::app
