#pragma once

#include <QStringList>

class QComboBox;

namespace ktr::app {

// Gives the list these entries unless it already holds exactly them; raises no signal.
void setItems(QComboBox* box, const QStringList& items);

} // namespace ktr::app
