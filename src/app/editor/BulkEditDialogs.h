#pragma once

#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

namespace ktr::app {

// The small dialogs a bulk edit asks its value with; nullopt when the user cancels. Titles and
// labels come in the interface language; OK and Cancel are Qt's own, translated with it.

// One entry of `entries`, starting on `current` when it is one of them.
std::optional<QString> askEntry(QWidget& parent, const QString& title, const QString& label,
                                const QStringList& entries, const QString& current);
// A line of text as typed.
std::optional<QString> askText(QWidget& parent, const QString& title, const QString& label);

struct AliasNumbering {
    QString prefix;
    int first = 1;
};
std::optional<AliasNumbering> askAliasNumbering(QWidget& parent, const QString& title,
                                                const QString& prefixLabel,
                                                const QString& firstLabel);

} // namespace ktr::app
