#pragma once

#include <QDialog>
#include <memory>

namespace ktr {
class UiTexts;
}

namespace ktr::app::testing {

// An import report over a file with no rows.
std::unique_ptr<QDialog> makeImportDialog(const UiTexts& texts, QWidget* parent);

} // namespace ktr::app::testing
