/*
 * Builds a fixed-size modal dialog holding an icon, a word-wrapped message, and OK and Cancel
 * buttons that close it as accepted and rejected. setLook switches the icon and whether Cancel
 * shows. setMessage sets the caption and the text, then grows the height to fit. showEvent centres
 * the dialog and announces it to screen readers. The constructor ends by setting the warning look,
 * so a new dialog agrees with look_'s default.
 */
#include "app/shell/MessageDialog.h"

#include "app/common/Announce.h"
#include "app/common/WindowPlacement.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

namespace ktr::app {
namespace {

constexpr int kWidth = 334;
constexpr int kHeight = 161;

} // namespace

MessageDialog::MessageDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      icon_(new QLabel(this)), messageLabel_(new QLabel(this)),
      ok_(new QPushButton(tr("确定"), this)), cancel_(new QPushButton(tr("取消"), this)) {
    setObjectName(QStringLiteral("MessageDialog"));
    setWindowTitle(tr("警告"));
    // Fixed at 334 by 161 until setMessage asks for more height.
    setModal(true);
    setFixedSize(kWidth, kHeight);

    icon_->setObjectName(QStringLiteral("icon"));
    icon_->setFixedSize(48, 48);

    messageLabel_->setObjectName(QStringLiteral("messageText"));
    messageLabel_->setMinimumSize(241, 49);
    messageLabel_->setAlignment(Qt::AlignCenter);
    messageLabel_->setWordWrap(true);

    ok_->setObjectName(QStringLiteral("okButton"));
    cancel_->setObjectName(QStringLiteral("cancelButton"));
    // OK is the default button, so Enter accepts.
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);

    auto* top = new QHBoxLayout;
    top->addWidget(icon_, 0, Qt::AlignTop);
    top->addWidget(messageLabel_, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addLayout(buttons);
    setLook(Look::Warning);
}

void MessageDialog::setLook(Look look) {
    look_ = look;
    const bool information = look == Look::Information;
    icon_->setPixmap(style()
                         ->standardIcon(information ? QStyle::SP_MessageBoxInformation
                                                    : QStyle::SP_MessageBoxWarning)
                         .pixmap(48, 48));
    // The information look shows OK alone; Escape still rejects through QDialog even with Cancel
    // hidden.
    cancel_->setVisible(!information);
}

void MessageDialog::setMessage(const QString& caption, const QString& text) {
    setWindowTitle(caption);
    messageLabel_->setText(text);
    // A notice of many lines (the differences a verify found) makes the dialog taller, never
    // wider; any shorter one leaves it at its own size.
    const int needed = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(kWidth)
                                                     : layout()->totalSizeHint().height();
    // The width stays 334: a message whose layout needs 240 pixels gets 334 by 240, while one
    // needing 120 stays at 334 by 161.
    setFixedSize(kWidth, std::max(kHeight, needed));
}

QString MessageDialog::message() const {
    return messageLabel_->text();
}

void MessageDialog::showEvent(QShowEvent* event) {
    // Centred each time it is shown, after setMessage may have changed its height.
    centreOnScreen(*this);
    QDialog::showEvent(event);
    // A screen reader speaks the caption and the message as an alert, as for a message box.
    setAccessibleDescription(messageLabel_->text());
    // The description is set before the alert is raised, so the alert carries the current message.
    announceEvent(this, QAccessible::Alert);
}

} // namespace ktr::app
