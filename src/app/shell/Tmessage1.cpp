/*
 * Builds the warning or notice dialog: an icon and a word-wrapped message above OK and Cancel,
 * with OK accepting and Cancel rejecting. setLook picks the icon and hides Cancel for a plain
 * notice. setMessage fills in the title and the text and grows the height to fit. Each showing
 * centres the dialog on the screen.
 */
#include "shell/Tmessage1.h"

#include "common/WindowPlacement.h"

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

// Only a title bar is asked for: CustomizeWindowHint with WindowTitleHint leaves out the other
// title-bar buttons.
Tmessage1::Tmessage1(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      icon_(new QLabel(this)), cap1_(new QLabel(this)), ok_(new QPushButton(tr("确定"), this)),
      cancel_(new QPushButton(tr("取消"), this)) {
    setObjectName(QStringLiteral("Tmessage1"));
    setWindowTitle(tr("警告"));
    setModal(true);
    setFixedSize(kWidth, kHeight);

    icon_->setObjectName(QStringLiteral("Image1"));
    icon_->setFixedSize(48, 48);

    cap1_->setObjectName(QStringLiteral("cap1"));
    cap1_->setMinimumSize(241, 49);
    cap1_->setAlignment(Qt::AlignCenter);
    // Word wrap lets the layout report a height for the fixed width, which setMessage uses.
    cap1_->setWordWrap(true);

    ok_->setObjectName(QStringLiteral("bsSkinButton1"));
    cancel_->setObjectName(QStringLiteral("bsSkinButton2"));
    // OK is the default button, so Enter accepts.
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);

    auto* top = new QHBoxLayout;
    top->addWidget(icon_, 0, Qt::AlignTop);
    top->addWidget(cap1_, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addLayout(buttons);
    // Runs once the widgets exist; a caller that wants a notice sets Information afterwards.
    setLook(Look::Warning);
}

void Tmessage1::setLook(Look look) {
    look_ = look;
    const bool information = look == Look::Information;
    icon_->setPixmap(style()
                         ->standardIcon(information ? QStyle::SP_MessageBoxInformation
                                                    : QStyle::SP_MessageBoxWarning)
                         .pixmap(48, 48));
    // A notice has only OK; a warning keeps Cancel for its question.
    cancel_->setVisible(!information);
}

void Tmessage1::setMessage(const QString& caption, const QString& text) {
    setWindowTitle(caption);
    cap1_->setText(text);
    // A notice of many lines (the differences a verify found) makes the dialog taller, never
    // wider; any shorter one leaves it at its own size.
    const int needed = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(kWidth)
                                                     : layout()->totalSizeHint().height();
    // Example: a message that needs 120 pixels leaves the dialog at 334 by 161; one that needs 260
    // makes it 334 by 260.
    setFixedSize(kWidth, std::max(kHeight, needed));
}

QString Tmessage1::message() const {
    return cap1_->text();
}

void Tmessage1::showEvent(QShowEvent* event) {
    centreOnScreen(*this);
    QDialog::showEvent(event);
}

} // namespace ktr::app
