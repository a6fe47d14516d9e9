#pragma once

#include "app/common/MainPage.h"
#include "app/settings/SettingBindings.h"
#include "core/link/CommMode.h"

class QFrame;
class QLineEdit;

namespace ktr {
struct Codeplug;
}

namespace ktr::app {

// The "功能选项" page: basic function options, the VOX group, band selection and password.
// Every control shows one field of the codeplug's settings; the page holds no data of its own.
class FunctionOptionsPage : public MainPage {
    Q_OBJECT
public:
    explicit FunctionOptionsPage(Codeplug& codeplug, QWidget* parent = nullptr);

    // Shows every field's current value and enabled state.
    void load() override;
    // The VOX group is shown only for a dual-head cable.
    void setCommMode(CommMode mode) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QWidget* createLists(QWidget* parent);
    QWidget* createFlags(QWidget* parent);
    QFrame* createVoxPanel(QWidget* parent);
    QFrame* createBandPasswordPanel(QWidget* parent);
    void storePassword();

    Codeplug& codeplug_;
    SettingBindings bindings_;
    CommMode commMode_ = CommMode::DualHead;
    QFrame* voxPanel_ = nullptr;
    QLineEdit* password_ = nullptr;
};

} // namespace ktr::app
