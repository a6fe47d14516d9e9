#include "shell/TransferCommands.h"

#include "common/QtText.h"
#include "link/LinkPort.h"
#include "model/Codeplug.h"
#include "shell/Confirmations.h"
#include "shell/MainPages.h"
#include "transfer/TR_and_W.h"

#include <QAction>
#include <QToolButton>

namespace ktr::app {

TransferCommands::TransferCommands(Codeplug& codeplug, const MainPages& pages, TR_and_W& dialog,
                                   Confirmations& confirmations, Triggers triggers)
    : codeplug_(codeplug), pages_(pages), dialog_(dialog), confirmations_(confirmations),
      triggers_(triggers) {}

void TransferCommands::setPort(LinkPort& port, Probe probe) {
    dialog_.setPort(port);
    probe_ = std::move(probe);
}

void TransferCommands::read() {
    enter(TransferDirection::Read);
}

void TransferCommands::write() {
    enter(TransferDirection::Write);
}

void TransferCommands::enter(TransferDirection direction) {
    if (!pages_.finishChannelEditing(ChannelGridOverlays::Closing::All))
        return;

    if (probe_ && !probe_()) {
        confirmations_.notify(codeplug_.texts.errorCaption, codeplug_.texts.portErrorText);
        return;
    }

    const bool reading = direction == TransferDirection::Read;
    const QAction* item = reading ? triggers_.readItem : triggers_.writeItem;
    const QToolButton* button = reading ? triggers_.readButton : triggers_.writeButton;
    dialog_.prepare(direction, withoutMnemonicMarks(item->text()), button->text());
    // A port that cannot be opened now shows up as a link failure at the transfer.
    dialog_.port().setPortOpen(true);
    dialog_.exec();
}

} // namespace ktr::app
