#pragma once

#include "core/exchange/CsvImport.h"

#include <QDialog>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;

namespace ktr {
class UiTexts;
}

namespace ktr::app {

// What an import of a CSV file will do, shown before it does anything: the encoding it was read
// in, the rows taken and the channels they go to, the programmed channels they replace, the
// names stored otherwise, every skipped row with its line and why. The first names of the file
// show whether the encoding is right; choosing another encoding or placement plans the import
// again. A refused file says why and cannot be imported. Accepted, plan() is what the user
// confirmed.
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
    void addEncodings();
    exchange::ImportOptions options() const;
    void replan();

    Planner planner_;
    std::string fileName_;
    const UiTexts& texts_;
    exchange::ImportPlan plan_;
    QPlainTextEdit* report_;
    QLabel* names_;
    QComboBox* encoding_;
    QCheckBox* inOrder_;
    QSpinBox* from_;
    QCheckBox* append_;
    QPushButton* import_;
};

} // namespace ktr::app
