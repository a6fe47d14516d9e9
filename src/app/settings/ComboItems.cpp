#include "app/settings/ComboItems.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace ktr::app {

// Compares item texts one by one. Only on a difference does it clear and refill the box, with
// signals blocked, so a list that already matches keeps its selection.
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
