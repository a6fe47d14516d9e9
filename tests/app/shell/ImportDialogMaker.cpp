// The import report dialog for tests that cannot include its header beside the link's (the
// names exchange collide).
#include "ImportDialogMaker.h"

#include "app/exchange/ImportCsvDialog.h"

namespace ktr::app::testing {

std::unique_ptr<QDialog> makeImportDialog(const UiTexts& texts, QWidget* parent) {
    return std::make_unique<ImportCsvDialog>(
        [](exchange::ImportOptions) { return exchange::ImportPlan{}; },
        QStringLiteral("channels.csv"), texts, parent);
}

} // namespace ktr::app::testing
