#pragma once

#include "util/Signal.h"

#include <QString>
#include <array>
#include <string>

class QWidget;

namespace ktr {
struct Codeplug;
}

namespace ktr::app {

// The main window's title: "KTR640    [" + the selected band-1 receive range + "]".
// Recomputed when the band-1 receive, band-2 receive or band-2 transmit list shows another
// entry, when the squelch mode changes, when a language pack rebuilds the option lists (once
// the title has been computed), and when Open has read the band lines. Until then the title is
// kInitialTitle.
class WindowCaption {
public:
    static constexpr const char* kInitialTitle = "WL3452";

    WindowCaption(QWidget& window, Codeplug& codeplug);

    static QString compose(const std::string& band1RxRange);
    void recompute();

private:
    void onBandChanged();

    QWidget& window_;
    const Codeplug& codeplug_;
    // The entries the three watched band lists showed last.
    std::array<std::string, 3> shown_;
    bool computed_ = false;
    ScopedConnection bands_, settings_, texts_;
};

} // namespace ktr::app
