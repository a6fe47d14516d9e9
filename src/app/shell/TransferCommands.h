#pragma once

#include "link/LinkTransfer.h"

#include <QString>
#include <functional>

class QAction;
class QToolButton;

namespace ktr {
class LinkPort;
struct Codeplug;
} // namespace ktr

namespace ktr::app {

class Confirmations;
class TR_and_W;
struct MainPages;

// Read from radio and Write to radio: the entry actions that lead into the transfer dialog.
class TransferCommands {
public:
    // The exclusive open and close of the selected port before the dialog opens.
    using Probe = std::function<bool()>;

    struct Triggers {
        const QAction* readItem; // its caption becomes the dialog's caption
        const QAction* writeItem;
        const QToolButton* readButton; // its caption becomes the transfer button's caption
        const QToolButton* writeButton;
    };

    TransferCommands(Codeplug& codeplug, const MainPages& pages, TR_and_W& dialog,
                     Confirmations& confirmations, Triggers triggers);

    void setPort(LinkPort& port, Probe probe);

    void read();
    void write();

private:
    void enter(TransferDirection direction);

    Codeplug& codeplug_;
    const MainPages& pages_;
    TR_and_W& dialog_;
    Confirmations& confirmations_;
    Triggers triggers_;
    Probe probe_;
};

} // namespace ktr::app
