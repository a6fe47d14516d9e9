#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QWidget;

namespace ktr::app {

// The small dialogs a bulk edit asks its value with. OK hands the value to `apply`, which
// makes the edit or returns why it refused; a refusal is shown in the dialog, which stays open
// so the value can be fixed. They return whether the edit was made (false: cancelled). Titles
// and labels come in the interface language; OK and Cancel are Qt's own, translated with it.
template <typename Value> using ApplyValue = std::function<std::optional<QString>(const Value&)>;

// One entry of `entries`, starting on `current` when it is one of them.
bool askEntry(QWidget& parent, const QString& title, const QString& label,
              const QStringList& entries, const QString& current, const ApplyValue<QString>& apply);
// A line of text as typed (trimmed).
bool askText(QWidget& parent, const QString& title, const QString& label,
             const ApplyValue<QString>& apply);

struct AliasNumbering {
    QString prefix;
    int first = 1;
};
bool askAliasNumbering(QWidget& parent, const QString& title, const QString& prefixLabel,
                       const QString& firstLabel, const ApplyValue<AliasNumbering>& apply);

} // namespace ktr::app
