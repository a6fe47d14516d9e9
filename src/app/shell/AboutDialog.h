#pragma once

#include <QDialog>

namespace ktr::app {

// The about box: program icon, four text lines and an Ok button. Fixed size, on top of the
// other windows, centred on the screen.
class AboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit AboutDialog(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
};

} // namespace ktr::app
