#include "app/shell/TransferCommands.h"

#include "app/common/ErrorDisplay.h"
#include "app/common/QtText.h"
#include "app/shell/Confirmations.h"
#include "app/shell/MainPages.h"
#include "app/shell/ProceedQuestion.h"
#include "app/transfer/TransferDialog.h"
#include "core/exchange/RadioCompare.h"
#include "core/i18n/TextError.h"
#include "core/link/ChannelCheck.h"
#include "core/link/LinkPort.h"
#include "core/link/LinkTexts.h"
#include "core/link/RadioProbe.h"
#include "core/link/StartChannel.h"
#include "core/model/Codeplug.h"
#include "core/model/CodeplugState.h"
#include "core/model/EditHistory.h"
#include "core/util/TextFormat.h"

#include <QAction>
#include <QMessageBox>
#include <QStringList>
#include <QTabWidget>
#include <QToolButton>

namespace ktr::app {
namespace {

// Lines a message about channels shows before it says how many more there are.
constexpr std::size_t kShownLines = 10;

} // namespace

TransferCommands::TransferCommands(Codeplug& codeplug, EditHistory& history, const MainPages& pages,
                                   TransferDialog& dialog, Confirmations& confirmations,
                                   Triggers triggers)
    : codeplug_(codeplug), history_(history), pages_(pages), dialog_(dialog),
      confirmations_(confirmations), triggers_(triggers) {}

void TransferCommands::setPort(LinkPort& port, Probe probe, DeviceName device) {
    dialog_.setPort(port);
    probe_ = std::move(probe);
    device_ = std::move(device);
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

    // A channel the radio cannot take is named now, before the handshake: at the transfer it
    // would only show as a failed link, or not at all.
    if (direction == TransferDirection::Write &&
        (!runShowingError<TextError>(
             pages_.tabs->window(),
             [this] { link::checkChannelsWritable(codeplug_, kShownLines); }) ||
         !aliasesConfirmed()))
        return;

    if (!portReady())
        return;

    const bool reading = direction == TransferDirection::Read;
    const QAction* item = reading ? triggers_.readItem : triggers_.writeItem;
    const QToolButton* button = reading ? triggers_.readButton : triggers_.writeButton;
    dialog_.prepare(direction, withoutMnemonics(item->text()), button->text());
    // A port that cannot be opened now shows up as a link failure at the transfer.
    dialog_.port().setOpen(true);
    // Whatever the dialog brings into the codeplug (a read, the start channel) is one step.
    const EditHistory::Hold oneStep(history_);
    dialog_.exec();
}

bool TransferCommands::portReady() {
    if (const PortError why = probe_ ? probe_() : PortError{}; why.kind != PortError::Kind::None) {
        confirmations_.notify(
            codeplug_.texts.errorCaption,
            noticeWithCause(codeplug_.texts.portErrorText, portErrorText(why, codeplug_.texts)));
        return false;
    }
    return true;
}

void TransferCommands::compareWithRadio() {
    if (!pages_.finishChannelEditing(ChannelGridOverlays::Closing::All))
        return;
    // A codeplug the radio cannot take would not be written at all: said now, as Write says it.
    if (!runShowingError<TextError>(
            pages_.tabs->window(), [this] { link::checkChannelsWritable(codeplug_, kShownLines); }))
        return;
    if (!portReady())
        return;

    Codeplug radio;
    copyCodeplug(codeplug_, radio);
    const QAction* item = triggers_.compareItem ? triggers_.compareItem : triggers_.readItem;
    dialog_.prepare(TransferDirection::Read, withoutMnemonics(item->text()),
                    triggers_.readButton->text());
    dialog_.setScratch(&radio);
    dialog_.port().setOpen(true);
    const int result = dialog_.exec();
    dialog_.setScratch(nullptr);
    if (result == QDialog::Accepted)
        showDifferences(radio);
}

void TransferCommands::showDifferences(const Codeplug& radio) {
    // The start channel the write would send, worked out on a copy: nothing here changes the
    // window's codeplug.
    Codeplug written;
    copyCodeplug(codeplug_, written);
    const std::optional<int> startChannel = link::prepareStartChannel(written);
    const UiTexts& texts = codeplug_.texts;
    const auto differences = writeChanges(radio, written, startChannel, texts);
    QStringList lines;
    for (const std::string& line : differences)
        lines << toQString(line);
    QMessageBox box(QMessageBox::Information, toQString(texts.text(TextId::compareCaption)),
                    toQString(differences.empty()
                                  ? texts.text(TextId::compareEqual)
                                  : formatText(texts.text(TextId::compareDifferent),
                                               {std::to_string(differences.size())})),
                    QMessageBox::NoButton, pages_.tabs->window());
    box.setObjectName(QStringLiteral("compareResult"));
    constexpr qsizetype kShownDifferences = 20;
    if (!lines.isEmpty()) {
        QStringList shown = lines.mid(0, kShownDifferences);
        if (lines.size() > kShownDifferences)
            shown << toQString(formatText(texts.text(TextId::moreLines),
                                          {std::to_string(lines.size() - kShownDifferences)}));
        box.setInformativeText(shown.join(QLatin1Char('\n')));
        box.setDetailedText(lines.join(QLatin1Char('\n')));
    }
    box.addButton(toQString(texts.text(TextId::messageBoxOk)), QMessageBox::AcceptRole);
    box.exec();
}

bool TransferCommands::aliasesConfirmed() {
    const auto changes = link::aliasChanges(codeplug_.channels);
    if (changes.empty())
        return true;
    const UiTexts& texts = codeplug_.texts;
    const std::string question =
        link::aliasChangesMessage(changes, TextId::aliasesQuestion, kShownLines).message(texts);
    return askToProceed(pages_.tabs->window(),
                        {QMessageBox::Warning, toQString(texts.text(TextId::aliasesCaption)),
                         toQString(question), toQString(texts.text(TextId::writeAnywayButton)),
                         toQString(texts.text(TextId::cancelButton)), "aliasQuestion",
                         "writeAnywayButton", "cancelWriteButton"});
}

void TransferCommands::reportOutcome(bool ok) {
    if (ok)
        return;
    const UiTexts& texts = codeplug_.texts;
    const LinkFailure& failure = dialog_.lastFailure();
    if (failure.reason == LinkFailure::Reason::Cancelled) {
        confirmations_.notify(texts.text(TextId::cancelCaption),
                              cancelText(failure, dialog_.direction(), texts));
        return;
    }
    // The link worked: what the radio holds is not what the user sees.
    if (failure.reason == LinkFailure::Reason::VerifyMismatch) {
        confirmations_.notify(
            texts.text(TextId::verifyCaption),
            noticeWithCause(texts.text(TextId::verifyNotice),
                            link::mismatchLines(failure.mismatches, texts, kShownLines)));
        return;
    }
    // The standard notice first; the line below it says where the transfer stopped and why.
    confirmations_.notify(texts.errorCaption,
                          noticeWithCause(texts.linkErrorText, failureLine(failure, texts)));
}

void TransferCommands::testConnection() {
    const ProbeResult result = probeRadio(dialog_.port());
    const std::string device = device_ ? device_() : std::string();
    const std::string caption = codeplug_.texts.text(TextId::testConnectionCaption);
    const std::string text = probeText(result, device, dialog_.commMode(), codeplug_.texts);
    // Good news only when a transfer would work: an answer through the other kind of cable
    // says what to change.
    if (result.readyFor(dialog_.commMode()))
        confirmations_.inform(caption, text);
    else
        confirmations_.notify(caption, text);
}

} // namespace ktr::app
