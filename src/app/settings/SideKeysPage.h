#pragma once

#include "app/common/MainPage.h"
#include "app/settings/SettingBindings.h"

namespace ktr {
struct Codeplug;
}

namespace ktr::app {

// The "侧键设定" page: the function of each programmable key P1 to P5, beside a picture of the
// radio that shows where the keys sit.
class SideKeysPage : public MainPage {
    Q_OBJECT
public:
    explicit SideKeysPage(Codeplug& codeplug, QWidget* parent = nullptr);

    // Shows every key's current function.
    void load() override;

private:
    SettingBindings bindings_;
};

} // namespace ktr::app
