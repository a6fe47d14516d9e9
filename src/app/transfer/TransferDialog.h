#pragma once

#include "core/link/CommMode.h"
#include "core/link/LinkTransfer.h"

#include <QDialog>
#include <optional>

class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;

namespace ktr {
class LinkPort;
struct Codeplug;
} // namespace ktr

namespace ktr::app {

// The transfer dialog: runs one read or write of the radio at a time and shows its progress,
// with the stage and channel in the status line while it runs and the result once it has
// ended. The status line starts empty each time the dialog opens. A write can be verified: the
// status line then says whether the radio holds what was sent. Cancel stops a running transfer
// after the exchange in progress. The port is open while the dialog is; closing is refused
// while a transfer runs.
class TransferDialog : public QDialog {
    Q_OBJECT
public:
    TransferDialog(Codeplug& codeplug, LinkPort& port, QWidget* parent = nullptr);

    void setPort(LinkPort& port) { port_ = &port; }
    LinkPort& port() const { return *port_; }
    void setCommMode(CommMode mode) { mode_ = mode; }
    CommMode commMode() const { return mode_; }
    // The fast link (Options > "Fast transfer").
    void setFast(bool fast);
    bool fast() const { return fast_; }
    // "Verify after writing": the check box a write shows (remembered in myini.ini).
    void setVerify(bool verify);
    bool verify() const;
    // "Keep the radio's programming first": the other check box a write shows. Until the user
    // ticks or clears it (choice nullopt) it follows the fast link: on with it, off without.
    // The choice is remembered in myini.ini.
    void setKeepRadioChoice(std::optional<bool> choice);
    std::optional<bool> keepRadioChoice() const { return keepRadioChoice_; }
    bool keepRadio() const;
    // Saves what the radio held before a write with the box ticked (LinkTransfer::setKeepRadio).
    void setRadioKeeper(LinkTransfer::RadioKeeper keeper) { keeper_ = std::move(keeper); }
    // A read goes into scratch instead of the window's codeplug, and the dialog then leaves the
    // window's codeplug alone (Compare with radio); nullptr: the window's codeplug.
    void setScratch(Codeplug* scratch) { scratch_ = scratch; }
    Codeplug* scratch() const { return scratch_; }

    // Entry action: caption, transfer button caption, direction (the dialog's tag) and gauge.
    void prepare(TransferDirection direction, const QString& caption, const QString& buttonCaption);

    TransferDirection direction() const { return direction_; }
    int tag() const { return static_cast<int>(direction_); }
    bool isRunning() const { return running_; }
    std::optional<int> startChannel() const { return startChannel_; }

    QProgressBar* gauge() const { return gauge_; }
    QPushButton* transferButton() const { return transferButton_; }
    QPushButton* closeButton() const { return closeButton_; }
    QPushButton* cancelButton() const { return cancelButton_; }
    QLabel* statusLine() const { return status_; }
    QCheckBox* verifyCheck() const { return verifyCheck_; }
    QCheckBox* keepRadioCheck() const { return keepRadioCheck_; }

    // Runs the transfer (the transfer button's action).
    void runTransfer();
    // Asks the running transfer to stop (the Cancel button's action).
    void cancelTransfer();
    // Why the last transfer failed (Reason::None after a successful one).
    const LinkFailure& lastFailure() const { return lastFailure_; }

    void done(int result) override;

signals:
    // The dialog has been shown (the main window closes editors that must not stay open).
    void shown();
    // A transfer is about to start (a write's backup is made now).
    void transferStarting();
    // The channel loop of a read has ended: the single-channel page shows the channels again.
    void channelsRead();
    // A transfer has ended, successfully or not.
    void transferFinished(bool ok);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // A write with the check box set reads its blocks back.
    bool verifying() const;
    // A write with the keep box set reads the radio first.
    bool keeping() const;
    void setGaugeRange();
    // The gauge at count, announced to a screen reader at each whole percent.
    void showProgress(int count);
    // The status line after a transfer: what a successful one did and how long it took, or
    // the differences a verify found; empty after any other failure (its notice says why).
    QString finishedStatus(const LinkTransfer& transfer, bool ok, qint64 elapsedMs) const;

    Codeplug& codeplug_;
    LinkPort* port_;
    CommMode mode_ = CommMode::DualHead;
    bool fast_ = false;
    TransferDirection direction_ = TransferDirection::Read;
    std::optional<int> startChannel_;
    bool running_ = false;
    LinkTransfer* transfer_ = nullptr; // while one runs
    LinkFailure lastFailure_;
    std::optional<bool> keepRadioChoice_;
    LinkTransfer::RadioKeeper keeper_;
    Codeplug* scratch_ = nullptr;

    QProgressBar* gauge_;
    QLabel* status_;
    QPushButton* transferButton_;
    QPushButton* closeButton_;
    QPushButton* cancelButton_;
    QCheckBox* verifyCheck_;
    QCheckBox* keepRadioCheck_;
};

} // namespace ktr::app
