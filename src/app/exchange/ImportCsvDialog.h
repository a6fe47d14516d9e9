#pragma once

#include "exchange/CsvImport.h"

#include <QDialog>
#include <functional>

class QCheckBox;
class QPlainTextEdit;
class QPushButton;

namespace ktr {
class UiTexts;
}

namespace ktr::app {

// What an import of a CSV file will do, shown before it does anything: the rows taken and the
// channels they go to, the programmed channels they replace, every skipped row with its line
// and why. The append choice plans the import again. A refused file says why and cannot be
// imported. Accepted, plan() is what the user confirmed.
class ImportCsvDialog : public QDialog {
    Q_OBJECT

public:
    using Planner = std::function<exchange::ImportPlan(exchange::ImportOptions)>;

    // fileName: how the report names the file.
    ImportCsvDialog(Planner planner, const QString& fileName, const UiTexts& texts,
                    QWidget* parent);

    const exchange::ImportPlan& plan() const { return plan_; }
    QString report() const;

private:
    void replan();

    Planner planner_;
    std::string fileName_;
    const UiTexts& texts_;
    exchange::ImportPlan plan_;
    QPlainTextEdit* report_;
    QCheckBox* append_;
    QPushButton* import_;
};

} // namespace ktr::app
