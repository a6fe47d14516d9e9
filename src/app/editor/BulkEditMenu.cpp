/*
 * Builds the channel grid's context menu for several selected rows afresh each time it opens. Each
 * entry's closure is stored in entries_, and the action's data holds that closure's index. When
 * QMenu::exec returns, the chosen closure runs. It either makes the edit at once and shows a
 * refusal as an error, or opens a value dialog whose apply callback turns the core's outcome into
 * refusal text. Texts are read from the codeplug's text table while the menu is built; mnemonics
 * are added once all entries exist.
 */
#include "app/editor/BulkEditMenu.h"

#include "app/common/ErrorDisplay.h"
#include "app/common/MenuMnemonics.h"
#include "app/common/QtText.h"
#include "app/editor/BulkEditDialogs.h"
#include "core/model/BulkEdits.h"
#include "core/model/Codeplug.h"
#include "core/model/ToneTable.h"

#include <QAction>
#include <QMenu>

namespace ktr::app {
namespace {

namespace bulk = ktr::bulk_edits;
using ktr::TextId;

QString entryName(const ktr::ChannelFieldInfo& info) {
    // A field named x gives the submenu or entry "bulkSet_x", and its choices "bulkSet_x_0",
    // "bulkSet_x_1" and so on.
    return QStringLiteral("bulkSet_") + QLatin1String(info.name);
}

// A menu entry's text as a dialog's title: no mnemonic, no trailing ellipsis.
QString dialogTitle(const QString& entry) {
    // "Tr&ansmit offset..." becomes "Transmit offset..." here, and the loop below chops the dots
    // to give "Transmit offset".
    QString title = withoutMnemonics(entry).trimmed();
    while (title.endsWith(u'.') || title.endsWith(QChar(0x2026)))
        title.chop(1);
    // Trimming again removes a space the chopped ellipsis exposed, as in "Renumber ...".
    return title.trimmed();
}

} // namespace

BulkEditMenu::BulkEditMenu(ktr::Codeplug& codeplug, QWidget& parent)
    : codeplug_(codeplug), parent_(parent) {}

QString BulkEditMenu::text(TextId id) const {
    return toQString(codeplug_.texts.text(id));
}

void BulkEditMenu::exec(const QPoint& globalPos, const std::vector<int>& rows, int column) {
    // Clearing restarts the indices at 0, so they match this menu's action data; closures from the
    // previous menu are dropped.
    entries_.clear();
    QMenu menu(&parent_);
    menu.setObjectName(QStringLiteral("bulkEditMenu"));
    addSetEntries(menu, rows);
    addFillDown(menu, rows, column);
    addTransmitOffset(menu, rows);
    addRenumber(menu, rows);
    // Mnemonics are added after every entry exists, so each key is unique within the final menu
    // and within each submenu.
    addMissingMnemonics(menu);
    const QAction* chosen = menu.exec(globalPos);
    // A null action means the menu was dismissed. Only actions made by addEntry carry data.
    if (!chosen || !chosen->data().isValid())
        return;
    // Asked and applied after the menu has gone, within the user's choice of the entry.
    entries_.at(chosen->data().toUInt())();
}

QAction* BulkEditMenu::addEntry(QMenu& menu, const char* objectName, const QString& text,
                                Entry entry) {
    QAction* action = menu.addAction(text);
    action->setObjectName(QString::fromLatin1(objectName));
    // The index is taken before push_back, so it equals the closure's position in entries_.
    action->setData(static_cast<unsigned>(entries_.size()));
    entries_.push_back(std::move(entry));
    return action;
}

void BulkEditMenu::addSetEntries(QMenu& menu, const std::vector<int>& rows) {
    QMenu* set = menu.addMenu(text(TextId::bulkSetMenu));
    set->setObjectName(QStringLiteral("bulkSetMenu"));
    // Fields the core does not call settable are left out. A tone field gets one entry that opens
    // a list dialog; every other field gets a submenu with one entry per value.
    for (const ktr::ChannelFieldInfo& info : ktr::allChannelFields()) {
        if (!bulk::isSettable(info))
            continue;
        if (info.kind == ktr::ChannelFieldKind::Tone)
            addTone(*set, info, rows);
        else
            addChoices(*set, info, rows);
    }
}

void BulkEditMenu::addChoices(QMenu& menu, const ktr::ChannelFieldInfo& info,
                              const std::vector<int>& rows) {
    QMenu* values = menu.addMenu(toQString(codeplug_.texts.fieldLabel(info.id)));
    values->setObjectName(entryName(info));
    for (std::size_t i = 0; i < info.values.size(); ++i) {
        // The value text is captured by value, so the closure applies exactly the text the entry
        // shows.
        const std::string value = codeplug_.texts.value(info.values[i]);
        // The name is kept in a local byte array so constData() stays valid while addEntry copies
        // it.
        const QByteArray name = (entryName(info) + u'_' + QString::number(i)).toLatin1();
        addEntry(*values, name.constData(), toQString(value), [this, &info, rows, value] {
            report(bulk::setField(codeplug_, rows, info.id, value));
        });
    }
}

void BulkEditMenu::addTone(QMenu& menu, const ktr::ChannelFieldInfo& info,
                           const std::vector<int>& rows) {
    const QString label = toQString(codeplug_.texts.fieldLabel(info.id));
    const QByteArray name = entryName(info).toLatin1();
    addEntry(menu, name.constData(), label + QStringLiteral("..."), [this, &info, rows, label] {
        QStringList entries;
        // The tone list is built only when the entry is chosen, including the codeplug's current
        // text for "off".
        for (int i = 0; i < ktr::tones::kListSize; ++i)
            entries << toQString(ktr::tones::entryText(i, codeplug_.texts.offText()));
        // The first selected row supplies the preselected tone; a tone not in the list starts the
        // dialog on the first entry.
        const QString current = toQString(codeplug_.channels.field(rows.front(), info.id));
        // The result is ignored: a cancel and a made edit both simply end, and refusals are shown
        // inside the dialog.
        askEntry(parent_, label, text(TextId::bulkToneLabel), entries, current,
                 [this, &info, &rows](const QString& tone) {
                     return refusal(bulk::setField(codeplug_, rows, info.id, tone.toStdString()));
                 });
    });
}

void BulkEditMenu::addFillDown(QMenu& menu, const std::vector<int>& rows, int column) {
    // field is empty for a column that shows no channel field. The entry is then disabled, and it
    // is also disabled when the core says the field cannot be filled down.
    const auto field = ktr::fieldAtGridColumn(column);
    QAction* action =
        addEntry(menu, "bulkFillDownItem", text(TextId::bulkFillDown),
                 [this, rows, field] { report(bulk::fillDown(codeplug_, rows, *field)); });
    action->setEnabled(field && bulk::canFillDown(ktr::channelFieldInfo(*field)));
}

void BulkEditMenu::addTransmitOffset(QMenu& menu, const std::vector<int>& rows) {
    const QString title = text(TextId::bulkTransmitOffset);
    addEntry(menu, "bulkTransmitOffsetItem", title, [this, rows, title] {
        askText(parent_, dialogTitle(title), text(TextId::bulkOffsetLabel),
                [this, &rows](const QString& typed) -> std::optional<QString> {
                    // Text that does not parse as an offset is refused with the core's message and
                    // the dialog stays open; a parsed offset goes to the core's edit.
                    const auto offset = bulk::parseOffset(typed.toStdString());
                    if (!offset)
                        return toQString(
                            bulk::notAnOffset(typed.toStdString()).message(codeplug_.texts));
                    return refusal(bulk::setTransmitOffset(codeplug_, rows, *offset));
                });
    });
}

void BulkEditMenu::addRenumber(QMenu& menu, const std::vector<int>& rows) {
    const QString title = text(TextId::bulkRenumberAliases);
    addEntry(menu, "bulkRenumberAliasesItem", title, [this, rows, title] {
        askAliasNumbering(
            parent_, dialogTitle(title), text(TextId::bulkAliasPrefix),
            text(TextId::bulkAliasFirstNumber), [this, &rows](const AliasNumbering& numbering) {
                // The prefix and first number go to the core unchanged; its outcome decides
                // whether the dialog closes.
                return refusal(bulk::renumberAliases(
                    codeplug_, rows, numbering.prefix.toStdString(), numbering.first));
            });
    });
}

std::optional<QString> BulkEditMenu::refusal(const ktr::bulk_edits::Outcome& outcome) const {
    // refusalMessage gives nothing when the edit was made, so the dialog closes.
    if (const auto message = bulk::refusalMessage(outcome))
        return toQString(message->message(codeplug_.texts));
    return std::nullopt;
}

void BulkEditMenu::report(const ktr::bulk_edits::Outcome& outcome) {
    // A made edit shows nothing; only a refusal opens an error message over the parent.
    if (const auto message = bulk::refusalMessage(outcome))
        showError(&parent_, *message);
}

} // namespace ktr::app
