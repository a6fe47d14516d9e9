#include "settings/ComboItems.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace ktr::app {

QStringList toQStringList(const std::vector<std::string>& texts) {
    QStringList list;
    list.reserve(static_cast<qsizetype>(texts.size()));
    for (const std::string& text : texts)
        list.append(QString::fromStdString(text));
    return list;
}

void setItems(QComboBox* box, const QStringList& items) {
    bool same = box->count() == items.size();
    for (int i = 0; same && i < box->count(); ++i)
        same = box->itemText(i) == items[i];
    if (same)
        return;
    const QSignalBlocker blocker(box);
    box->clear();
    box->addItems(items);
}

} // namespace ktr::app
