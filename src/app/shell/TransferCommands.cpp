#include "shell/TransferCommands.h"

#include "link/LinkPort.h"
#include "model/Codeplug.h"
#include "shell/Confirmations.h"
#include "shell/MainPages.h"
#include "shell/MessageBoxes.h"
#include "transfer/TR_and_W.h"
#include "util/ConversionError.h"

#include <QAction>
#include <QRegularExpression>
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
    try {
        pages_.channelEdit->completeRowIfEditing();
    } catch (const ConversionError& e) {
        showErrorMessage(&window_, QString::fromStdString(e.what()));
        return;
    }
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
    dialog_.prepare(direction, withoutAccelerator(item->text()), button->text());
    // A port that cannot be opened now shows up as a link failure at the transfer.
    dialog_.port().setPortOpen(true);
    dialog_.exec();
}

QString withoutAccelerator(QString caption) {
    // "&&" is a literal ampersand; a single "&" marks the accelerator key.
    static const QRegularExpression mark(QStringLiteral("&(?!&)"));
    caption.remove(mark);
    return caption.replace(QStringLiteral("&&"), QStringLiteral("&"));
}

} // namespace ktr::app
