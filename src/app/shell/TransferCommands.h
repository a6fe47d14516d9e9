#pragma once

#include "core/link/LinkTransfer.h"

#include <QString>
#include <functional>

class QAction;
class QToolButton;

namespace ktr {
class EditHistory;
class LinkPort;
struct Codeplug;
} // namespace ktr

namespace ktr::app {

class Confirmations;
class TransferDialog;
struct MainPages;

// Read from radio and Write to radio: the entry actions that lead into the transfer dialog,
// the notice that says how a transfer ended, and the cable test (Options > "Test
// connection…").
class TransferCommands {
public:
    // The exclusive open and close of the selected port before the dialog opens: why it cannot
    // be opened (Kind::None when it can).
    using Probe = std::function<PortError()>;
    // The device of the selected port, as the cable test names it.
    using DeviceName = std::function<std::string()>;

    struct Triggers {
        const QAction* readItem; // its caption becomes the dialog's caption
        const QAction* writeItem;
        const QToolButton* readButton; // its caption becomes the transfer button's caption
        const QToolButton* writeButton;
        const QAction* compareItem = nullptr; // File > Compare with radio
    };

    TransferCommands(Codeplug& codeplug, EditHistory& history, const MainPages& pages,
                     TransferDialog& dialog, Confirmations& confirmations, Triggers triggers);

    void setPort(LinkPort& port, Probe probe, DeviceName device = {});

    void read();
    void write();
    // Reads the radio into a scratch codeplug (the window's stays as it is) and shows what a
    // write would change, channel by channel and setting by setting.
    void compareWithRadio();
    // After a transfer: nothing when it succeeded; the link failure notice with the line that
    // says where and why; or how far a cancelled one got.
    void reportOutcome(bool ok);
    // Tests the cable on the selected port and says what answers, in a notice.
    void testConnection();

private:
    void enter(TransferDirection direction);
    // The selected port can be opened; otherwise the port notice has been shown.
    bool portReady();
    // After a successful compare read: what a write would change, or that it changes nothing.
    void showDifferences(const Codeplug& radio);
    // Aliases the radio would store otherwise: Write anyway or Cancel. True to go on.
    bool aliasesConfirmed();

    Codeplug& codeplug_;
    EditHistory& history_;
    const MainPages& pages_;
    TransferDialog& dialog_;
    Confirmations& confirmations_;
    Triggers triggers_;
    Probe probe_;
    DeviceName device_;
};

} // namespace ktr::app
