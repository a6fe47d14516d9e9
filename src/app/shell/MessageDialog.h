#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace ktr::app {

// The small modal dialog that asks before New and Clear channels and shows plain notices.
// It knows neither its texts nor its purpose: the caller sets the caption and the message,
// runs it with exec() and performs its pending action when exec() returns Accepted (OK).
class MessageDialog : public QDialog {
    Q_OBJECT
public:
    // Warning: the warning icon, OK and Cancel. Information (good news, such as the cable test
    // finding the radio): the information icon and OK alone.
    enum class Look { Warning, Information };

    explicit MessageDialog(QWidget* parent = nullptr);

    // The look stays until it is set again; setMessage does not change it.
    void setLook(Look look);
    Look look() const { return look_; }
    void setMessage(const QString& caption, const QString& text);
    QString message() const;

    QPushButton* okButton() const { return ok_; }
    QPushButton* cancelButton() const { return cancel_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLabel* icon_;
    QLabel* messageLabel_;
    QPushButton* ok_;
    QPushButton* cancel_;
    Look look_ = Look::Warning;
};

} // namespace ktr::app
