#pragma once

#include "app/editor/ChannelGridOverlays.h"
#include "core/link/CommMode.h"

#include <vector>

class QTabWidget;

namespace ktr {
struct Codeplug;
}

namespace ktr::app {

class ChannelEditPage;
class DtmfPage;
class MainPage;
class SingleChannelPage;

// Tab indexes of the pages the window and its commands name, in the order MainPages creates
// them.
enum PageIndex : int {
    kChannelEditPage = 0,
    kFunctionOptionsPage = 1,
    kDtmfPage = 2,
    kSingleChannelPage = 3,
    kSideKeysPage = 4,
    kBandPage = 5,
};

// The pages of the main window, owned by its page control.
struct MainPages {
    // Every page, in tab order.
    std::vector<MainPage*> all;
    // The pages the window wires to each other and to its commands.
    ChannelEditPage* channelEdit = nullptr;
    SingleChannelPage* singleChannel = nullptr;
    DtmfPage* dtmf = nullptr;
    QTabWidget* tabs = nullptr;

    // Creates the pages on the codeplug and adds them to the page control in tab order.
    static MainPages create(Codeplug& codeplug, QTabWidget& tabs);

    // Every page shows the codeplug's current values again (after New, a read, an open and a
    // language change).
    void loadAll() const;
    // Closes every in-place editor without storing more: what was typed is in the codeplug.
    void closeEditors() const;
    void setCommMode(CommMode mode) const;
    // The page control shows page `index`: the others leave the front first, then it comes.
    void activate(int index) const;
    // Read, write, open and save start here: the channel page comes to the front, the row being
    // edited is completed and the overlay editors close. False when the row could not be
    // completed; the conversion error has been shown.
    bool finishChannelEditing(ChannelGridOverlays::Closing closing) const;

private:
    template <typename Page> Page* add(Codeplug& codeplug, const QString& caption);
};

} // namespace ktr::app
