/*
 * Builds the modal dialog that previews a CSV import before anything is changed. A change to the
 * encoding, the in-order box, the start channel or the append box runs the planner again with the
 * options the controls now show. Each new plan refreshes the report, the file's first names,
 * whether Import is allowed and which placement controls are enabled. `plan_` always holds the
 * plan for the options on screen, so a caller that reads `plan()` after `accept` gets the plan the
 * user confirmed.
 */
#include "app/exchange/ImportCsvDialog.h"

#include "app/common/PageControls.h"
#include "app/common/QtText.h"
#include "app/common/TabChain.h"
#include "core/exchange/ImportReport.h"
#include "core/i18n/UiTexts.h"
#include "core/model/ChannelTable.h"
#include "core/util/TextFormat.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace ktr::app {

using exchange::Placement;

ImportCsvDialog::ImportCsvDialog(Planner planner, const QString& fileName, const UiTexts& texts,
                                 QWidget* parent)
    : QDialog(parent), planner_(std::move(planner)), fileName_(fileName.toStdString()),
      texts_(texts), report_(makeNamed<QPlainTextEdit>(this, "importReport")),
      names_(makeNamed<QLabel>(this, "importNames")),
      encoding_(makeNamed<QComboBox>(this, "importEncoding")),
      inOrder_(
          makeCheckBox(this, "importInOrder", toQString(texts.text(TextId::importInOrderOption)))),
      from_(makeNamed<QSpinBox>(this, "importFrom")),
      append_(
          makeCheckBox(this, "importAppend", toQString(texts.text(TextId::importAppendOption)))),
      import_(makeNamed<QPushButton>(this, "importButton")) {
    setObjectName(QStringLiteral("ImportCsvDialog"));
    setWindowTitle(toQString(texts.text(TextId::importCsvTitle)));
    setModal(true);
    resize(600, 440);

    report_->setReadOnly(true);
    report_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    names_->setTextFormat(Qt::PlainText);
    names_->setWordWrap(true);
    // This runs before the connections below are made. Filling the empty combo box moves its
    // current index to the first item (automatic), and that change starts no replan while the
    // other controls are still unset.
    addEncodings();
    // Starts disabled because the start channel only matters in file order. The in-order box
    // enables it, and `replan` may disable it again.
    from_->setRange(1, ChannelTable::kChannels);
    from_->setEnabled(false);
    import_->setText(toQString(texts.text(TextId::importButton)));
    auto* cancel = makeNamed<QPushButton>(this, "importCancel");
    cancel->setText(toQString(texts.text(TextId::cancelButton)));
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(import_, QDialogButtonBox::AcceptRole);
    buttons->addButton(cancel, QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Every control change ends in `replan`. `replan` also recomputes the enabled states, so no
    // handler needs to keep them itself.
    connect(encoding_, &QComboBox::currentIndexChanged, this, [this] { replan(); });
    connect(inOrder_, &QCheckBox::toggled, this, [this](bool on) {
        // This enables the spin box before replanning. If the plan is refused for its header,
        // `replan` turns it off again right after.
        from_->setEnabled(on);
        replan();
    });
    connect(from_, &QSpinBox::valueChanged, this, [this] { replan(); });
    connect(append_, &QCheckBox::toggled, this, [this] { replan(); });

    auto* encodingRow = new QHBoxLayout;
    encodingRow->addWidget(
        makeLabel(this, "importEncodingLabel", toQString(texts.text(TextId::importEncodingLabel))));
    encodingRow->addWidget(encoding_, 1);
    auto* orderRow = new QHBoxLayout;
    orderRow->addWidget(inOrder_);
    orderRow->addWidget(from_);
    orderRow->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(encodingRow);
    layout->addWidget(names_);
    layout->addWidget(report_, 1);
    layout->addLayout(orderRow);
    layout->addWidget(append_);
    layout->addWidget(buttons);
    setTabChain({encoding_, report_, inOrder_, from_, append_, import_, cancel});
    // The first plan for the default options. Without it, the dialog would open with an empty
    // report and the Import button in its constructed state.
    replan();
}

// Each item's data is the encoding's integer value, and `options()` casts it back. The list order
// sets the order in the combo box.
void ImportCsvDialog::addEncodings() {
    for (const csv::Encoding encoding : {csv::Encoding::automatic, csv::Encoding::utf8,
                                         csv::Encoding::cp936, csv::Encoding::cp1252})
        encoding_->addItem(toQString(exchange::encodingName(encoding, texts_)),
                           static_cast<int>(encoding));
}

QString ImportCsvDialog::report() const {
    return report_->toPlainText();
}

exchange::ImportOptions ImportCsvDialog::options() const {
    const bool inOrder = inOrder_->isChecked();
    // Append takes precedence over file order. With both boxes checked, the placement is
    // `emptyChannels`. With only in-order checked, it is `inFileOrder`. With neither, it is
    // `byLocation`.
    const Placement placement = append_->isChecked() ? Placement::emptyChannels
                                : inOrder            ? Placement::inFileOrder
                                                     : Placement::byLocation;
    // The start channel comes from the spin box only in file order. With in-order checked and 5 in
    // the box, the result is {encoding, placement, 5}. With it unchecked, the start is 1.
    return {static_cast<csv::Encoding>(encoding_->currentData().toInt()), placement,
            inOrder ? from_->value() : 1};
}

void ImportCsvDialog::replan() {
    // The planner runs synchronously on every change, and its result replaces the previous plan
    // entirely.
    plan_ = planner_(options());
    report_->setPlainText(toQString(exchange::reportText(plan_, fileName_, texts_)));
    std::string names;
    // Joins the names with ", ", so ["A", "B"] gives "A, B".
    for (const std::string& name : plan_.firstNames)
        names += (names.empty() ? "" : ", ") + name;
    names_->setText(toQString(formatText(texts_.text(TextId::importFirstNames), {names})));
    // The names line is hidden when the plan found no first names.
    names_->setVisible(!plan_.firstNames.empty());
    // Any refusal disables Import and takes away its default role, so the dialog cannot be
    // accepted with a refused plan.
    import_->setEnabled(!plan_.refusal);
    import_->setDefault(!plan_.refusal);
    // A file refused for its header is refused however its rows would be placed.
    const bool placeable = plan_.refusal != exchange::Refusal::noFrequencyColumn &&
                           plan_.refusal != exchange::Refusal::notText &&
                           plan_.refusal != exchange::Refusal::notInEncoding;
    // A refusal for another reason keeps the placement controls usable, so the user can choose a
    // placement that the planner accepts.
    inOrder_->setEnabled(placeable);
    from_->setEnabled(placeable && inOrder_->isChecked());
    append_->setEnabled(placeable);
}

} // namespace ktr::app
