/*
 * Connects each Options-menu action to a select method, which records the value, moves the check
 * mark within its group and emits a signal. The static valid helpers turn stored numbers back into
 * menu values and fall back to defaults. The name helpers map a language number to its pack names.
 * setLanguage changes the value and the check mark without a signal, and selectLanguage adds the
 * signal.
 */
#include "app/shell/ShellOptions.h"

#include "app/shell/MainMenus.h"
#include "app/shell/Skins.h"
#include "core/i18n/LanguagePack.h"

#include <QAction>
#include <array>

namespace ktr::app {
namespace {

constexpr int kPortCount = 4;
constexpr int kLanguageCount = 3;
constexpr std::array<const char*, kLanguageCount> kMenuPacks{"chinese", "english", "taiwan"};

bool isLanguage(int language) {
    return language >= 1 && language <= kLanguageCount;
}

} // namespace

ShellOptions::ShellOptions(const MainMenus& menus, QObject* parent)
    : QObject(parent), menus_(menus) {
    // Menu items are numbered from one, so action i selects port, skin or language i + 1.
    for (int i = 0; i < kPortCount; ++i)
        connect(menus_.ports[i], &QAction::triggered, this, [this, i] { selectPort(i + 1); });
    connect(menus_.modes[0], &QAction::triggered, this,
            [this] { selectCommMode(CommMode::SingleHead); });
    connect(menus_.modes[1], &QAction::triggered, this,
            [this] { selectCommMode(CommMode::DualHead); });
    connect(menus_.fastTransfer, &QAction::triggered, this,
            [this](bool checked) { selectFastTransfer(checked); });
    for (int i = 0; i < kSkinCount; ++i)
        connect(menus_.skins[i], &QAction::triggered, this, [this, i] { selectSkin(i + 1); });
    for (int i = 0; i < kLanguageCount; ++i)
        connect(menus_.languages[i], &QAction::triggered, this,
                [this, i] { selectLanguage(i + 1); });
}

int ShellOptions::validPort(int stored) {
    // For example, a stored 5 gives port 1, while a stored 3 stays 3.
    return stored >= 1 && stored <= kPortCount ? stored : kDefaultPort;
}

CommMode ShellOptions::validMode(int stored) {
    if (stored == static_cast<int>(CommMode::SingleHead))
        return CommMode::SingleHead;
    if (stored == static_cast<int>(CommMode::DualHead))
        return CommMode::DualHead;
    // Any number other than the two modes' own values falls back to dual head.
    return kDefaultMode;
}

int ShellOptions::validSkin(int stored) {
    return isValidSkin(stored) ? stored : kDefaultSkin;
}

int ShellOptions::validLanguage(int stored) {
    return isLanguage(stored) ? stored : kNoLanguage;
}

QString ShellOptions::startupPackName(int language) {
    return QString::fromLatin1(languagePackName(language));
}

QString ShellOptions::menuPackName(int language) {
    // Language n takes kMenuPacks[n - 1]: 2 gives "english", and 0 gives an empty string.
    return isLanguage(language) ? QLatin1String(kMenuPacks[language - 1]) : QString();
}

void ShellOptions::selectPort(int port) {
    if (port < 1 || port > kPortCount)
        return;
    comPort_ = port;
    checkOnly(menus_.ports, menus_.ports[port - 1]);
    emit portSelected(port);
}

void ShellOptions::selectCommMode(CommMode mode) {
    commMode_ = mode;
    // Single head checks the first mode item; any other mode checks the second.
    checkOnly(menus_.modes, menus_.modes[mode == CommMode::SingleHead ? 0 : 1]);
    emit commModeSelected(mode);
}

void ShellOptions::selectFastTransfer(bool fast) {
    fastTransfer_ = fast;
    // Setting the check here keeps it right when this is called from code rather than from the
    // menu.
    menus_.fastTransfer->setChecked(fast);
    emit fastTransferSelected(fast);
}

void ShellOptions::selectSkin(int skin) {
    if (!isValidSkin(skin))
        return;
    skin_ = skin;
    checkOnly(menus_.skins, menus_.skins[skin - 1]);
    emit skinSelected(skin);
}

void ShellOptions::selectLanguage(int language) {
    if (!isLanguage(language))
        return;
    setLanguage(language);
    emit languageSelected(language);
}

void ShellOptions::setLanguage(int language) {
    // Out-of-range values become 0 here, so setLanguage(7) stores 0.
    language_ = validLanguage(language);
    // For 0, no language item is named to checkOnly.
    checkOnly(menus_.languages, isLanguage(language_) ? menus_.languages[language_ - 1] : nullptr);
}

} // namespace ktr::app
