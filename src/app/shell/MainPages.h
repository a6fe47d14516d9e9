#pragma once

#include "editor/ChannelEditPage.h"
#include "editor/SingleChannelPage.h"
#include "link/CommMode.h"
#include "settings/BandPage.h"
#include "settings/DtmfPage.h"
#include "settings/FunctionOptionsPage.h"
#include "settings/SideKeysPage.h"

class QTabWidget;

namespace ktr {
struct Codeplug;
}

namespace ktr::app {

// Tab indexes of the main window's pages.
enum PageIndex : int {
    kChannelEditPage = 0,
    kFunctionOptionsPage = 1,
    kDtmfPage = 2,
    kSingleChannelPage = 3,
    kSideKeysPage = 4,
    kBandPage = 5,
};
inline constexpr int kPageCount = 6;

// The six pages of the main window, owned by its page control.
struct MainPages {
    ChannelEditPage* channelEdit = nullptr;
    FunctionOptionsPage* functionOptions = nullptr;
    DtmfPage* dtmf = nullptr;
    SingleChannelPage* singleChannel = nullptr;
    SideKeysPage* sideKeys = nullptr;
    BandPage* band = nullptr;

    // Creates the pages on the codeplug and adds them to the page control in tab order.
    static MainPages create(Codeplug& codeplug, QTabWidget& tabs);

    // Every page shows the codeplug's current values again (after New, a read, an open and a
    // language change).
    void loadAll() const;
    void setCommMode(CommMode mode) const;
};

} // namespace ktr::app
