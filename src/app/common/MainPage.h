#pragma once

#include "core/link/CommMode.h"

#include <QWidget>

namespace ktr::app {

// A page of the main window. It shows a part of the codeplug and holds no data of its own; it
// sets its objectName (the name language packs and tests find it by) in its constructor.
class MainPage : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

    // Shows the codeplug's current values again (after New, a read, an open and a language
    // change).
    virtual void load() = 0;
    // The cable mode changed; also once at start-up, with the stored mode.
    virtual void setCommMode(CommMode) {}
    // The page came to the front (true) or left it (false).
    virtual void setActive(bool) {}
};

} // namespace ktr::app
