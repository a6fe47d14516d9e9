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

constexpr std::size_t kPageCount = 6;

// The pages of the main window, owned by its page control. The channel page is built with the
// window; the others start as empty stand-ins under their captions and are built once the
// window is up (buildRest), where the user cannot tell.
struct MainPages {
    // Every page built so far, in tab order.
    std::vector<MainPage*> all;
    // The pages the window wires to each other and to its commands; the last two are null
    // until buildRest.
    ChannelEditPage* channelEdit = nullptr;
    SingleChannelPage* singleChannel = nullptr;
    DtmfPage* dtmf = nullptr;
    QTabWidget* tabs = nullptr;

    // Builds the channel page on the codeplug and gives every other page its tab.
    static MainPages create(Codeplug& codeplug, QTabWidget& tabs);
    bool complete() const { return all.size() == kPageCount; }
    // Builds the pages that are still stand-ins, each in its tab with its caption as it is now;
    // the current tab stays current. Returns the pages it built.
    std::vector<MainPage*> buildRest(Codeplug& codeplug);

    // Every page shows the codeplug's current values again (after New, a read, an open and a
    // language change).
    void loadAll() const;
    // Closes every in-place editor without storing more: what was typed is in the codeplug.
    void closeEditors() const;
    void hideCallListEditor() const;
    void setCommMode(CommMode mode) const;
    // The page control shows page `index`: the others leave the front first, then it comes.
    void activate(int index) const;
    // Read, write, open and save start here: the channel page comes to the front, the row being
    // edited is completed and the overlay editors close. False when the row could not be
    // completed; the conversion error has been shown.
    bool finishChannelEditing(ChannelGridOverlays::Closing closing) const;

private:
    template <typename Page> Page* put(Codeplug& codeplug, int index);
};

} // namespace ktr::app
