/*
 * Keeps at most one Qt translator installed, swapping it when the language changes and removing it
 * on destruction.
 */
#include "app/shell/QtTranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace ktr::app {
namespace {

constexpr int kEnglish = 2;
constexpr int kTraditional = 3;

} // namespace

QtTranslation::~QtTranslation() {
    if (installed_)
        QCoreApplication::removeTranslator(&translator_);
}

void QtTranslation::follow(int language) {
    // Installing a translator again tells every widget that the language changed.
    if (followed_ == language)
        return;
    // The language is recorded before any work, so a language whose file failed to load is not
    // retried on the next call with the same value.
    followed_ = language;
    if (installed_) {
        QCoreApplication::removeTranslator(&translator_);
        installed_ = false;
    }
    // English leaves the translator removed; 0, 1 and any other value load the Simplified file.
    if (language == kEnglish)
        return;
    const QString name =
        language == kTraditional ? QStringLiteral("qtbase_zh_TW") : QStringLiteral("qtbase_zh_CN");
    if (translator_.load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installed_ = QCoreApplication::installTranslator(&translator_);
}

} // namespace ktr::app
