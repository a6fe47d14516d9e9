#pragma once

#include "core/util/Signal.h"

#include <QString>
#include <QTimer>
#include <array>
#include <string>

class QWidget;

namespace ktr {
class EditHistory;
struct Codeplug;
} // namespace ktr

namespace ktr::app {

// The main window's title: "KTR640    [" + the selected band-1 receive range + "]".
// Recomputed when the band-1 receive, band-2 receive or band-2 transmit list shows another
// entry, when the squelch mode changes, when a language pack rebuilds the option lists (once
// the title has been computed), and when Open has read the band lines. Until then the title is
// kInitialTitle.
//
// While a file is open its name follows (" — repeaters.vkx"), with " *" while the codeplug
// differs from what was last saved, opened or read; with no file open nothing follows.
class WindowCaption {
public:
    static constexpr const char* kInitialTitle = "WL3452";

    WindowCaption(QWidget& window, Codeplug& codeplug, EditHistory& history);

    static QString compose(const std::string& band1RxRange);
    void recompute();
    // The file the codeplug was opened from or saved to; empty for none.
    void setFile(const QString& path);
    // After undo or redo: the title of the state put back. With no band-1 receive range
    // selected that is the initial title, as before any band was chosen.
    void followRestoredState();

private:
    void onBandChanged();
    // The unsaved marker is checked once the current event is done: a command changes many
    // cells, and the comparison needs the whole codeplug.
    void scheduleCheck();
    void checkUnsaved();
    void show();

    QWidget& window_;
    const Codeplug& codeplug_;
    const EditHistory& history_;
    QString base_;
    QString file_;
    bool unsaved_ = false;
    // The entries the three watched band lists showed last.
    std::array<std::string, 3> shown_;
    bool computed_ = false;
    QTimer check_;
    ScopedConnection bands_, settings_, texts_, cells_, steps_, saved_;
};

} // namespace ktr::app
