#pragma once

#include "core/util/Signal.h"

#include <functional>

class QAction;

namespace ktr {
class EditHistory;
}

namespace ktr::app {

struct MainPages;

// Undo and Redo of the Edit menu. The history steps back or forward and the pages show the
// codeplug as it then is, as after Open. Each item is enabled exactly while there is
// something to undo or redo.
class EditCommands {
public:
    // afterStep runs once the codeplug has been put back (the window title follows it).
    EditCommands(EditHistory& history, const MainPages& pages, QAction& undo, QAction& redo,
                 std::function<void()> afterStep = {});

    void undo();
    void redo();

private:
    void step(bool (EditHistory::*move)());
    void updateActions();

    EditHistory& history_;
    const MainPages& pages_;
    QAction& undo_;
    QAction& redo_;
    std::function<void()> afterStep_;
    ScopedConnection changed_;
};

} // namespace ktr::app
