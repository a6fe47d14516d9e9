#include "exchange/ImportCsvDialog.h"

#include "common/PageControls.h"
#include "common/QtText.h"
#include "exchange/ImportReport.h"
#include "model/UiTexts.h"

#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace ktr::app {

ImportCsvDialog::ImportCsvDialog(Planner planner, const QString& fileName, const UiTexts& texts,
                                 QWidget* parent)
    : QDialog(parent), planner_(std::move(planner)), fileName_(fileName.toStdString()),
      texts_(texts), report_(makeNamed<QPlainTextEdit>(this, "importReport")),
      append_(
          makeCheckBox(this, "importAppend", toQString(texts.text(TextId::importAppendOption)))),
      import_(makeNamed<QPushButton>(this, "importButton")) {
    setObjectName(QStringLiteral("importCsvDialog"));
    setWindowTitle(toQString(texts.text(TextId::importCsvTitle)));
    setModal(true);
    resize(560, 380);

    report_->setReadOnly(true);
    report_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    import_->setText(toQString(texts.text(TextId::importButton)));
    auto* cancel = makeNamed<QPushButton>(this, "importCancel");
    cancel->setText(toQString(texts.text(TextId::cancelButton)));
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(import_, QDialogButtonBox::AcceptRole);
    buttons->addButton(cancel, QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(append_, &QCheckBox::toggled, this, [this] { replan(); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(report_, 1);
    layout->addWidget(append_);
    layout->addWidget(buttons);
    replan();
}

QString ImportCsvDialog::report() const {
    return report_->toPlainText();
}

void ImportCsvDialog::replan() {
    plan_ = planner_({.append = append_->isChecked()});
    report_->setPlainText(toQString(exchange::reportText(plan_, fileName_, texts_)));
    import_->setEnabled(!plan_.refusal);
    import_->setDefault(!plan_.refusal);
    // A file refused for its header is refused however its rows would be placed.
    append_->setEnabled(plan_.refusal != exchange::Refusal::notText &&
                        plan_.refusal != exchange::Refusal::noFrequencyColumn);
}

} // namespace ktr::app
