#include "shell/TransferCommands.h"

#include "common/ErrorDisplay.h"
#include "common/QtText.h"
#include "link/LinkPort.h"
#include "model/Codeplug.h"
#include "shell/Confirmations.h"
#include "shell/MainPages.h"
#include "transfer/TR_and_W.h"
#include "util/ConversionError.h"

#include <QAction>
#include <QTabWidget>
#include <QToolButton>

namespace ktr::app {

TransferCommands::TransferCommands(QWidget& window, Codeplug& codeplug, const MainPages& pages,
                                   QTabWidget& tabs, TR_and_W& dialog, Confirmations& confirmations,
                                   Triggers triggers)
    : window_(window), codeplug_(codeplug), pages_(pages), tabs_(tabs), dialog_(dialog),
      confirmations_(confirmations), triggers_(triggers) {}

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
    tabs_.setCurrentIndex(kChannelEditPage);
    if (!runShowingError<ConversionError>(&window_,
                                          [this] { pages_.channelEdit->completeRowIfEditing(); }))
        return;
    pages_.channelEdit->hideFrequencyEditor();
    pages_.channelEdit->hideToneList();
    pages_.channelEdit->hideAliasEditor();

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
