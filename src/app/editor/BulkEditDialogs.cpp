#include "app/editor/BulkEditDialogs.h"

#include "app/editor/ChannelEditors.h"
#include "core/model/ChannelInput.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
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

    template <typename Input> Input* add(const QString& label, const char* objectName) {
        auto* input = new Input(this);
        input->setObjectName(QString::fromLatin1(objectName));
        form_->addRow(label, input);
        return input;
    }

    bool run() {
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
        buttons->setObjectName(QStringLiteral("bulkEditButtons"));
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
        form_->addRow(buttons);
        return exec() == QDialog::Accepted;
    }

private:
    QFormLayout* form_ = nullptr;
};

} // namespace

std::optional<QString> askEntry(QWidget& parent, const QString& title, const QString& label,
                                const QStringList& entries, const QString& current) {
    ValueDialog dialog(parent, title);
    auto* list = dialog.add<QComboBox>(label, "bulkValueList");
    list->addItems(entries);
    list->setMaxVisibleItems(15);
    list->setCurrentIndex(std::max(0, static_cast<int>(entries.indexOf(current))));
    if (!dialog.run())
        return std::nullopt;
    return list->currentText();
}

std::optional<QString> askText(QWidget& parent, const QString& title, const QString& label) {
    ValueDialog dialog(parent, title);
    auto* edit = dialog.add<QLineEdit>(label, "bulkTextEdit");
    if (!dialog.run())
        return std::nullopt;
    return edit->text().trimmed();
}

std::optional<AliasNumbering> askAliasNumbering(QWidget& parent, const QString& title,
                                                const QString& prefixLabel,
                                                const QString& firstLabel) {
    ValueDialog dialog(parent, title);
    // Typed as an alias is, so what the radio cannot store never gets in.
    auto* prefix = dialog.add<AliasEdit>(prefixLabel, "bulkAliasPrefixEdit");
    prefix->setMaxLength(channel_input::kAliasLength - 1); // a number follows
    auto* first = dialog.add<QSpinBox>(firstLabel, "bulkAliasFirstSpin");
    first->setRange(0, 99999);
    first->setValue(1);
    if (!dialog.run())
        return std::nullopt;
    return AliasNumbering{prefix->text(), first->value()};
}

} // namespace ktr::app
