/*
 * Runs one read from or write to the radio inside a fixed-size modal dialog. The caller calls
 * prepare() for a direction before exec(). Showing the dialog works out the start channel. The
 * transfer button runs a LinkTransfer to its end within runTransfer, feeding its progress, stages
 * and outcome to the gauge and the status line. While running_ is set, Close, the window's close
 * button and Escape cannot end the dialog; Cancel and Escape only ask the transfer to stop. Each
 * way out of the dialog that gets past that check closes the port.
 */
#include "app/transfer/TransferDialog.h"

#include "app/common/Announce.h"
#include "app/common/QtText.h"
#include "app/common/WindowPlacement.h"
#include "core/i18n/TextCatalog.h"
#include "core/link/LinkPort.h"
#include "core/link/LinkTexts.h"
#include "core/link/StartChannel.h"
#include "core/model/Codeplug.h"
#include "core/util/Signal.h"
#include "core/util/TextFormat.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace ktr::app {
namespace {

// Wide enough for the longest status line of the English pack.
constexpr int kWidth = 470;
constexpr int kHeight = 220;

// Rows are numbered from 1 to kChannels; a row counts when it is not empty.
int programmedChannels(const ChannelTable& channels) {
    int count = 0;
    for (int row = 1; row <= ChannelTable::kChannels; ++row)
        count += channels.isEmpty(row) ? 0 : 1;
    return count;
}

} // namespace

TransferDialog::TransferDialog(Codeplug& codeplug, LinkPort& port, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      codeplug_(codeplug), port_(&port), gauge_(new QProgressBar(this)), status_(new QLabel(this)),
      transferButton_(new QPushButton(this)), closeButton_(new QPushButton(tr("关闭"), this)),
      cancelButton_(new QPushButton(tr("取消"), this)),
      verifyCheck_(new QCheckBox(toQString(builtInText(TextId::verifyAfterWriting)), this)),
      keepRadioCheck_(new QCheckBox(toQString(builtInText(TextId::keepRadioCheck)), this)) {
    setObjectName(QStringLiteral("TransferDialog"));
    setModal(true);

    gauge_->setObjectName(QStringLiteral("progressBar"));
    gauge_->setRange(0, LinkTransfer::progressMaximum(direction_));
    gauge_->setValue(0);
    status_->setObjectName(QStringLiteral("statusText"));
    status_->setFrameShape(QFrame::StyledPanel);
    transferButton_->setObjectName(QStringLiteral("transferButton"));
    transferButton_->setMinimumWidth(100);
    transferButton_->setDefault(true); // Enter from the check boxes too
    closeButton_->setObjectName(QStringLiteral("closeButton"));
    closeButton_->setMinimumWidth(100);
    cancelButton_->setObjectName(QStringLiteral("cancelButton"));
    cancelButton_->setMinimumWidth(100);
    cancelButton_->setEnabled(false);
    verifyCheck_->setObjectName(QStringLiteral("verifyCheck"));
    verifyCheck_->setVisible(false);
    // The gauge's maximum depends on verify and keep-radio, so toggling either box sets it again.
    connect(verifyCheck_, &QCheckBox::toggled, this, &TransferDialog::setGaugeRange);
    keepRadioCheck_->setObjectName(QStringLiteral("keepRadioCheck"));
    keepRadioCheck_->setVisible(false);
    connect(keepRadioCheck_, &QCheckBox::toggled, this, &TransferDialog::setGaugeRange);
    // clicked fires only on the user's click, not on setChecked, so only a choice made by hand is
    // remembered; from then on setFast no longer moves the box.
    connect(keepRadioCheck_, &QCheckBox::clicked, this,
            [this](bool checked) { keepRadioChoice_ = checked; });
    connect(transferButton_, &QPushButton::clicked, this, &TransferDialog::runTransfer);
    connect(cancelButton_, &QPushButton::clicked, this, &TransferDialog::cancelTransfer);
    connect(closeButton_, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(transferButton_);
    buttons->addSpacing(16);
    buttons->addWidget(cancelButton_);
    buttons->addSpacing(16);
    buttons->addWidget(closeButton_);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addStretch();
    layout->addWidget(gauge_);
    auto* checks = new QHBoxLayout;
    checks->addStretch();
    checks->addWidget(verifyCheck_);
    checks->addSpacing(16);
    checks->addWidget(keepRadioCheck_);
    checks->addStretch();
    layout->addLayout(checks);
    layout->addSpacing(16);
    layout->addLayout(buttons);
    layout->addStretch();
    layout->addWidget(status_);
    setFixedSize(kWidth, kHeight);
}

void TransferDialog::prepare(TransferDirection direction, const QString& caption,
                             const QString& buttonCaption) {
    direction_ = direction;
    setWindowTitle(caption);
    transferButton_->setText(buttonCaption);
    transferButton_->setEnabled(true);
    closeButton_->setEnabled(true);
    // The two check boxes matter only for a write.
    verifyCheck_->setVisible(direction == TransferDirection::Write);
    keepRadioCheck_->setVisible(direction == TransferDirection::Write);
    setGaugeRange();
    gauge_->setValue(0);
    // Nothing from an earlier transfer: each opening starts with an empty status line.
    status_->clear();
}

void TransferDialog::setVerify(bool verify) {
    verifyCheck_->setChecked(verify);
}

bool TransferDialog::verify() const {
    return verifyCheck_->isChecked();
}

// verify() reports the box as it stands; a read never verifies, whatever the box shows.
bool TransferDialog::verifying() const {
    return direction_ == TransferDirection::Write && verifyCheck_->isChecked();
}

void TransferDialog::setFast(bool fast) {
    fast_ = fast;
    // Until the user picks, the keep-radio box follows the fast setting.
    if (!keepRadioChoice_)
        keepRadioCheck_->setChecked(fast);
}

void TransferDialog::setKeepRadioChoice(std::optional<bool> choice) {
    keepRadioChoice_ = choice;
    // With no choice, the box falls back to the fast setting, as setFast would set it.
    keepRadioCheck_->setChecked(choice.value_or(fast_));
}

bool TransferDialog::keepRadio() const {
    return keepRadioCheck_->isChecked();
}

bool TransferDialog::keeping() const {
    // Keeping also needs a keeper to have been given; without one the box has no effect.
    return direction_ == TransferDirection::Write && keepRadioCheck_->isChecked() && keeper_;
}

void TransferDialog::setGaugeRange() {
    // While a transfer runs the range stays as it started, so each count the transfer reports
    // keeps the same share of the gauge.
    if (!running_)
        gauge_->setRange(0, LinkTransfer::progressMaximum(direction_, verifying(), keeping()));
}

QString TransferDialog::finishedStatus(const LinkTransfer& transfer, bool ok,
                                       qint64 elapsedMs) const {
    const UiTexts& texts = codeplug_.texts;
    if (ok) {
        const int channels = programmedChannels(codeplug_.channels);
        const bool one = channels == 1;
        // Read complete is the default; a verified transfer overrides it, and an unverified write
        // takes the write text. Example: one programmed channel written without verify in 2340 ms
        // gives transferWriteCompleteOne with 1 and "2.3".
        TextId id = one ? TextId::transferReadCompleteOne : TextId::transferReadComplete;
        if (transfer.verified())
            id = one ? TextId::transferWrittenVerifiedOne : TextId::transferWrittenVerified;
        else if (direction_ == TransferDirection::Write)
            id = one ? TextId::transferWriteCompleteOne : TextId::transferWriteComplete;
        const QString seconds = QString::number(static_cast<double>(elapsedMs) / 1000.0, 'f', 1);
        return toQString(
            formatText(texts.text(id), {std::to_string(channels), seconds.toStdString()}));
    }
    // A verify mismatch reports its count; a count of 1 takes the singular text.
    if (const int count = transfer.failure().count;
        transfer.failure().reason == LinkFailure::Reason::VerifyMismatch)
        return toQString(
            formatText(texts.text(count == 1 ? TextId::verifyFailedOne : TextId::verifyFailed),
                       {std::to_string(count)}));
    // Any other failure has its notice; a stage text left here would look like progress.
    return {};
}

void TransferDialog::showEvent(QShowEvent* event) {
    centreOnScreen(*this);
    QDialog::showEvent(event);
    // Byte 0 of the settings block; with no channel in the band the radio starts in VFO. A
    // read into scratch writes nothing and changes nothing.
    if (!scratch_)
        startChannel_ = link::prepareStartChannel(codeplug_);
    // Focus goes to the transfer button, so Enter starts the transfer.
    transferButton_->setFocus();
    emit shown();
}

void TransferDialog::runTransfer() {
    if (running_)
        return;
    running_ = true;
    // Every control that could start, end or change the transfer is locked until it returns; only
    // Cancel is enabled.
    transferButton_->setEnabled(false);
    closeButton_->setEnabled(false);
    cancelButton_->setEnabled(true);
    verifyCheck_->setEnabled(false);
    keepRadioCheck_->setEnabled(false);
    gauge_->setValue(0);
    status_->clear();
    emit transferStarting();

    // Only a read goes into the scratch codeplug; a write always sends the window's codeplug.
    const bool intoScratch = scratch_ && direction_ == TransferDirection::Read;
    LinkTransfer transfer(*port_, intoScratch ? *scratch_ : codeplug_, mode_);
    transfer.setStartChannel(startChannel_);
    transfer.setFast(fast_);
    transfer.setVerify(verifying());
    if (keeping())
        transfer.setKeepRadio(keeper_);
    // The connections are declared after transfer, so they are removed before it is destroyed at
    // the end of this method.
    const ScopedConnection progress(transfer.progress, [this](int count) { showProgress(count); });
    // A scratch read leaves the window's codeplug alone, so nothing is told that channels were
    // read.
    const ScopedConnection channels(transfer.channelsRead, [this, intoScratch] {
        if (!intoScratch)
            emit channelsRead();
    });
    const ScopedConnection stages(transfer.stageChanged, [this](TransferStage stage) {
        status_->setText(QString::fromStdString(stageText(stage, direction_, codeplug_.texts)));
        announceEvent(status_, QAccessible::NameChanged);
    });
    // cancelTransfer reaches the transfer through this pointer, which is cleared before the local
    // object goes away.
    transfer_ = &transfer;
    QElapsedTimer clock;
    clock.start();
    // The clock measures the whole run, from the first exchange to the outcome.
    const bool ok = transfer.run(direction_);
    transfer_ = nullptr;
    // The failure is copied because the transfer ends with this method; lastFailure() serves it
    // afterwards.
    lastFailure_ = transfer.failure();

    status_->setText(finishedStatus(transfer, ok, clock.elapsed()));
    // Any other failure is said by its notice.
    if (!status_->text().isEmpty())
        announceEvent(status_, QAccessible::Alert);
    // running_ drops before the controls come back, so done() and closeEvent allow a close again.
    running_ = false;
    verifyCheck_->setEnabled(true);
    keepRadioCheck_->setEnabled(true);
    cancelButton_->setEnabled(false);
    transferButton_->setEnabled(true);
    closeButton_->setEnabled(true);
    closeButton_->setFocus(); // done: Enter closes, as Escape does
    emit transferFinished(ok);
}

void TransferDialog::showProgress(int count) {
    const auto percent = [this](int value) {
        // A maximum of 0 gives 0 rather than a division by zero.
        return gauge_->maximum() > 0 ? value * 100 / gauge_->maximum() : 0;
    };
    // Example: with a maximum of 400, counts 1 to 3 stay at 0 percent and count 4 is the first at
    // 1 percent, so only 4 is announced.
    const bool newPercent = percent(count) != percent(gauge_->value());
    gauge_->setValue(count);
    // A screen reader hears each whole percent, not each of the hundreds of blocks.
    if (newPercent)
        announceValue(gauge_, count);
}

void TransferDialog::cancelTransfer() {
    // There is nothing to cancel when no transfer is running.
    if (!transfer_)
        return;
    transfer_->requestCancel();
    cancelButton_->setEnabled(false); // once is enough: it ends after this exchange
}

void TransferDialog::keyPressEvent(QKeyEvent* event) {
    // A transfer cannot be abandoned halfway: Escape during one asks it to stop, as Cancel does.
    if (running_ && event->key() == Qt::Key_Escape) {
        cancelTransfer();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TransferDialog::done(int result) {
    if (running_)
        return; // a transfer cannot be abandoned halfway
    // Accept, reject and any other end pass here, so the port opened before exec() is closed.
    port_->setOpen(false);
    QDialog::done(result);
}

void TransferDialog::closeEvent(QCloseEvent* event) {
    if (running_) {
        // The window's close button does nothing during a transfer.
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

} // namespace ktr::app
