#pragma once

#include "app/common/MainPage.h"
#include "app/settings/SettingBindings.h"

class QGroupBox;
class QTabWidget;

namespace ktr {
struct Codeplug;
class RadioSettings;
} // namespace ktr

namespace ktr::app {

class CallListGroup;

// The "DTMF" page: tab "系统" (signalling times, call list, PTT ID) and tab "参数" (decode and
// remote kill/stun). The page holds no data of its own except where the call-list editor sits.
class DtmfPage : public MainPage {
    Q_OBJECT
public:
    explicit DtmfPage(Codeplug& codeplug, QWidget* parent = nullptr);

    // Shows every field's current value and enabled state.
    void load() override;
    // First showing of the main window: call-list headers and row labels, the start-up texts
    // (resetStartupTexts), tab "系统" active.
    void initialiseOnShow();
    // What the first showing puts in the codeplug, with or without the page: call list entry 0
    // "1000" and entries 1 to 9 empty, both PTT ID codes "84212".
    static void resetStartupTexts(RadioSettings& settings);
    void hideCallListEditor();

private:
    QWidget* createSystemTab();
    QWidget* createParametersTab();
    QGroupBox* createTimesGroup(QWidget* parent);
    QGroupBox* createPttIdGroup(QWidget* parent);
    QGroupBox* createStunGroup(QWidget* parent);

    Codeplug& codeplug_;
    SettingBindings bindings_;
    QTabWidget* tabs_ = nullptr;
    CallListGroup* callList_ = nullptr;
};

} // namespace ktr::app
