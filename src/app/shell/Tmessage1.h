#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace ktr::app {

// The small modal dialog that asks before New and Clear channels and shows plain notices.
// It knows neither its texts nor its purpose: the caller sets the caption and the message,
// runs it with exec() and performs its pending action when exec() returns Accepted (OK).
class Tmessage1 : public QDialog {
    Q_OBJECT
public:
    explicit Tmessage1(QWidget* parent = nullptr);

    void setMessage(const QString& caption, const QString& text);
    QString message() const;

    QPushButton* okButton() const { return ok_; }
    QPushButton* cancelButton() const { return cancel_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLabel* cap1_;
    QPushButton* ok_;
    QPushButton* cancel_;
};

} // namespace ktr::app
