/*
 * Builds three modal value dialogs on one private QDialog subclass. Each dialog adds its input row
 * to a form, then run() appends a hidden refusal label and OK/Cancel and blocks in exec(). Every
 * OK press calls the caller's apply callback with the input's current value. Success closes the
 * dialog; a refusal text keeps it open showing that text. The callbacks read their inputs by
 * reference while the dialog still exists, so each retry sees what is typed now.
 */
#include "app/editor/BulkEditDialogs.h"

#include "app/editor/ChannelEditors.h"
#include "core/model/ChannelInput.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace ktr::app {
namespace {

// A form of labelled inputs over OK and Cancel.
class ValueDialog : public QDialog {
public:
    ValueDialog(QWidget& parent, const QString& title) : QDialog(&parent) {
        setObjectName(QStringLiteral("BulkEditDialog"));
        setWindowTitle(title);
        form_ = new QFormLayout(this);
    }

    // The input is a child of the dialog, named for lookup and placed in a labelled form row. It
    // is returned so the caller can configure it and read it when OK is pressed.
    template <typename Input> Input* add(const QString& label, const char* objectName) {
        auto* input = new Input(this);
        input->setObjectName(QString::fromLatin1(objectName));
        form_->addRow(label, input);
        return input;
    }

    // OK closes the dialog only when `tryApply` made the edit; its refusal is shown instead.
    bool run(const std::function<std::optional<QString>()>& tryApply) {
        // The refusal label stays hidden until the first refusal. Plain text shows a message
        // containing markup characters as typed.
        auto* refusal = new QLabel(this);
        refusal->setObjectName(QStringLiteral("bulkRefusalLabel"));
        refusal->setWordWrap(true);
        refusal->setTextFormat(Qt::PlainText);
        refusal->setTextInteractionFlags(Qt::TextSelectableByMouse);
        refusal->hide();
        form_->addRow(refusal);
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
        buttons->setObjectName(QStringLiteral("bulkEditButtons"));
        connect(buttons, &QDialogButtonBox::accepted, this, [this, refusal, tryApply] {
            // A nullopt from tryApply means the edit was made. Any text is a refusal, and a later
            // refusal replaces the earlier text.
            if (const auto why = tryApply()) {
                refusal->setText(*why);
                refusal->show();
                return;
            }
            accept();
        });
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
        form_->addRow(buttons);
        // The alias editor keeps Enter for itself; here it means OK, as in the other inputs.
        QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
        ok->setDefault(true);
        // Only ChannelFieldEdit inputs are connected. Their Enter clicks OK, which runs the same
        // apply path as a mouse click.
        for (auto* edit : findChildren<ChannelFieldEdit*>())
            connect(edit, &ChannelFieldEdit::enterPressed, ok, &QPushButton::click);
        // Only the accepted slot calls accept(), so true means the edit was applied; Cancel and
        // closing the window give false.
        return exec() == QDialog::Accepted;
    }

private:
    QFormLayout* form_ = nullptr;
};

} // namespace

bool askEntry(QWidget& parent, const QString& title, const QString& label,
              const QStringList& entries, const QString& current,
              const ApplyValue<QString>& apply) {
    ValueDialog dialog(parent, title);
    auto* list = dialog.add<QComboBox>(label, "bulkValueList");
    list->addItems(entries);
    list->setMaxVisibleItems(15);
    // When current is not among the entries, indexOf gives -1 and the clamp turns it into 0,
    // selecting the first entry.
    list->setCurrentIndex(std::max(0, static_cast<int>(entries.indexOf(current))));
    // The combo box is read when OK is pressed, not when run starts.
    return dialog.run([&] { return apply(list->currentText()); });
}

bool askText(QWidget& parent, const QString& title, const QString& label,
             const ApplyValue<QString>& apply) {
    ValueDialog dialog(parent, title);
    auto* edit = dialog.add<QLineEdit>(label, "bulkTextEdit");
    // Surrounding spaces are dropped, so "  12.5 " reaches apply as "12.5".
    return dialog.run([&] { return apply(edit->text().trimmed()); });
}

bool askAliasNumbering(QWidget& parent, const QString& title, const QString& prefixLabel,
                       const QString& firstLabel, const ApplyValue<AliasNumbering>& apply) {
    ValueDialog dialog(parent, title);
    // Typed as an alias is, so what the radio cannot store never gets in.
    auto* prefix = dialog.add<AliasEdit>(prefixLabel, "bulkAliasPrefixEdit");
    prefix->setMaxLength(channel_input::kAliasLength - 1); // a number follows
    auto* first = dialog.add<QSpinBox>(firstLabel, "bulkAliasFirstSpin");
    // The start number ranges from 0 to 99999 and opens on 1, as in AliasNumbering's default.
    first->setRange(0, 99999);
    first->setValue(1);
    return dialog.run([&] { return apply(AliasNumbering{prefix->text(), first->value()}); });
}

} // namespace ktr::app
