#pragma once

#include <QStringList>
#include <string>
#include <vector>

class QComboBox;

namespace ktr::app {

QStringList toQStringList(const std::vector<std::string>& texts);

// Gives the list these entries unless it already holds exactly them; raises no signal.
void setItems(QComboBox* box, const QStringList& items);

} // namespace ktr::app
