#pragma once

#include "core/link/CommMode.h"

#include <QObject>
#include <QString>

namespace ktr::app {

struct MainMenus;

// The values of the Options menu (port, cable mode, fast link, skin, interface language) with
// their check marks. The commands raise a signal; the main window attaches what each one does.
class ShellOptions : public QObject {
    Q_OBJECT
public:
    static constexpr int kDefaultPort = 1;
    static constexpr CommMode kDefaultMode = CommMode::DualHead;
    static constexpr int kDefaultLanguage = 1;
    static constexpr int kNoLanguage = 0;

    ShellOptions(const MainMenus& menus, QObject* parent = nullptr);

    // Stored values that name no menu item fall back to the default.
    static int validPort(int stored);
    static CommMode validMode(int stored);
    static int validSkin(int stored);
    // 1..3 name a language; anything else means the built-in texts (0).
    static int validLanguage(int stored);
    // The pack of a language as start-up names it ("Chinese", "english", "Taiwan"), and as
    // the language menu names it ("chinese", "english", "taiwan"); empty for 0.
    static QString startupPackName(int language);
    static QString menuPackName(int language);

    int comPort() const { return comPort_; }
    CommMode commMode() const { return commMode_; }
    bool fastTransfer() const { return fastTransfer_; }
    int skin() const { return skin_; }
    int language() const { return language_; }

    // The commands of the menu items. Out-of-domain arguments are ignored.
    void selectPort(int port);
    void selectCommMode(CommMode mode);
    void selectFastTransfer(bool fast);
    void selectSkin(int skin);
    void selectLanguage(int language);
    // Start-up: the value and its check mark only; the pack is applied when the window shows.
    void setLanguage(int language);

signals:
    void portSelected(int port);
    void commModeSelected(CommMode mode);
    void fastTransferSelected(bool fast);
    void skinSelected(int skin);
    void languageSelected(int language);

private:
    const MainMenus& menus_;
    int comPort_ = kDefaultPort;
    CommMode commMode_ = kDefaultMode;
    bool fastTransfer_ = false;
    int skin_ = 1;
    int language_ = kDefaultLanguage;
};

} // namespace ktr::app
