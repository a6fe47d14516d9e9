/*
 * Builds a modal about box: the program icon beside a column of four word-wrapped lines, with an
 * Ok button below that accepts it. The texts come from product constants, the version from the
 * KTR640_VERSION define. The dialog has a fixed size and is centred on the screen each time it is
 * shown.
 */
#include "app/shell/AboutDialog.h"

#include "app/common/ProductInfo.h"
#include "app/common/WindowPlacement.h"
#include "app/shell/ProgramIcon.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#ifndef KTR640_VERSION
// Used only when the build does not define KTR640_VERSION.
#define KTR640_VERSION "1.0.0"
#endif

namespace ktr::app {
namespace {

// Adds one named, word-wrapping label to the text column and returns it.
QLabel* addLine(QWidget* parent, QVBoxLayout* layout, const char* objectName, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(objectName));
    label->setWordWrap(true);
    layout->addWidget(label);
    return label;
}

} // namespace

AboutDialog::AboutDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowStaysOnTopHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("AboutDialog"));
    setWindowTitle(tr("关于..."));
    setModal(true);

    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("icon"));
    icon->setPixmap(programIcon().pixmap(48, 48));
    icon->setFixedSize(48, 48);

    auto* lines = new QVBoxLayout;
    addLine(this, lines, "titleLabel", QString::fromUtf8(product::kAboutTitle));
    addLine(this, lines, "versionLabel", tr("版本 %1").arg(QLatin1String(KTR640_VERSION)));
    addLine(this, lines, "noticeLabel", QString::fromUtf8(product::kMakerNotice));
    addLine(this, lines, "makerLabel", QString::fromUtf8(product::kMakerName));

    auto* ok = new QPushButton(QStringLiteral("Ok"), this);
    ok->setObjectName(QStringLiteral("okButton"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    // Icon top left, text column to its right, and the Ok button centred across both columns
    // below.
    auto* layout = new QGridLayout(this);
    layout->addWidget(icon, 0, 0, Qt::AlignTop);
    layout->addLayout(lines, 0, 1);
    layout->addWidget(ok, 1, 0, 1, 2, Qt::AlignCenter);
    setFixedSize(360, 200);
}

void AboutDialog::showEvent(QShowEvent* event) {
    // Centred before the base class shows the dialog, so each showing starts in the middle of the
    // screen.
    centreOnScreen(*this);
    QDialog::showEvent(event);
}

} // namespace ktr::app
